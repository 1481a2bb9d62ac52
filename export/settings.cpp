#include "export/settings.h"
#include "export/systemfiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace export_ {

namespace {

constexpr std::size_t osmodeLength = 6;
constexpr int endOfFileMark = 26; // Ctrl+Z: the file ends here whatever follows
// The UTF-8 byte-order mark, which Windows Notepad writes before the text of a file it saves as UTF-8.
constexpr unsigned char byteOrderMark[] = { 0xEF, 0xBB, 0xBF };

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); } // a failed close changes nothing read
};

// The first line up to its sixth character, from a source whose next() gives the next byte or EOF. A
// read error ends the value where it stands.
template<typename Source> std::string firstCharacters(Source next)
{
    std::string value;
    int pending = EOF - 1; // none
    const auto take = [&] {
        const int c = pending != EOF - 1 ? pending : next();
        pending = EOF - 1;
        return c;
    };
    // A byte-order mark is no part of the value; the bytes of a mark begun and not ended are.
    int first = next();
    for (const unsigned char byte : byteOrderMark) {
        if (first != byte)
            break;
        value.push_back(static_cast<char>(byte));
        first = next();
    }
    if (value.size() == std::size(byteOrderMark))
        value.clear();
    pending = first;
    while (value.size() < osmodeLength) {
        const int c = take();
        if (c == EOF || c == endOfFileMark || c == '\n')
            break;
        if (c == '\r') {
            const int following = take();
            if (following == '\n')
                break;
            pending = following;
            continue; // a carriage return without its line feed is no line end and no character
        }
        value.push_back(static_cast<char>(c));
    }
    return value;
}

// Only a snap-mode number reaches the script: its restore line is typed into AutoCAD's command line,
// where a blank is Enter and letters are commands. Anything else is a value that cannot be read.
std::string snapModeNumber(std::string value)
{
    const bool digits = std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? value : std::string();
}

} // namespace

// Opened without waiting: a FIFO of that name would otherwise hold the open until some writer came,
// and the window reads the file on every activation. Only a regular file is read; a FIFO, a device, a
// socket or a folder of that name is a file that exists but cannot be read.
std::optional<std::string> readOsmode(const std::filesystem::path &file)
{
    const int fd = openForReading(file);
    if (fd < 0)
        return errno == ENOENT ? std::nullopt : std::optional<std::string>(std::string());
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::string();
    }
    const std::unique_ptr<std::FILE, FileCloser> stream(::fdopen(fd, "rb"));
    if (!stream) {
        ::close(fd);
        return std::string();
    }
    std::FILE *const f = stream.get();
    return snapModeNumber(firstCharacters([f] { return std::getc(f); }));
}

std::string osmodeOf(std::string_view text)
{
    std::size_t i = 0;
    return snapModeNumber(
        firstCharacters([&] { return i < text.size() ? static_cast<unsigned char>(text[i++]) : EOF; }));
}

} // namespace export_
