#pragma once

// The plane geometry every construction lays its development with: a point (and the 3-D point of the
// formed piece it is laid from), a point laid by its two distances, the side of the rectangle corrected for
// its bent corners, and the rectangle a development takes.

namespace calc {

// A point of the 3-D model of the formed piece, mm: x along L2, y along L1, z upward from the
// rectangle's plane.
struct Point3
{
    double x = 0, y = 0, z = 0;
};

// A point of the development, mm, x to the right and y up.
struct Point
{
    double x = 0;
    double y = 0;
};

// The point at r1 from p1 and r2 from p2 on the left of the line from p1 to p2, or on its right:
// measured along the line of the centres and across it, sound for any position of the two. Circles
// that do not meet, or have one centre, raise "Invalid floating point operation".
Point layPoint(Point p1, Point p2, double r1, double r2, bool onTheLeft);

// A side of the rectangle corrected for its two bent corners: it loses the straight length of the two
// bends and gains their arcs, the neutral layer of a bent corner lying on 1.421 sheet thicknesses.
double correctedSide(double side, double S);

// Overall width and height of the whole development.
struct OverallSize
{
    double B1 = 0;
    double B2 = 0;
};

// An upright rectangle of the development's plane, mm; also the bounds a file draws in.
struct Extent
{
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    double width() const { return right - left; }
    double height() const { return top - bottom; }

    // The rectangle widened to take the point in.
    void include(double x, double y);
    // The smallest rectangle holding both.
    static Extent around(const Extent &a, const Extent &b);
};

} // namespace calc
