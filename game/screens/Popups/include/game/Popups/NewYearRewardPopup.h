#pragma once

#include "game/Popups/DataPopup.h"

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The holiday picture before the gift chest opens, closed by its back button.
    class NewYearRewardPopup
        : public DataPopup<NewYearRewardPopup, const ::Scripts::Runtime::Rewards::ZelvanRewardChest*>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
