#pragma once

// The snap-mode settings file: AutoCAD's OSMODE value that the script gives back at its end.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace export_ {

inline constexpr const char *settingsFileName = "Fyr_ini.txt";

// The first characters of the file's first line: at most 6, stopping before a line end (CR LF or a
// lone LF), at code 26 or at the end of the file; a CR without LF is skipped, and so is a UTF-8
// byte-order mark before the first line, as Windows Notepad saves the file. They are the value when
// they are all digits, the snap-mode number the script gives back; anything else is a value that cannot
// be read. nullopt when the file does not exist; an empty value when it exists but its value cannot be
// read, which is also the case of anything but a regular file (a folder, a FIFO, a device, a socket).
// Never waits for a writer.
std::optional<std::string> readOsmode(const std::filesystem::path &file);

// The same rule on a text given another way, such as fyr-razv's --osmode: at most 6 characters of its
// first line after any byte-order mark, all digits, else the empty value.
std::string osmodeOf(std::string_view text);

} // namespace export_
