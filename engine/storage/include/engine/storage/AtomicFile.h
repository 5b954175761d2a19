#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Storage
{
    // Whole-file writes that a crash cannot tear: the bytes go to a temporary file beside
    // the target, which is synced and then renamed over it, and the folder is synced.
    // Readers see the old file or the new one, never a mix of the two.
    class AtomicFile
    {
    public:
        // Throws std::system_error naming the path; the old file is then unchanged and no
        // temporary file is left. A new file is owner-only (0600).
        static void Write(const std::filesystem::path& path, std::string_view bytes);

        // The whole file, or nothing when it does not exist. Throws std::system_error for
        // any other failure.
        static std::optional<std::string> Read(const std::filesystem::path& path);
    };
} // namespace Engine::Storage
