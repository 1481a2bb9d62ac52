#include "export/filereplace.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace acad {

namespace {

std::string reasonOf(int error)
{
    return std::generic_category().message(error);
}

// The permissions a newly created file gets, as if it had been created under its own name.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file created under a name no other file has; removed again unless it is renamed to its target.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path &target)
    {
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        m_path = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
        m_fd = ::mkstemp(m_path.data()); // created exclusively: follows no link, replaces no file
        m_created = m_fd >= 0;
        if (!m_created)
            fail(errno);
        else
            ::fcntl(m_fd, F_SETFD, FD_CLOEXEC);
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_created && !m_renamed)
            ::unlink(m_path.c_str());
    }

    // Each step does nothing once one has failed; error() then holds the first failure.
    void write(std::string_view bytes);
    void close();
    void renameTo(const std::filesystem::path &target);
    int error() const { return m_error; }

private:
    bool failed() const { return m_error != 0; }
    void fail(int error) { m_error = error; }

    std::string m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_created = false;
    bool m_renamed = false;
};

void TemporaryFile::write(std::string_view bytes)
{
    while (!failed() && !bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(written < 0 ? errno : ENOSPC);
        else
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TemporaryFile::close()
{
    if (failed())
        return;
    // A full disk may show only when the data reach it, so they must have reached it before the
    // file replaces the earlier one.
    if (::fchmod(m_fd, newFileMode()) != 0 || ::fsync(m_fd) != 0) {
        fail(errno);
        return;
    }
    const int result = ::close(m_fd);
    m_fd = -1;
    if (result != 0)
        fail(errno);
}

void TemporaryFile::renameTo(const std::filesystem::path &target)
{
    if (failed())
        return;
    if (::rename(m_path.c_str(), target.c_str()) != 0)
        fail(errno);
    else
        m_renamed = true;
}

} // namespace

std::string replaceFile(const std::filesystem::path &file, std::string_view bytes)
{
    TemporaryFile temporary(file);
    temporary.write(bytes);
    temporary.close();
    temporary.renameTo(file);
    return temporary.error() == 0 ? std::string() : reasonOf(temporary.error());
}

} // namespace acad
