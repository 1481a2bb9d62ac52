#pragma once

// The development of the transition by triangulation on the neutral layer: the right half of the
// pattern in coordinates with the origin at point 0, the middle of the bottom edge, x to the right
// and y up. The left half is its mirror image in the y axis.

#include "calc/dimensions.h"
#include "calc/geometry.h"

#include <array>

namespace calc {

// The development point set. Arrays are indexed as the points are numbered on the drawings; element
// 0 is not used.
struct PointSet
{
    std::array<double, 6> Lg {}; // true lengths of the generators from A to arc points 1 to 5
    double Hord = 0; // chord between two neighbouring arc points
    double XA = 0, YA = 0; // corner A at the right end of the bottom edge
    std::array<double, 10> X {}; // arc points 1 to 9, from the one facing 0 to the one facing C
    std::array<double, 10> Y {};
    double XB = 0, YB = 0; // corner B, A–B being a smaller side
    double XC = 0, YC = 0; // middle of the opposite larger side, where the development is cut
};

// One intersection of the circle of radius r1 about (x1, y1) with that of radius r2 about (x2, y2):
// the one that lies clockwise of the second centre as seen from the first. Where the first centre
// lies at least 1e-6 to the right of the second and the line of the centres is not steep (|w| ≤ 10),
// it is the intersection with the larger y, by the closed formula of the general position; elsewhere
// it is found from the distance of the centres. Circles that do not meet, or have one centre, raise
// "Invalid floating point operation".
Point TochkaPeresech(double r1, double x1, double y1, double r2, double x2, double y2);

// Construction steps 1 to 7: with the neutral diameter Dn, replaces L1 and L2 of the set by their
// corner-corrected values and fills the point set by ten circle intersections. Every value is
// written as soon as it is formed, so an error leaves the earlier values new and the later ones old.
void buildDevelopment(DimensionSet &set, double Dn, PointSet &points);

// Type 1: C lies to the right of B, the development opens outward at the cut; type 2 otherwise.
enum class DevelopmentType { Outward = 1, Inward = 2 };

// Type 1 when C lies to the right of B, type 2 otherwise.
DevelopmentType developmentType(const PointSet &points);

// Width and height of the whole development: between C1 and C and up to arc point 9 for type 1,
// between B1 and B and up to C for type 2. B1 is written before B2 is formed.
void setOverallSize(const PointSet &points, OverallSize &size);

} // namespace calc
