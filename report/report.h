#pragma once

// The overall-dimension captions and the reference report of one development.

#include "calc/construction.h"

#include <array>
#include <string>

namespace report {

// Area of a triangle by Heron's formula; the order of the vertices does not change it.
double PloshadTreug(double x1, double y1, double x2, double y2, double x3, double y3);

// Masses in kilograms, in the order steel, aluminium, copper.
using Masses = std::array<double, 3>;

struct Report
{
    std::string captionB1; // B1 with two decimals
    std::string captionB2; // B2 with two decimals
    std::string reference; // the nine lines of LabelSpravka, UTF-8, separated by a carriage return
    double blankArea = 0; // mm²
    double developmentArea = 0; // mm²
    Masses blankMass {};
    Masses developmentMass {};
};

// The report of a finished construction; `set` holds the corrected sides.
Report RazvObshee(
    const calc::DimensionSet &set, const calc::PointSet &points, const calc::OverallSize &size);

} // namespace report
