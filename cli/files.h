#pragma once

// The files of a run as the system tells them apart, whatever their names, and the folder a batch
// writes into. The system's side of each lies in files_posix.cpp and files_windows.cpp.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace cli {

// A file as the system knows it whatever its name: its device and its inode on Linux, its volume and
// its file index on Windows.
using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;
// The file a name leads to, links followed as the file writer follows them; nothing where there is none.
std::optional<FileIdentity> identityOf(const std::filesystem::path &file);
// The regular file open under a descriptor; nothing for anything else (a pipe, a terminal).
std::optional<FileIdentity> identityOfOpen(int fd);

// A file to be written as the system tells files apart: an existing one (the file a symbolic link
// leads to, which replaceFile replaces) by its identity, one still to be made by its folder's and its
// own name, so that "./a.dxf" and "a.dxf", or a name through a linked folder, are one file.
std::string fileKey(const std::filesystem::path &file);

// The folder of --out-dir, checked with the options: nothing when it takes files or is not there yet,
// else the message.
std::optional<std::string> outDirProblem(const std::string &folder);
// The same folder made, with the folders on its way, once the batch starts: nothing when it takes files,
// else the message.
std::optional<std::string> makeOutDir(const std::string &folder);

} // namespace cli
