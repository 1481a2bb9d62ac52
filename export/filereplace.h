#pragma once

// Replacing a file as a whole: readers of the file see either its old content or all of the new.

#include <filesystem>
#include <string_view>

namespace export_ {

// Writes `bytes` as the content of `file`, by what the name stands for; 0 on success, else the system's
// error code, and then nothing under the name has changed (but for a device or pipe written in part).
// - A regular file, or nothing: a new file is written in the folder of the file and renamed over it only
//   when every byte is written and on the disk. A file replaced keeps its permissions, and its owner and
//   group where the process may give them. A process killed meanwhile leaves the old or the complete new
//   file, and at most a hidden temporary ".<name>.fyr-<pid>-<8 letters or digits>.tmp": the first write
//   of a process in a folder removes such temporaries whose writer is gone, and no other file.
// - A symbolic link, or a chain of them: the file it ends in is written so, in that file's own folder,
//   and made where the last link points to nothing; the links stay. A loop of links fails with ELOOP.
// - A regular file the user could not open for writing is kept: EACCES (EROFS on a read-only file
//   system). For root, whom the system lets open any file, the permission bits decide as for an
//   unprivileged process of root's ids: a file without its owner's write bit is kept for root too.
// - A character or block device or a pipe (FIFO) is opened and the bytes written into it: no temporary,
//   no rename. A pipe nobody reads fails at once with ENXIO, one whose reader goes away with EPIPE; the
//   writer is never ended by SIGPIPE.
// - A folder fails with EISDIR, a socket with ENXIO.
// On Windows the same, by the system's own means: the temporary is renamed over the target by
// MoveFileExW once flushed, and a writer killed meanwhile leaves the old or the complete new file and at
// most the temporary, removed alike once its process has ended. A read-only file is kept with EACCES,
// a device (NUL, CON) is written into, a symbolic link to a file is followed to it (one that points to
// nothing is replaced by the file). The file replaced takes the attributes and permissions a new file
// in its folder gets. Errors are told as errno codes.
int replaceFile(const std::filesystem::path &file, std::string_view bytes);

} // namespace export_
