/*
 * Identifies a file by its device and inode numbers, so that paths and open descriptors can be
 * compared whatever the spelling of a name, and tells in a message why a path cannot serve as the
 * output folder.
 */
#include "cli/files.h"

#include "cli/text.h"
#include "report/commandtexts.h"

#include <cerrno>

#include <sys/stat.h>

namespace cli {

std::optional<FileIdentity> identityOf(const std::filesystem::path &file)
{
    struct stat status
    {
    };
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity(status.st_dev, status.st_ino);
}

std::optional<FileIdentity> identityOfOpen(int fd)
{
    struct stat status
    {
    };
    // A pipe, a terminal or a folder gets no identity here, while identityOf gives one to whatever
    // stat finds.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileIdentity(status.st_dev, status.st_ino);
}

std::optional<std::string> outDirProblem(const std::string &folder)
{
    struct stat status
    {
    };
    // A folder that is not there yet is made once the batch starts (makeOutDir).
    if (::stat(folder.c_str(), &status) != 0)
        return errno == ENOENT ? std::nullopt
                               : std::optional(report::outDirFailure(visibleText(folder), errno));
    if (!S_ISDIR(status.st_mode))
        return report::outDirFailure(visibleText(folder), ENOTDIR);
    return std::nullopt;
}

} // namespace cli
