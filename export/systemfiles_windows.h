#pragma once

// What the Windows sources of the file layer share: the system's error codes told as the errno codes
// the messages word (report/failures.h).

#include <string>
#include <string_view>

namespace export_ {

// The errno code of a Windows error (GetLastError()): a missing file ENOENT, a refused one EACCES, a
// full disk ENOSPC, and so on; EIO for an error of no such kind.
int errnoOf(unsigned long windowsError);

// A text of the system's, UTF-16, in UTF-8 as it is.
std::string utf8Of(std::wstring_view text);

} // namespace export_
