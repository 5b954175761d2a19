#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelvan
{
    // The build's baked folder.
    std::string DefaultBakedDir();

    // The command line of the game.
    struct Options
    {
        bool Headless = false;
        // Quit after this many frames.
        std::optional<int64_t> Frames;
        std::string Screenshot;
        std::string DataDir;
        std::string ContentDir = "content";
        // What the build baked from the content (sprites, clips), read after the content folder.
        std::string BakedDir = DefaultBakedDir();
        std::optional<uint64_t> Seed;
        int Width = 540;
        int Height = 960;
        // Debug builds only: developer console lines, one run a frame once the game has started.
        std::string ConsoleFile;
        // Debug builds only: cloud profile records, one a line, for the debug start scene.
        std::string AccountOverrideFile;
    };

    struct ParseResult
    {
        std::optional<Options> Parsed;
        // Why the command line was refused (empty when it was not).
        std::string Error;
        // --help or -h: print the usage and exit successfully.
        bool ShowHelp = false;
    };

    ParseResult ParseOptions(const std::vector<std::string>& arguments);
    std::string UsageText();
} // namespace Zelvan
