#pragma once

// Replacing a file as a whole: readers of the file see either its old content or all of the new.

#include <filesystem>
#include <string_view>

namespace export_ {

// Writes `bytes` to a new file in the folder of `file` and renames it over `file` only when every byte
// is written and on the disk; a symbolic link of that name is replaced, not its target. On any failure
// the new file is removed, an earlier file of that name keeps its content, and the result is the
// system's error code; 0 on success. A process killed meanwhile leaves the old or the complete new
// file, and at most a hidden temporary ".<name>.fyr-<pid>-<8 letters or digits>.tmp": each write
// first removes such temporaries in its folder whose writer is gone, and no other file. A regular file
// replaced keeps its permissions, and its owner and group where the process may give them.
int replaceFile(const std::filesystem::path &file, std::string_view bytes);

} // namespace export_
