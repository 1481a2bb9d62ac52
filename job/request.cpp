#include "job/request.h"

#include "export/pieceblank.h"

namespace job {

bool asksGeneral(const Request &request)
{
    return !calc::isWindowCase(request.general) || export_::anyAllowance(request.allowances)
        || request.sheet.has_value();
}

} // namespace job
