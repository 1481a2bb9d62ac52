#pragma once

// Areas and masses of the rectangular blank and of the development.

#include "calc/construction.h"

#include <array>

namespace calc {

// Area of a triangle by Heron's formula; the order of the vertices does not change it.
double PloshadTreug(double x1, double y1, double x2, double y2, double x3, double y3);

// Masses in kilograms, in the order steel, aluminium, copper.
using Masses = std::array<double, 3>;

struct Areas
{
    double blankArea = 0; // mm²
    Masses blankMass {};
    double developmentArea = 0; // mm²
    Masses developmentMass {};
};

// Kilograms of a sheet of the area (mm²) and thickness (mm) for each material.
Masses massesOf(double area, double S);

// The area of the whole development: six kinds of triangle of the right half, each once, summed as
// the half's fan at A stands also for the congruent fan at B.
double developmentAreaOf(const PointSet &points);

// Blank (B1 × B2) and development, each area before its masses.
void setAreas(const OverallSize &size, double S, const PointSet &points, Areas &areas);

} // namespace calc
