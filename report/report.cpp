#include "report/report.h"

namespace report {

double PloshadTreug(double, double, double, double, double, double)
{
    return 0; // TODO
}

Report RazvObshee(const calc::DimensionSet &, const calc::PointSet &, const calc::OverallSize &)
{
    return {}; // TODO
}

} // namespace report
