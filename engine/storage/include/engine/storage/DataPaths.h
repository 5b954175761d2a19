#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Storage
{
    // The folders the game reads and writes.
    class DataPaths
    {
    public:
        // The persistent data folder: the one set with SetPersistent (--data-dir), else
        // $XDG_DATA_HOME/zelvan, else ~/.local/share/zelvan. Created owner-only (0700) on
        // first use when it does not exist. Throws std::filesystem::filesystem_error when
        // it cannot be created or something that is not a folder has its name.
        static std::filesystem::path Persistent();
        static void SetPersistent(std::filesystem::path folder);

        // The streaming (content) folder: the one set with SetStreaming (--content), else
        // "content" in the working folder.
        static std::filesystem::path Streaming();
        static void SetStreaming(std::filesystem::path folder);

        // A file name made from data (a scene name, a map id) that cannot leave its folder
        // or name a special file: every byte outside letters, digits, space, "-", "_" and
        // "." becomes "_", a leading "." gets a "_" before it, nothing at all becomes "_",
        // and the result is cut to 200 bytes. The same name always gives the same result.
        static std::string SafeName(std::string_view name);

        // Forgets both folders that were set (test fixtures).
        static void Reset();
    };
} // namespace Engine::Storage
