#pragma once

// The values of a request as a user types them, and the one reading of them: every millimetre value
// is read by readMillimetres, which judges its syntax and its range together, so that the window and
// fyr-razv refuse the same values. Faults are typed (field, kind, range); each front end words them.

#include "job/request.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace job {

enum class Field {
    Divisions,
    Pieces,
    MaxSheets,
    OffsetX,
    OffsetY,
    SeamAllowance,
    SeamSecondAllowance,
    RoundAllowance,
    RectAllowance,
    Sheet
};

// The values a field takes: from `low` to `high`, each bound taken or not.
struct Range
{
    double low = 0;
    double high = 0;
    bool lowIncluded = true;
    bool highIncluded = true;
    bool contains(double value) const;
};

// The ranges of the millimetre fields. An offset is any number a double holds (the construction
// itself refuses one beyond the rectangle's side); an allowance is a width from 0 and below a
// kilometre; a sheet's side is above 0.
Range rangeOf(Field field);

struct Fault
{
    enum class Kind {
        NotNumber, // no number: empty, letters, a decimal comma where the point is read
        Overflow, // a number beyond the double range: 1e400, 1e309, -1e309, 310 digits
        OutOfRange, // a number outside rangeOf(field)
        NotWholeNumber, // divisions, pieces, pages: no whole number, or pages below 1
        NotSheetSize, // a sheet not given as a width and a height joined by "x"
    };
    Field field = Field::OffsetX;
    Kind kind = Kind::NotNumber;
    Range range; // the field's range, for OutOfRange
};

// A millimetre value read with "." as the decimal separator and blanks around it allowed, or the kind
// of its fault: NotNumber, Overflow, or OutOfRange for a number outside `range`. A number below the
// smallest double (1e-400) reads as 0.
std::variant<double, Fault::Kind> readMillimetres(const std::string &text, const Range &range);

// The typed values of a request; a value left out is none, and keeps the request's default.
struct FieldTexts
{
    std::optional<std::string> divisions, pieces, maxSheets;
    std::optional<std::string> offsetX, offsetY;
    std::optional<std::string> seamAllowance; // "W" or "W1:W2" for a joint's two edges
    std::optional<std::string> roundAllowance, rectAllowance;
    std::optional<std::string> sheet; // "WxH", or "WXH"
};

// Reads the values into `request`; returns every fault, in the order of the fields.
std::vector<Fault> readFields(const FieldTexts &texts, Request &request);

// The first fault of that value's reading, as the window's dialog checks one field at a time: `text`
// as the field's FieldTexts member would hold it.
std::optional<Fault> fieldFault(Field field, const std::string &text);

} // namespace job
