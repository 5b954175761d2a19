#pragma once

#include "framework/Localization/LocalizedTermId.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Screens::Popups
{
    // One chapter of a campfire: its title and the dialogue segments it replays, in order.
    struct CampfireSegmentData
    {
        Korvel::Framework::Localization::LocalizedTermId Name;
        std::vector<std::string> DialogueSegmentKeys;
    };

    struct CampfirePopupData
    {
        std::vector<CampfireSegmentData> Segments;
    };
} // namespace Scripts::Runtime::Screens::Popups
