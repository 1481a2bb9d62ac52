#pragma once

// Replacing a file as a whole: readers of the file see either its old content or all of the new.

#include <filesystem>
#include <string_view>

namespace export_ {

// Writes `bytes` to a new file of a unique name in the folder of `file` and renames it over `file`
// only when every byte is written and on the disk. On any failure the new file is removed, an earlier
// file of that name keeps its content, and the result is the system's error code; 0 on success.
int replaceFile(const std::filesystem::path &file, std::string_view bytes);

} // namespace export_
