#pragma once

// fyr-razv's side of the system it runs on: its command line, its standard streams and its signals.
// The system's side of each lies in console_posix.cpp and console_windows.cpp.

#include <string>
#include <vector>

namespace cli {

// The arguments of the command line in UTF-8, the program's name first: on Windows those the system
// holds in UTF-16, whatever the code page.
std::vector<std::string> commandLine(int argc, char **argv);

// The standard streams set for the bytes fyr-razv reads and writes, the same on every system: on
// Windows in binary, so that no LF becomes CR LF, and a console shows UTF-8.
void prepareStandardStreams();

// A file over the size limit fails its write, for a message, instead of ending the process.
void keepRunningPastFileSizeLimit();

} // namespace cli
