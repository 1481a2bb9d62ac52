#include "report/numbertext.h"

namespace report {

std::string numberText(long double, int, int)
{
    return {}; // TODO
}

} // namespace report
