#pragma once

#include <string>

namespace ScreensTesting
{
    // The settings the screen-holder tests of this group load, one copy for them all. Test
    // programs only: the source folder is known to them.
    inline std::string HolderContentRoot()
    {
        return std::string(ZELVAN_SOURCE_DIR) + "/game/screens/ScreensTesting/fixtures/content";
    }
} // namespace ScreensTesting
