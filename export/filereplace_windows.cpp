#include "export/filereplace.h"
#include "export/staletemporaries.h"
#include "export/systemfiles.h"
#include "export/systemfiles_windows.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <random>

#include <windows.h>

namespace export_ {

namespace {

constexpr int nameAttempts = 100;
constexpr std::size_t largestWrite = 1 << 30; // WriteFile counts its bytes in 32 bits

// Every byte, or the errno code of the first write that failed.
int writeAll(HANDLE handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (WriteFile(handle, bytes.data(), static_cast<DWORD>(std::min(bytes.size(), largestWrite)),
                &written, nullptr)
            == 0)
            return errnoOf(GetLastError());
        if (written == 0)
            return ENOSPC;
        bytes.remove_prefix(written);
    }
    return 0;
}

// A new file in the folder of the target under a hidden name of ours, renamed over the target once
// every byte is on the disk. It is held open without sharing its deletion while it is written, which
// keeps the stale-temporary sweep of another process from removing it.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path &target);
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile()
    {
        close();
        if (!m_path.empty() && !m_renamed)
            DeleteFileW(m_path.c_str());
    }

    // Each step does nothing once one has failed; error() then holds the first failure.
    void write(std::string_view bytes)
    {
        if (!failed())
            fail(writeAll(m_handle, bytes));
    }
    void sync();
    void renameTo(const std::filesystem::path &target);
    int error() const { return m_error; }

private:
    bool failed() const { return m_error != 0; }
    void fail(int error) { m_error = error; }
    void close()
    {
        if (m_handle != INVALID_HANDLE_VALUE && CloseHandle(m_handle) == 0 && !failed())
            fail(errnoOf(GetLastError()));
        m_handle = INVALID_HANDLE_VALUE;
    }

    std::filesystem::path m_path;
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    int m_error = 0;
    bool m_renamed = false;
};

// Created exclusively, so it replaces no file.
TemporaryFile::TemporaryFile(const std::filesystem::path &target)
{
    std::mt19937 random { std::random_device {}() };
    for (int attempt = 0; attempt < nameAttempts && m_handle == INVALID_HANDLE_VALUE && !failed();
         ++attempt) {
        const std::filesystem::path path = temporaryName(target, random);
        m_handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = GetLastError();
        if (m_handle != INVALID_HANDLE_VALUE)
            m_path = path;
        else if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            fail(errnoOf(error));
    }
    if (m_handle == INVALID_HANDLE_VALUE && !failed())
        fail(EEXIST);
}

// A full disk may show only when the data reach it, so they must have reached it before the file
// replaces the earlier one.
void TemporaryFile::sync()
{
    if (!failed() && FlushFileBuffers(m_handle) == 0)
        fail(errnoOf(GetLastError()));
}

// The file is closed first: Windows renames no file that is open without sharing its deletion.
void TemporaryFile::renameTo(const std::filesystem::path &target)
{
    close();
    if (failed())
        return;
    if (MoveFileExW(m_path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0)
        fail(errnoOf(GetLastError()));
    else
        m_renamed = true;
}

// The file a symbolic link or junction ends in, by the handle opened on it: the file is replaced there
// and the link stays. Nothing where the system cannot tell.
std::optional<std::filesystem::path> finalPathOf(HANDLE handle)
{
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = GetFinalPathNameByHandleW(
            handle, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length);
    }
    return std::nullopt;
}

// A device (NUL, CON, a serial port) or a pipe is written into as it is, not replaced.
int writeInto(HANDLE device, std::string_view bytes)
{
    const int error = writeAll(device, bytes);
    return CloseHandle(device) == 0 && error == 0 ? errnoOf(GetLastError()) : error;
}

} // namespace

// What the name stands for is told by its attributes, then by the file opened for writing: a folder
// is refused, a read-only file is kept as one without write permission is on Linux, a device or a pipe
// is written into, and a file the user may not open for writing is kept.
int replaceFile(const std::filesystem::path &file, std::string_view bytes)
{
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return EISDIR;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return EACCES;
    std::filesystem::path target = file;
    const HANDLE existing = CreateFileW(file.c_str(), GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (existing == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            return errnoOf(error);
    } else {
        if (GetFileType(existing) != FILE_TYPE_DISK)
            return writeInto(existing, bytes);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
            target = finalPathOf(existing).value_or(file);
        CloseHandle(existing);
    }
    removeStaleTemporaries(folderOf(target));
    TemporaryFile temporary(target);
    temporary.write(bytes);
    temporary.sync();
    temporary.renameTo(target);
    return temporary.error();
}

} // namespace export_
