#include "report/report.h"

#include "report/numbertext.h"

#include <string>
#include <string_view>
#include <utility>

using namespace calc::literals;

namespace report {

namespace {

constexpr int precision = 9;

std::string text(calc::Extended value, int decimals)
{
    return numberText(value, precision, decimals);
}

// A number of the reference text with its decimals.
struct Number
{
    calc::Extended value;
    int decimals;
};

// The reference text written in place, number by number, without a string for each piece.
class TextWriter
{
public:
    TextWriter() { m_text.reserve(512); }
    TextWriter &operator<<(std::string_view piece)
    {
        m_text += piece;
        return *this;
    }
    TextWriter &operator<<(Number number)
    {
        appendNumberText(m_text, number.value, precision, number.decimals);
        return *this;
    }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

TextWriter &operator<<(TextWriter &writer, const calc::Masses &masses)
{
    return writer << "вес (кг): стальная - " << Number { masses[0], 3 } << "; алюминиевая - "
                  << Number { masses[1], 3 } << ";";
}

// Lines 4 to 9: the areas and masses of the blank and of the development.
TextWriter &operator<<(TextWriter &w, const calc::Areas &r)
{
    w << "Заготовка: площадь " << Number { r.blankArea / 1000000.0_x, 3 } << " кв. м;\r";
    w << r.blankMass << "\r";
    w << "медная - " << Number { r.blankMass[2], 3 } << ".\r";
    w << "Развертка: площадь " << Number { r.developmentArea / 1000000.0_x, 3 } << " кв. м;\r";
    w << r.developmentMass << "\r";
    return w << "медная - " << Number { r.developmentMass[2], 3 } << ".";
}

// The nine lines of the reference text, separated by a carriage return, none after the last.
std::string referenceText(const calc::DimensionSet &set, const calc::PointSet &p, const calc::Areas &r)
{
    TextWriter w;
    w << "L1= " << Number { p.Lg[1], 2 } << "; L2= " << Number { p.Lg[2], 2 }
      << "; L3= " << Number { p.Lg[3], 2 } << ";\r";
    w << "L4= " << Number { p.Lg[4], 2 } << "; L5= " << Number { p.Lg[5], 2 }
      << "; 1_2= " << Number { p.Hord, 2 } << ";\r";
    w << "0_A=BC= " << Number { set.L2 / 2.0_x, 2 } << "; AB= " << Number { set.L1, 2 } << ";\r";
    w << r;
    return w.take();
}

} // namespace

std::string areasAndMasses(const calc::Areas &areas)
{
    TextWriter w;
    w << areas;
    return w.take();
}

namespace {

template<std::size_t count>
std::vector<ReportValue> valueTexts(const std::pair<const char *, Number> (&values)[count])
{
    std::vector<ReportValue> texts;
    texts.reserve(count);
    for (const auto &[name, number] : values) {
        texts.push_back({ name, {} });
        appendNumberText(texts.back().text, number.value, precision, number.decimals);
    }
    return texts;
}

} // namespace

std::vector<ReportValue> lengthValues(const calc::Calculation &c)
{
    const calc::PointSet &p = c.points;
    const std::pair<const char *, Number> values[] = {
        { "L1", { p.Lg[1], 2 } },
        { "L2", { p.Lg[2], 2 } },
        { "L3", { p.Lg[3], 2 } },
        { "L4", { p.Lg[4], 2 } },
        { "L5", { p.Lg[5], 2 } },
        { "1_2", { p.Hord, 2 } },
        { "0_A", { c.dimensions.L2 / 2.0_x, 2 } },
        { "AB", { c.dimensions.L1, 2 } },
    };
    return valueTexts(values);
}

std::vector<ReportValue> areaValues(const calc::Areas &r)
{
    const std::pair<const char *, Number> values[] = {
        { "blankArea_m2", { r.blankArea / 1000000.0_x, 3 } },
        { "blankSteel_kg", { r.blankMass[0], 3 } },
        { "blankAluminium_kg", { r.blankMass[1], 3 } },
        { "blankCopper_kg", { r.blankMass[2], 3 } },
        { "developmentArea_m2", { r.developmentArea / 1000000.0_x, 3 } },
        { "developmentSteel_kg", { r.developmentMass[0], 3 } },
        { "developmentAluminium_kg", { r.developmentMass[1], 3 } },
        { "developmentCopper_kg", { r.developmentMass[2], 3 } },
    };
    return valueTexts(values);
}

Report RazvObshee(const calc::Calculation &c)
{
    return { text(c.size.B1, 2), text(c.size.B2, 2), referenceText(c.dimensions, c.points, c.areas) };
}

} // namespace report
