#include "export/staletemporaries.h"

#include <cerrno>
#include <compare>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace export_ {

namespace {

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

// A folder as the system knows it, whatever the spelling of its name: its device and inode, and its
// birth time where the file system keeps one, so that a folder made in place of a removed one with the
// same inode is another folder.
struct FolderIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t bornSeconds = 0;
    std::uint32_t bornNanoseconds = 0;

    auto operator<=>(const FolderIdentity &) const = default;
};

std::optional<FolderIdentity> identityOf(const std::filesystem::path &folder)
{
#ifdef STATX_BTIME
    struct statx status
    {
    };
    if (::statx(AT_FDCWD, folder.c_str(), 0, STATX_INO | STATX_BTIME, &status) != 0)
        return std::nullopt;
    FolderIdentity identity { makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino };
    if (status.stx_mask & STATX_BTIME) {
        identity.bornSeconds = status.stx_btime.tv_sec;
        identity.bornNanoseconds = status.stx_btime.tv_nsec;
    }
    return identity;
#else
    // A system without statx (WebAssembly under node) tells no birth time: the device and inode alone.
    struct stat status
    {
    };
    if (::stat(folder.c_str(), &status) != 0)
        return std::nullopt;
    return FolderIdentity { status.st_dev, status.st_ino };
#endif
}

// True the first time this process writes in the folder. A child made by fork is another writer and
// looks again. The lock costs nothing beside a write and keeps the set whole should two threads ever
// write at once.
bool firstWriteIn(const std::filesystem::path &folder)
{
    const std::optional<FolderIdentity> identity = identityOf(folder);
    if (!identity)
        return false; // nothing to list, and nothing to write in either
    static std::mutex guard;
    static pid_t owner = 0;
    static std::set<FolderIdentity> lookedIn;
    const std::scoped_lock lock(guard);
    if (owner != ::getpid()) {
        lookedIn.clear();
        owner = ::getpid();
    }
    return lookedIn.insert(*identity).second;
}

} // namespace

// What cannot be listed or removed stays; the write itself does not depend on it.
void removeStaleTemporaries(const std::filesystem::path &folder)
{
    if (!firstWriteIn(folder))
        return;
    DIR *listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    const int folderFd = ::dirfd(listing);
    while (const dirent *entry = ::readdir(listing))
        if (entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN)
            removeIfStale(folderFd, entry->d_name);
    ::closedir(listing);
}

} // namespace export_
