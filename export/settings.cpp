#include "export/settings.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace export_ {

namespace {

constexpr std::size_t osmodeLength = 6;
constexpr int endOfFileMark = 26; // Ctrl+Z: the file ends here whatever follows

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); } // a failed close changes nothing read
};

// The first line up to its sixth character. A read error ends the value where it stands.
std::string readFirstCharacters(std::FILE *file)
{
    std::string value;
    while (value.size() < osmodeLength) {
        const int c = std::getc(file);
        if (c == EOF || c == endOfFileMark || c == '\n')
            break;
        if (c == '\r') {
            const int next = std::getc(file);
            if (next == '\n')
                break;
            if (next != EOF)
                std::ungetc(next, file);
            continue; // a carriage return without its line feed is no line end and no character
        }
        value.push_back(static_cast<char>(c));
    }
    return value;
}

} // namespace

std::optional<std::string> readOsmode(const std::filesystem::path &file)
{
    const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
    if (!stream)
        return errno == ENOENT ? std::nullopt : std::optional<std::string>(std::string());
    return readFirstCharacters(stream.get());
}

} // namespace export_
