#include "export/staletemporaries.h"
#include "export/systemfiles.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include <windows.h>

namespace export_ {

namespace {

// A process id whose process has not ended. A process this one may not look at is alive all the same.
bool processAlive(DWORD pid)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD exitCode = 0;
    const bool alive = GetExitCodeProcess(process, &exitCode) != 0 && exitCode == STILL_ACTIVE;
    CloseHandle(process);
    return alive;
}

// A folder as the system knows it, whatever the spelling of its name: its volume and its file index.
using FolderIdentity = std::pair<DWORD, std::uint64_t>;

std::optional<FolderIdentity> identityOf(const std::filesystem::path &folder)
{
    const HANDLE handle
        = CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information {};
    const bool known = GetFileInformationByHandle(handle, &information) != 0;
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    return FolderIdentity(information.dwVolumeSerialNumber,
        (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow);
}

// True the first time this process writes in the folder.
bool firstWriteIn(const std::filesystem::path &folder)
{
    const std::optional<FolderIdentity> identity = identityOf(folder);
    if (!identity)
        return false; // nothing to list, and nothing to write in either
    static std::mutex guard;
    static std::set<FolderIdentity> lookedIn;
    const std::scoped_lock lock(guard);
    return lookedIn.insert(*identity).second;
}

} // namespace

// A writer holds its temporary open without letting it be deleted until it renames it, so a temporary
// whose process id belongs to a live process again, or to a writer on another machine sharing the
// folder, stays: the deletion fails. What cannot be listed or removed stays; the write itself does not
// depend on it.
void removeStaleTemporaries(const std::filesystem::path &folder)
{
    if (!firstWriteIn(folder))
        return;
    WIN32_FIND_DATAW entry {};
    const HANDLE listing = FindFirstFileW((folder / L"*").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return;
    do {
        if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
            continue;
        const std::optional<int> writer = writerOf(nameOf(entry.cFileName));
        if (writer && !processAlive(static_cast<DWORD>(*writer)))
            DeleteFileW((folder / entry.cFileName).c_str());
    } while (FindNextFileW(listing, &entry) != 0);
    FindClose(listing);
}

} // namespace export_
