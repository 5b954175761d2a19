#pragma once

#include <filesystem>

namespace Engine::Storage
{
    // Keeps a saved file that cannot be read: renames it to "<file>.corrupt-<local time>" (with
    // "-2", "-3", ... when that name is taken), so the next save cannot overwrite what the
    // player had. Returns the new path; throws std::filesystem::filesystem_error when the
    // rename fails.
    std::filesystem::path SetAside(const std::filesystem::path& file);
} // namespace Engine::Storage
