#include "cli/files.h"

#include "cli/text.h"
#include "export/systemfiles.h"
#include "report/commandtexts.h"

#include <system_error>

namespace cli {

std::string fileKey(const std::filesystem::path &file)
{
    if (const std::optional<FileIdentity> identity = identityOf(file))
        return "file " + std::to_string(identity->first) + ":" + std::to_string(identity->second);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (const std::optional<FileIdentity> identity = identityOf(folder))
        return "in " + std::to_string(identity->first) + ":" + std::to_string(identity->second) + " "
            + export_::nameOf(file.filename());
    std::error_code error;
    return "path "
        + export_::nameOf(std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error));
}

std::optional<std::string> makeOutDir(const std::string &folder)
{
    std::error_code error;
    std::filesystem::create_directories(export_::pathOf(folder), error);
    if (error)
        return report::outDirFailure(visibleText(folder), error.value());
    return outDirProblem(folder);
}

} // namespace cli
