#include "cli/files.h"

#include "cli/text.h"
#include "report/commandtexts.h"

#include <cerrno>

#include <sys/stat.h>

namespace cli {

std::optional<FileIdentity> identityOf(const std::string &path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity(status.st_dev, status.st_ino);
}

std::optional<std::string> outDirProblem(const std::string &folder)
{
    struct stat status
    {
    };
    if (::stat(folder.c_str(), &status) != 0)
        return report::outDirFailure(visibleText(folder), errno);
    if (!S_ISDIR(status.st_mode))
        return report::outDirFailure(visibleText(folder), ENOTDIR);
    return std::nullopt;
}

} // namespace cli
