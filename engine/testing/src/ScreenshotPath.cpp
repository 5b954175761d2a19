/*
 * Turns a file name into a path, either in the folder an environment variable names, created on
 * demand, or in one temporary folder that calls without that variable share.
 */
#include "engine/testing/ScreenshotPath.h"

#include "engine/testing/TestPrefs.h"

#include <cstdlib>
#include <filesystem>

namespace Engine::Testing
{
    std::string ScreenshotPath(const std::string& name)
    {
        const char* kept = std::getenv("ZELVAN_TEST_SCREENSHOT_DIR");
        // A variable set to nothing counts as not set.
        if (kept != nullptr && *kept != '\0')
        {
            std::filesystem::create_directories(kept);
            return (std::filesystem::path(kept) / name).string();
        }
        // Removed with everything in it when the process ends.
        static const Engine::Testing::TemporaryFolder folder;
        return (folder.Path() / name).string();
    }
} // namespace Engine::Testing
