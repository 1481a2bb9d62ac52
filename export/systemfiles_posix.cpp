#include "export/systemfiles.h"

#include <fcntl.h>

namespace export_ {

std::filesystem::path pathOf(std::string_view name)
{
    return std::string(name);
}

std::string nameOf(const std::filesystem::path &file)
{
    return file.string();
}

// Opened without waiting, then read as any file: a FIFO would otherwise hold the open until some
// writer came, and only a regular file is read on.
int openForReading(const std::filesystem::path &file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace export_
