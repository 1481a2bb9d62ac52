#pragma once

// The two worked transitions the program is checked against, with their published values: the
// window's initial texts, which give a development of type 1, and a low transition of thick sheet,
// which gives type 2. Every test that needs them takes them from here.

#include "calc/calculation.h"

#include <array>
#include <string>

namespace worked {

struct Example
{
    const char *name;
    calc::DimensionTexts texts;
    calc::DimensionSet set; // as converted from the texts
    // Published to three decimals.
    double correctedL1, correctedL2;
    std::array<double, 6> Lg; // element 0 unused
    double Hord, XA;
    std::array<calc::Point, 10> arc; // element 0 unused
    calc::Point B, C;
    calc::DevelopmentType type;
    double B1, B2;
    double blankArea, developmentArea; // mm²
    // The texts the window shows.
    const char *captionB1, *captionB2;
    std::array<const char *, 9> reference;
    const char *scriptName;
};

inline const Example type1 {
    "initial texts, type 1",
    { "0.5", "200", "290", "300", "400" },
    { 0.5, 200, 290, 300, 400 },
    299.695,
    399.695,
    { 0, 355.737, 336.997, 327.281, 328.890, 341.429 },
    38.921,
    199.848,
    { { { 0, 0 }, { 0, 294.295 }, { 38.880, 296.068 }, { 77.105, 303.392 }, { 113.442, 317.337 },
        { 146.858, 337.292 }, { 177.072, 361.826 }, { 202.643, 391.168 }, { 222.644, 424.555 },
        { 237.657, 460.464 } } },
    { 445.460, 171.731 },
    { 514.067, 359.433 },
    calc::DevelopmentType::Outward,
    1028.134,
    460.464,
    473418.774,
    308285.262,
    "1028.13",
    "460.46",
    { "L1= 355.74; L2= 337.00; L3= 327.28;", "L4= 328.89; L5= 341.43; 1_2= 38.92;",
        "0_A=BC= 199.85; AB= 299.70;", "Заготовка: площадь 0.473 кв. м;",
        "вес (кг): стальная - 1.858; алюминиевая - 0.641;", "медная - 2.083.",
        "Развертка: площадь 0.308 кв. м;", "вес (кг): стальная - 1.210; алюминиевая - 0.418;",
        "медная - 1.356." },
    "200x290x300x400x0.5.scr",
};

inline const Example type2 {
    "low transition, type 2",
    { "1", "200", "50", "300", "400" },
    { 1, 200, 50, 300, 400 },
    299.390,
    399.390,
    { 0, 211.891, 178.767, 159.759, 163.012, 186.943 },
    38.823,
    199.695,
    { { { 0, 0 }, { 0, 70.849 }, { 38.340, 76.955 }, { 72.096, 96.132 }, { 96.584, 126.257 },
        { 108.518, 163.201 }, { 106.697, 201.981 }, { 90.972, 237.477 }, { 63.431, 264.839 },
        { 28.038, 280.793 } } },
    { 239.326, 296.755 },
    { 46.629, 349.159 },
    calc::DevelopmentType::Inward,
    478.652,
    349.159,
    167125.550,
    104104.931,
    "478.65",
    "349.16",
    { "L1= 211.89; L2= 178.77; L3= 159.76;", "L4= 163.01; L5= 186.94; 1_2= 38.82;",
        "0_A=BC= 199.70; AB= 299.39;", "Заготовка: площадь 0.167 кв. м;",
        "вес (кг): стальная - 1.312; алюминиевая - 0.453;", "медная - 1.471.",
        "Развертка: площадь 0.104 кв. м;", "вес (кг): стальная - 0.817; алюминиевая - 0.282;",
        "медная - 0.916." },
    "200x50x300x400x1.scr",
};

inline const std::array<const Example *, 2> examples { &type1, &type2 };

// A calculation of the set as Calculate runs it past the checks: constructed and measured.
inline calc::Calculation calculated(const calc::DimensionSet &set)
{
    calc::Calculation c;
    c.dimensions = set;
    c.construct();
    c.measure();
    return c;
}

// The nine reference lines joined as the report joins them, by carriage returns.
inline std::string referenceText(const Example &example)
{
    std::string text = example.reference[0];
    for (std::size_t i = 1; i < example.reference.size(); ++i)
        text += std::string("\r") + example.reference[i];
    return text;
}

} // namespace worked
