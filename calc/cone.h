#pragma once
// The exact development of an oblique cone whose rulings run from an apex to a circle. Such a surface
// lies flat without stretching: a ruling keeps its length, and the flat angle between two rulings is
// the integral, along the circle between them, of the circle's movement across the ruling divided by
// the ruling's length. A corner's fan of the transition is such a cone, developed here exactly where
// the triangulation lays it as chords.

namespace calc::cone {

// The circle: its points at the angle a, counted from −y toward +x, lie at centre + radius·(sin a,
// −cos a, 0). The apex is given less the circle's centre.
struct Cone
{
    double dx = 0;
    double dy = 0;
    double dz = 0;
    double radius = 0;
};

// The length of the ruling to the circle's point at the angle a.
double rulingLength(const Cone &cone, double a);

// The flat angle, in radians, between the rulings to the circle's points at `from` and `to` once the
// cone is developed, of the sign of to − from. It exceeds the angle between the two rulings in space,
// which is what the triangle of the triangulation lays.
double developedAngle(const Cone &cone, double from, double to);

} // namespace calc::cone
