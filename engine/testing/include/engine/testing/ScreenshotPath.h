#pragma once

#include <string>

namespace Engine::Testing
{
    // Where a test writes a picture it takes: the folder ZELVAN_TEST_SCREENSHOT_DIR names, to
    // keep them, else a folder of this process's own that goes when the process ends.
    std::string ScreenshotPath(const std::string& name);
} // namespace Engine::Testing
