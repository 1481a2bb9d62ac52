#pragma once

// What the tests of the general construction share: a point of the pattern pinned by its name, and an
// input made of a dimension set and the construction's choices.

#include "calc/generalinput.h"

struct Pinned
{
    const char *name;
    double x;
    double y;
};

inline calc::GeneralInput inputOf(
    calc::DimensionSet set, int N, double ex, double ey, calc::Seam seam, int pieces = 1)
{
    calc::GeneralInput in;
    in.dimensions = set;
    in.divisions = N;
    in.offsetX = ex;
    in.offsetY = ey;
    in.seam = seam;
    in.pieces = pieces;
    return in;
}
