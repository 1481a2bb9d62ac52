#include "export/settings.h"

namespace acad {

std::optional<std::string> readOsmode(const std::filesystem::path &)
{
    return std::string(); // TODO
}

} // namespace acad
