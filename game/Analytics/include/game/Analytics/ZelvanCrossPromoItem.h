#pragma once

#include "game/RemoteConfig/RemoteConfiguration.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Analytics
{
    // One promoted app as the player meets it: its remote entry and what the player did with it.
    struct ZelvanCrossPromoItem
    {
        std::string Id;
        // Times the item was shown.
        int32_t Impressions = 0;
        // The install reward was claimed.
        bool Rewarded = false;
        std::string TargetAppId;
        RemoteConfig::RemotePromoItem Config;
    };
} // namespace Scripts::Runtime::Analytics
