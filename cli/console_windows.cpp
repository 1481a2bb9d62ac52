#include "cli/console.h"

#include "export/systemfiles_windows.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, whose definitions it takes.
#include <shellapi.h>

namespace cli {

namespace {

struct LocalFreer
{
    void operator()(wchar_t **arguments) const { LocalFree(arguments); }
};

UINT earlierCodePage = 0;

void restoreCodePage()
{
    SetConsoleOutputCP(earlierCodePage);
}

} // namespace

// The C library's argv is in the ANSI code page, which holds no Cyrillic on a Western system; the
// system's own command line in UTF-16 holds every name.
std::vector<std::string> commandLine(int argc, char **argv)
{
    int count = 0;
    const std::unique_ptr<wchar_t *, LocalFreer> wide(CommandLineToArgvW(GetCommandLineW(), &count));
    if (!wide)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(export_::utf8Of(wide.get()[i]));
    return arguments;
}

// A console is told that the bytes are UTF-8, and given back its code page when the program ends, for
// the programs run in it later; a file or a pipe takes the bytes as they are.
void prepareStandardStreams()
{
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    DWORD mode = 0;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) == 0
        && GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) == 0)
        return;
    earlierCodePage = GetConsoleOutputCP();
    if (earlierCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8) != 0)
        std::atexit(restoreCodePage);
}

// Windows sets no limit on the size of a file a process writes.
void keepRunningPastFileSizeLimit() { }

} // namespace cli
