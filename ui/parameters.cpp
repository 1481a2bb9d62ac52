#include "ui/parameters.h"

#include "calc/conversion.h"
#include "cli/keys.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace ui {

namespace {

using Field = ParameterFault::Field;
using Kind = ParameterFault::Kind;

// The text with blanks trimmed and a decimal comma made the point.
std::string decimal(std::string text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    for (char &c : text) {
        if (c == ',')
            c = '.';
    }
    return text;
}

// The sheet as "WxH": the separators a user types for "by", Latin or Cyrillic, the multiplication
// sign or a star, all made "x".
std::string sheetText(std::string text)
{
    for (const char *by : { "\u00d7", "\u0445", "\u0425", "X", "*" }) {
        for (std::size_t at = text.find(by); at != std::string::npos; at = text.find(by, at + 1))
            text.replace(at, std::char_traits<char>::length(by), "x");
    }
    return decimal(text);
}

// An allowance fyr-razv takes: a width from 0 and below a kilometre, as its parser checks.
std::optional<ParameterFault> allowanceFault(const std::string &text, Field field)
{
    if (text.empty())
        return std::nullopt;
    if (!calc::isNumberText(text))
        return ParameterFault { field, Kind::NotNumber };
    const double width = calc::textToNumber(text);
    if (!(width >= 0 && width < 1e6))
        return ParameterFault { field, Kind::AllowanceRange };
    return std::nullopt;
}

std::optional<ParameterFault> sheetFault(const std::string &sheet)
{
    if (sheet.empty())
        return std::nullopt;
    const std::size_t x = sheet.find('x');
    if (x == std::string::npos || sheet.find('x', x + 1) != std::string::npos)
        return ParameterFault { Field::Sheet, Kind::SheetSize };
    for (const std::string &side : { sheet.substr(0, x), sheet.substr(x + 1) }) {
        if (!calc::isNumberText(side))
            return ParameterFault { Field::Sheet, Kind::SheetSize };
        const double mm = calc::textToNumber(side);
        if (!(mm > 0 && std::isfinite(mm)))
            return ParameterFault { Field::Sheet, Kind::SheetSize };
    }
    return std::nullopt;
}

} // namespace

std::variant<std::vector<std::string>, ParameterFault> commandLineOf(
    const calc::DimensionTexts &texts, const ParameterValues &values)
{
    const std::string offsetX = decimal(values.offsetX), offsetY = decimal(values.offsetY);
    const std::string seamFirst = decimal(values.seamAllowance);
    const std::string seamSecond = decimal(values.seamSecondAllowance);
    const std::string round = decimal(values.roundAllowance), rect = decimal(values.rectAllowance);
    const std::string sheet = sheetText(values.sheet);
    for (const auto &[text, field] :
        { std::pair { offsetX, Field::OffsetX }, { offsetY, Field::OffsetY } }) {
        if (!text.empty() && !calc::isNumberText(text))
            return ParameterFault { field, Kind::NotNumber };
    }
    for (const auto &[text, field] :
        { std::pair { seamFirst, Field::SeamAllowance }, { seamSecond, Field::SeamSecondAllowance },
            { round, Field::RoundAllowance }, { rect, Field::RectAllowance } }) {
        if (const std::optional<ParameterFault> fault = allowanceFault(text, field))
            return *fault;
    }
    if (const std::optional<ParameterFault> fault = sheetFault(sheet))
        return *fault;

    // Each value joined to its option by "=", so that a negative offset is never read as an option.
    std::vector<std::string> args { "--S=" + texts.S, "--Dv=" + texts.Dv, "--H=" + texts.H,
        "--L1=" + texts.L1, "--L2=" + texts.L2, "--divisions=" + std::to_string(values.divisions),
        "--seam=" + cli::keyOf(calc::seamKeys, values.seam), "--pieces=" + std::to_string(values.pieces) };
    if (!offsetX.empty())
        args.push_back("--offset-x=" + offsetX);
    if (!offsetY.empty())
        args.push_back("--offset-y=" + offsetY);
    if (values.exact)
        args.emplace_back("--exact");
    if (!seamFirst.empty() || !seamSecond.empty()) {
        const std::string first = seamFirst.empty() ? "0" : seamFirst;
        args.push_back("--seam-allowance=" + first + (seamSecond.empty() ? "" : ":" + seamSecond));
    }
    if (!round.empty())
        args.push_back("--round-allowance=" + round);
    if (!rect.empty())
        args.push_back("--rect-allowance=" + rect);
    if (!sheet.empty())
        args.push_back("--sheet=" + sheet);
    args.push_back("--paper=" + cli::keyOf(pattern::paperKeys, values.paper));
    return args;
}

std::variant<cli::Options, ParameterFault> optionsOf(
    const calc::DimensionTexts &texts, const ParameterValues &values)
{
    auto line = commandLineOf(texts, values);
    if (const ParameterFault *fault = std::get_if<ParameterFault>(&line))
        return *fault;
    std::vector<const char *> argv { "fyr-razv" };
    for (const std::string &arg : std::get<std::vector<std::string>>(line))
        argv.push_back(arg.c_str());
    std::ostringstream out, err;
    std::variant<cli::Options, int> parsed = cli::parseOptions(int(argv.size()), argv.data(), out, err);
    // Every value is checked above as the parser checks it: a refusal here is a fault of this code.
    if (!std::holds_alternative<cli::Options>(parsed))
        throw std::logic_error("the parameters' command line is refused: " + err.str());
    return std::get<cli::Options>(std::move(parsed));
}

cli::Options generalOf(cli::Options options)
{
    options.isGeneral = true;
    return options;
}

} // namespace ui
