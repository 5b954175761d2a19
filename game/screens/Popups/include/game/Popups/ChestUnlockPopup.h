#pragma once

#include "game/Popups/ChestUnlockScreenData.h"
#include "game/Popups/DataPopup.h"

namespace Scripts::Runtime::Screens::Popups
{
    // Offers to finish a chest slot's unlock now, for gems or a rewarded ad.
    class ChestUnlockPopup : public DataPopup<ChestUnlockPopup, ChestUnlockScreenData>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
