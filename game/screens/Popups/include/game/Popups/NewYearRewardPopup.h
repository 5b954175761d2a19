#pragma once

#include "game/Popups/HolidayRewardPopup.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The New Year gift's picture before its chest opens.
    class NewYearRewardPopup : public HolidayRewardPopup<NewYearRewardPopup>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
