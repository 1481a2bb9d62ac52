#pragma once

// Names of files as the program holds them and as the system takes them, and the opening of a file to
// read: the part of reading and writing files that each system does its own way. The program holds
// every name as UTF-8 bytes, whatever the system: a name typed by the user, read from a batch or made
// from the dimensions. Each name goes through pathOf() on its way to the system, and a path comes back
// through nameOf() on its way to a message.

#include <filesystem>
#include <string>
#include <string_view>

namespace export_ {

// The path of a name in UTF-8. On Linux the bytes as they are, valid UTF-8 or not; on Windows the
// name in UTF-16, each byte that is no part of valid UTF-8 taken as U+FFFD.
std::filesystem::path pathOf(std::string_view name);

// The name of a path in UTF-8, as pathOf() takes it and as messages show it: on Windows with "/"
// between folders, as Linux writes them, so that a name the program puts together (a batch row's file
// in the output folder) reads the same on both.
std::string nameOf(const std::filesystem::path &file);

// The file of a name opened for reading, in binary, not inherited by a child process and without
// waiting for a writer (a FIFO that nobody writes): its descriptor, or -1 and errno set. A folder may
// open; where the system refuses to open one, errno is EISDIR.
int openForReading(const std::filesystem::path &file);

} // namespace export_
