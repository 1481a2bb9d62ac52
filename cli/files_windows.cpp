#include "cli/files.h"

#include "cli/text.h"
#include "export/systemfiles.h"
#include "export/systemfiles_windows.h"
#include "report/commandtexts.h"

#include <cerrno>
#include <cstring>

#include <io.h>
#include <windows.h>

namespace cli {

namespace {

// By the file's id, which the system gives for a handle of any access: a redirected standard output
// is opened for writing alone, which GetFileInformationByHandle refuses. The 128 bits of the id, which
// NTFS fills in its low half, are folded into the 64 of the pair.
std::optional<FileIdentity> identityOfHandle(HANDLE handle)
{
    FILE_ID_INFO information {};
    if (GetFileInformationByHandleEx(handle, FileIdInfo, &information, sizeof information) == 0)
        return std::nullopt;
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, information.FileId.Identifier, sizeof low);
    std::memcpy(&high, information.FileId.Identifier + sizeof low, sizeof high);
    return FileIdentity(information.VolumeSerialNumber, low ^ high);
}

} // namespace

// Opened for no access at all, which any file and folder allows; links are followed by the system.
std::optional<FileIdentity> identityOf(const std::filesystem::path &file)
{
    const HANDLE handle
        = CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<FileIdentity> identity = identityOfHandle(handle);
    CloseHandle(handle);
    return identity;
}

std::optional<FileIdentity> identityOfOpen(int fd)
{
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK)
        return std::nullopt;
    return identityOfHandle(handle);
}

std::optional<std::string> outDirProblem(const std::string &folder)
{
    const DWORD attributes = GetFileAttributesW(export_::pathOf(folder).c_str());
    // A folder that is not there yet is made once the batch starts (makeOutDir).
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const int error = export_::errnoOf(GetLastError());
        return error == ENOENT ? std::nullopt
                               : std::optional(report::outDirFailure(visibleText(folder), error));
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return report::outDirFailure(visibleText(folder), ENOTDIR);
    return std::nullopt;
}

} // namespace cli
