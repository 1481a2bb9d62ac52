#pragma once

// Why a file could not be read or written, from the system's error code: the causes a user can mend,
// which the texts tell in the user's language, and the system's own words for any other.

#include <string>

namespace report {

enum class Failure {
    NotFound, // the file or a folder on its way is missing
    NotFolder,
    NoPermission,
    IsFolder,
    NoReader, // a pipe that nobody reads, or a device that is not there
    ReaderClosed,
    LinkLoop,
    NoSpace, // the disk is full, or the user's quota spent
    TooLarge,
    ReadOnly,
    NameTooLong,
    InputOutput,
    Busy,
    Other,
};

Failure failureOf(int error);

// The system's text of an error code, for a failure of the kind Other.
std::string systemMessage(int error);

} // namespace report
