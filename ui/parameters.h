#pragma once

// The values of the parameters dialog as the user typed them, and the fyr-razv command line they stand
// for: the dialog reads its options through fyr-razv's own parser, so that its files are byte for byte
// those of fyr-razv run with that command line. No toolkit here, so that it is tested without a window.

#include "calc/dimensions.h"
#include "calc/generalinput.h"
#include "cli/options.h"
#include "pattern/sheetgrid.h"

#include <string>
#include <variant>
#include <vector>

namespace ui {

struct ParameterValues
{
    int divisions = 16;
    // mm as typed, with a point or a comma as the decimal separator; empty for 0, or for no allowance.
    std::string offsetX, offsetY;
    calc::Seam seam = calc::Seam::L2Middle;
    int pieces = 1;
    bool exact = false;
    std::string seamAllowance;
    std::string seamSecondAllowance; // the joint's other edge; empty for the same as seamAllowance
    std::string roundAllowance, rectAllowance;
    std::string sheet; // width and height, "1250x2500" (or with "х", "×", "*" between); empty for none
    pattern::Paper paper = pattern::Paper::A4;
};

// A value the dialog cannot pass on: a text that is no number, an allowance below 0 or too wide for any
// sheet, a sheet not given as a width and a height above 0.
struct ParameterFault
{
    enum class Field {
        OffsetX,
        OffsetY,
        SeamAllowance,
        SeamSecondAllowance,
        RoundAllowance,
        RectAllowance,
        Sheet
    };
    enum class Kind { NotNumber, AllowanceRange, SheetSize };
    Field field = Field::OffsetX;
    Kind kind = Kind::NotNumber;
};

// The arguments of fyr-razv, after its name, for the five texts and the values: every option of the
// general construction spelt out, a decimal comma typed as the point fyr-razv reads.
std::variant<std::vector<std::string>, ParameterFault> commandLineOf(
    const calc::DimensionTexts &texts, const ParameterValues &values);

// The options fyr-razv's parser gives that command line. Where the values are those of the window's
// construction (16 divisions, centred, the seam in the middle of L2, one piece, no allowance, no sheet)
// fyr-razv makes that construction, and so do the dialog's files; the dialog shows the general one all
// the same (generalOf), for its bend angles.
std::variant<cli::Options, ParameterFault> optionsOf(
    const calc::DimensionTexts &texts, const ParameterValues &values);

// The options with the general construction asked for.
cli::Options generalOf(cli::Options options);

} // namespace ui
