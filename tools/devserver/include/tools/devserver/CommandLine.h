#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace DevServer
{
    // The server's command line: --port N, --data-dir DIR, --help.
    struct CommandLine
    {
        int Port = 0;
        // Empty: the default folder.
        std::filesystem::path DataDir;
        bool ShowHelp = false;
        // Why the command line was refused, naming the bad value (empty when it was not).
        std::string Error;
    };

    CommandLine ParseCommandLine(const std::vector<std::string>& arguments, int defaultPort);
} // namespace DevServer
