#include "export/filereplace.h"

#include <cerrno>
#include <charconv>
#include <optional>
#include <random>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace export_ {

namespace {

constexpr int nameAttempts = 100;
constexpr std::size_t keptNameLength = 100; // of the target's name, so the result stays a valid name
constexpr std::string_view writerMark = ".fyr-";
constexpr std::string_view temporaryEnd = ".tmp";
constexpr std::string_view randomLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t randomLength = 8;

std::filesystem::path folderOf(const std::filesystem::path &target)
{
    return target.has_parent_path() ? target.parent_path() : ".";
}

// A name beside the target that no user would give a file and that tells whose it is: hidden, the
// writer's process id, a random ending. ".<target>.fyr-<pid>-<8 letters or digits>.tmp".
std::string temporaryName(const std::filesystem::path &target, std::mt19937 &random)
{
    std::uniform_int_distribution<std::size_t> pick(0, randomLetters.size() - 1);
    std::string name = "." + target.filename().string().substr(0, keptNameLength);
    name += std::string(writerMark) + std::to_string(::getpid()) + "-";
    for (std::size_t i = 0; i < randomLength; ++i)
        name += randomLetters[pick(random)];
    name += temporaryEnd;
    return (folderOf(target) / name).string();
}

// The writer's process id when `name` is a temporary name of ours; nothing for any other name.
std::optional<pid_t> writerOf(std::string_view name)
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
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0 || digits[0] == '0')
        return std::nullopt;
    return pid;
}

bool processAlive(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A temporary of ours whose writer was killed before it renamed it. Stale only when the process of
// its name is gone and no process holds the lock every writer keeps on its temporary while the name
// exists: a process id seen from another machine or container may belong to a live writer.
void removeIfStale(int folder, const char *name)
{
    const std::optional<pid_t> writer = writerOf(name);
    if (!writer || processAlive(*writer))
        return;
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened
    {
    };
    struct stat named
    {
    };
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid()
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0
        && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

// What cannot be listed or removed stays; the write itself does not depend on it.
void removeStaleTemporaries(const std::filesystem::path &folder)
{
    DIR *listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    const int folderFd = ::dirfd(listing);
    while (const dirent *entry = ::readdir(listing))
        if (entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN)
            removeIfStale(folderFd, entry->d_name);
    ::closedir(listing);
}

// A new file in the folder of the target, renamed over the target once every byte is on the disk.
// The file has no name while it is written where the system allows it (O_TMPFILE): a writer killed
// then leaves nothing. It gets its hidden name of ours only when complete, just before the rename;
// a writer killed between the two leaves a temporary that the next write in the folder removes.
// Where unnamed files are not supported, the hidden name is created exclusively at the start.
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
        m_path = temporaryName(target, m_random);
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
        m_path = temporaryName(target, m_random);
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

} // namespace

int replaceFile(const std::filesystem::path &file, std::string_view bytes)
{
    removeStaleTemporaries(folderOf(file));
    TemporaryFile temporary(file);
    temporary.keepModeOf(file);
    temporary.write(bytes);
    temporary.sync();
    temporary.renameTo(file);
    return temporary.error();
}

} // namespace export_
