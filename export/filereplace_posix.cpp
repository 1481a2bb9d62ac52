#include "export/filereplace.h"
#include "export/staletemporaries.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace export_ {

namespace {

constexpr int nameAttempts = 100;
constexpr int linksFollowed = 40; // as many as the system follows in one name before ELOOP

// Every byte, or the system's error code for the first write that failed.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A new file in the folder of the target, renamed over the target once every byte is on the disk.
// The file has no name while it is written where the system allows it (O_TMPFILE): a writer killed
// then leaves nothing. It gets its hidden name of ours only when complete, just before the rename;
// a writer killed between the two leaves a temporary that the next process to write in the folder
// removes. Where unnamed files are not supported, the hidden name is created exclusively at the start.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path &target);
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile()
    {
        if (m_named && !m_renamed)
            ::unlink(m_path.c_str()); // before the lock goes with the descriptor
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Each step does nothing once one has failed; error() then holds the first failure.
    void keepModeOf(const std::filesystem::path &target);
    void write(std::string_view bytes);
    void sync();
    void renameTo(const std::filesystem::path &target);
    int error() const { return m_error; }

private:
    bool failed() const { return m_error != 0; }
    void fail(int error) { m_error = error; }
    void createNamed(const std::filesystem::path &target);
    void giveName(const std::filesystem::path &target);
    int link(const std::string &path) const;

    std::mt19937 m_random { std::random_device {}() };
    std::string m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_named = false;
    bool m_renamed = false;
};

// The permissions are those any new file of the program gets. The lock shows the file's writer alive.
TemporaryFile::TemporaryFile(const std::filesystem::path &target)
{
    // Where the unnamed file cannot be made the named one is tried, whose failure tells the cause as
    // the user knows it: a removed working folder refuses an unnamed file with EPERM, a named one with
    // ENOENT.
    m_fd = ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_fd < 0)
        createNamed(target);
    if (m_fd >= 0)
        ::flock(m_fd, LOCK_EX); // without locks on this file system the process id alone tells
}

// Created exclusively, so it follows no link and replaces no file.
void TemporaryFile::createNamed(const std::filesystem::path &target)
{
    for (int attempt = 0; attempt < nameAttempts && !m_named && !failed(); ++attempt) {
        m_path = temporaryName(target, m_random).string();
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        m_named = m_fd >= 0;
        if (!m_named && errno != EEXIST && errno != EINTR)
            fail(errno);
    }
    if (!m_named && !failed())
        fail(EEXIST);
}

// A file replaced keeps its permissions, and its owner and group where this process may give them: a
// file kept private stays private. The owner first, since a change of owner clears the set-id bits.
void TemporaryFile::keepModeOf(const std::filesystem::path &target)
{
    struct stat earlier
    {
    };
    if (failed() || ::lstat(target.c_str(), &earlier) != 0 || !S_ISREG(earlier.st_mode))
        return;
    if (::fchown(m_fd, earlier.st_uid, earlier.st_gid) != 0)
        (void)::fchown(m_fd, static_cast<uid_t>(-1), earlier.st_gid);
    if (::fchmod(m_fd, earlier.st_mode & 07777) != 0)
        fail(errno);
}

void TemporaryFile::write(std::string_view bytes)
{
    if (!failed())
        fail(writeAll(m_fd, bytes));
}

// A full disk may show only when the data reach it, so they must have reached it before the file
// replaces the earlier one.
void TemporaryFile::sync()
{
    if (!failed() && ::fsync(m_fd) != 0)
        fail(errno);
}

// Linking the unnamed file by its descriptor needs a privilege; its entry under /proc needs none.
int TemporaryFile::link(const std::string &path) const
{
    if (::linkat(m_fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

void TemporaryFile::giveName(const std::filesystem::path &target)
{
    for (int attempt = 0; attempt < nameAttempts && !m_named && !failed(); ++attempt) {
        m_path = temporaryName(target, m_random).string();
        const int error = link(m_path);
        m_named = error == 0;
        if (error != 0 && error != EEXIST && error != EINTR)
            fail(error);
    }
    if (!m_named && !failed())
        fail(EEXIST);
}

void TemporaryFile::renameTo(const std::filesystem::path &target)
{
    if (!m_named)
        giveName(target);
    if (failed())
        return;
    if (::rename(m_path.c_str(), target.c_str()) != 0)
        fail(errno);
    else
        m_renamed = true;
}

// The name a chain of symbolic links ends in, file or not, each link read from its own folder: the file
// is replaced there, and the links stay as they are. A name that is no link ends the chain; what else
// keeps a link from being read, the write itself tells.
int followLinks(std::filesystem::path &name)
{
    for (int hop = 0; hop <= linksFollowed; ++hop) {
        std::error_code failure;
        const std::filesystem::path pointed = std::filesystem::read_symlink(name, failure);
        if (failure)
            return 0;
        name = pointed.is_absolute() ? pointed : name.parent_path() / pointed;
    }
    return ELOOP;
}

bool inGroup(gid_t group)
{
    if (group == ::getegid())
        return true;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    const int listed = groups.empty() ? 0 : ::getgroups(static_cast<int>(groups.size()), groups.data());
    groups.resize(static_cast<std::size_t>(std::max(listed, 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// A file the user could not open for writing is kept, though its folder would let it be replaced: its
// permissions say it is not to be changed. The system answers for a user. Root may open any file, so
// for root the permission bits decide as for an unprivileged process of root's ids: the owner's bit for
// its own file, the group's in the file's group, the others' bit otherwise.
int writeRefusal(const std::filesystem::path &file, const struct stat &status)
{
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    if (::geteuid() != 0)
        return 0;
    const mode_t bit = status.st_uid == 0 ? S_IWUSR : inGroup(status.st_gid) ? S_IWGRP : S_IWOTH;
    return (status.st_mode & bit) != 0 ? 0 : EACCES;
}

// A reader of a pipe that goes away makes the write fail with EPIPE, not end the process by the signal
// SIGPIPE: the signal is held while writing, and one the writes raised is taken back before it is let
// through. A signal held already, and one that was waiting before, stay as they were.
class BrokenPipeHeld
{
public:
    BrokenPipeHeld()
    {
        ::sigemptyset(&m_pipe);
        ::sigaddset(&m_pipe, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &m_pipe, &m_earlier);
        sigset_t pending;
        m_wasPending = ::sigpending(&pending) == 0 && ::sigismember(&pending, SIGPIPE) == 1;
    }
    BrokenPipeHeld(const BrokenPipeHeld &) = delete;
    BrokenPipeHeld &operator=(const BrokenPipeHeld &) = delete;
    ~BrokenPipeHeld()
    {
        sigset_t pending;
        if (!m_wasPending && ::sigpending(&pending) == 0 && ::sigismember(&pending, SIGPIPE) == 1) {
            const timespec none {};
            ::sigtimedwait(&m_pipe, nullptr, &none);
        }
        ::pthread_sigmask(SIG_SETMASK, &m_earlier, nullptr);
    }

private:
    sigset_t m_pipe;
    sigset_t m_earlier;
    bool m_wasPending = false;
};

// A device or a pipe is written into as it is, not replaced: a file renamed over it would take its name
// from the system or from the program reading the pipe. The pipe is opened without waiting, so that one
// nobody reads refuses at once (ENXIO) instead of stopping the writer for good; the writes then wait for
// its reader as any writer's do. A folder is refused as the system refuses to open one for writing
// (EISDIR), a socket likewise (ENXIO).
int writeInto(const std::filesystem::path &file, const struct stat &status, std::string_view bytes)
{
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    if (!S_ISCHR(status.st_mode) && !S_ISBLK(status.st_mode) && !S_ISFIFO(status.st_mode))
        return ENXIO;
    const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int flags = ::fcntl(fd, F_GETFL);
    int error = flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? errno : 0;
    if (error == 0) {
        const BrokenPipeHeld held;
        error = writeAll(fd, bytes);
    }
    // A disk written as a device has its bytes on it only once synced; a pipe or a terminal has no sync.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

} // namespace

int replaceFile(const std::filesystem::path &file, std::string_view bytes)
{
    struct stat status
    {
    };
    if (::stat(file.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return writeInto(file, status, bytes);
        if (const int refusal = writeRefusal(file, status))
            return refusal;
    } else if (errno != ENOENT) {
        return errno; // a loop of links among them
    }
    std::filesystem::path target = file;
    if (const int error = followLinks(target))
        return error;
    removeStaleTemporaries(folderOf(target));
    TemporaryFile temporary(target);
    temporary.keepModeOf(target);
    temporary.write(bytes);
    temporary.sync();
    temporary.renameTo(target);
    return temporary.error();
}

} // namespace export_
