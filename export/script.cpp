#include "export/script.h"

namespace acad {

std::string scriptFileName(const calc::DimensionTexts &)
{
    return {}; // TODO
}

std::string scriptText(const calc::PointSet &, std::string_view)
{
    return {}; // TODO
}

std::string writeScript(const std::filesystem::path &, std::string_view)
{
    return {}; // TODO
}

} // namespace acad
