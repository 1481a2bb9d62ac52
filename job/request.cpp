#include "job/request.h"

#include "pattern/pieceblank.h"

namespace job {

bool asksGeneral(const Request &request)
{
    return !calc::isWindowCase(request.general) || pattern::anyAllowance(request.allowances)
        || request.sheet.has_value();
}

} // namespace job
