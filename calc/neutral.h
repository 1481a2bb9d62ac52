#pragma once

namespace calc {

// Diameter of the neutral layer of a round end rolled from sheet of thickness S to the outside
// diameter Dv: the layer lies k·S above the inside surface, with k fitted piecewise on the relative
// bend radius q = (Dv/2 − S)/S. Each boundary of q belongs to the range below it; q below 0.1 keeps
// k = 0.5, which gives the mean diameter Dv − S.
double DiamNeitr(double Dv, double S);

} // namespace calc
