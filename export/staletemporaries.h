#pragma once

// The hidden temporaries of the whole-file writer: the names they are given, and the removal of those
// that writers killed before their rename left behind.

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace export_ {

// The folder a file of this name lies in; "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path &file);

// A name beside the target that no user would give a file and that tells whose it is: hidden, the
// writer's process id, a random ending. ".<target>.fyr-<pid>-<8 letters or digits>.tmp".
std::filesystem::path temporaryName(const std::filesystem::path &target, std::mt19937 &random);

// The writer's process id when `name` is such a temporary name; nothing for any other name.
std::optional<int> writerOf(std::string_view name);

// Removes from the folder the temporaries whose writer is gone, and no other file: on Linux a writer
// whose process has ended and that holds no lock on its temporary, on Windows one whose process has
// ended and whose temporary no process holds open. The folder is looked
// through the first time this process writes in it, however its name is spelled, not at every file: a
// batch of many files into a folder of many files takes time in proportion to the files it writes.
void removeStaleTemporaries(const std::filesystem::path &folder);

} // namespace export_
