#include "cli/console.h"

#include <csignal>

namespace cli {

std::vector<std::string> commandLine(int argc, char **argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

void prepareStandardStreams() { }

void keepRunningPastFileSizeLimit()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

} // namespace cli
