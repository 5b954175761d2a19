#pragma once

#include <cstdint>

namespace Scripts::Runtime::Campaing
{
    // Saved as its number. Anything above Locked counts as unlocked for map ranks and downloads.
    enum class CampaingState : int32_t
    {
        Inaccessible = 0,
        Locked = 1,
        Unlocked = 2,
        Completed = 3,
        Finished = 4,
    };

    inline bool IsUnlockedOrLater(CampaingState state)
    {
        return static_cast<int32_t>(state) > static_cast<int32_t>(CampaingState::Locked);
    }
} // namespace Scripts::Runtime::Campaing
