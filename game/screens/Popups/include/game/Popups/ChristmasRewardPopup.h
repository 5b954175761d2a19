#pragma once

#include "game/Popups/HolidayRewardPopup.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The Christmas gift's picture before its chest opens.
    class ChristmasRewardPopup : public HolidayRewardPopup<ChristmasRewardPopup>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
