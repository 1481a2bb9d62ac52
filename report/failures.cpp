#include "report/failures.h"

#include <cerrno>
#include <system_error>

namespace report {

Failure failureOf(int error)
{
    switch (error) {
    case ENOENT:
        return Failure::NotFound;
    case ENOTDIR:
        return Failure::NotFolder;
    case EACCES:
    case EPERM:
        return Failure::NoPermission;
    case EISDIR:
        return Failure::IsFolder;
    case ENXIO:
        return Failure::NoReader;
    case EPIPE:
        return Failure::ReaderClosed;
    case ELOOP:
        return Failure::LinkLoop;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Failure::NoSpace;
    case EFBIG:
        return Failure::TooLarge;
    case EROFS:
        return Failure::ReadOnly;
    case ENAMETOOLONG:
        return Failure::NameTooLong;
    case EIO:
        return Failure::InputOutput;
    case EBUSY:
    case ETXTBSY:
        return Failure::Busy;
    default:
        return Failure::Other;
    }
}

std::string systemMessage(int error)
{
    return std::generic_category().message(error);
}

} // namespace report
