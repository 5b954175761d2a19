#pragma once

#include "game/Popups/DataPopup.h"

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The holiday picture before the gift chest opens, closed by its back button.
    class ChristmasRewardPopup : public DataPopup<ChristmasRewardPopup, const Runtime::Rewards::ZelvanRewardChest*>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
