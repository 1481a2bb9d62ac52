#include "export/staletemporaries.h"
#include "export/systemfiles.h"

#include <charconv>
#include <system_error>

#include <unistd.h>

namespace export_ {

namespace {

constexpr std::size_t keptNameLength = 100; // of the target's name, so the result stays a valid name
constexpr std::string_view writerMark = ".fyr-";
constexpr std::string_view temporaryEnd = ".tmp";
constexpr std::string_view randomLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t randomLength = 8;

} // namespace

std::optional<int> writerOf(std::string_view name)
{
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(temporaryEnd))
        return std::nullopt;
    name.remove_suffix(temporaryEnd.size());
    if (name.size() < randomLength + 1
        || name.substr(name.size() - randomLength).find_first_not_of(randomLetters) != std::string_view::npos
        || name[name.size() - randomLength - 1] != '-')
        return std::nullopt;
    name.remove_suffix(randomLength + 1);
    const std::size_t mark = name.rfind(writerMark);
    if (mark == std::string_view::npos || mark < 2)
        return std::nullopt;
    const std::string_view digits = name.substr(mark + writerMark.size());
    int pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0 || digits[0] == '0')
        return std::nullopt;
    return pid;
}

std::filesystem::path folderOf(const std::filesystem::path &target)
{
    return target.has_parent_path() ? target.parent_path() : ".";
}

std::filesystem::path temporaryName(const std::filesystem::path &target, std::mt19937 &random)
{
    std::uniform_int_distribution<std::size_t> pick(0, randomLetters.size() - 1);
    std::string name = "." + nameOf(target.filename()).substr(0, keptNameLength);
    name += std::string(writerMark) + std::to_string(::getpid()) + "-";
    for (std::size_t i = 0; i < randomLength; ++i)
        name += randomLetters[pick(random)];
    name += temporaryEnd;
    return folderOf(target) / pathOf(name);
}

} // namespace export_
