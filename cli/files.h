#pragma once

// The files of a run as the system tells them apart, whatever their names, and the folder a batch
// writes into.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace cli {

// A file as the system knows it whatever its name: its device and its inode.
using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;
// The file a name leads to, links followed as the file writer follows them; nothing where there is none.
std::optional<FileIdentity> identityOf(const std::string &path);

// The folder of --out-dir, checked with the options: nothing when it takes files or is not there yet,
// else the message.
std::optional<std::string> outDirProblem(const std::string &folder);
// The same folder made, with the folders on its way, once the batch starts: nothing when it takes files,
// else the message.
std::optional<std::string> makeOutDir(const std::string &folder);

} // namespace cli
