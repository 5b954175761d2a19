#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The daily-login reward popup. So far only its class exists; the show fails until its
    // template is registered.
    class DailyRewardPopup : public Korvel::Framework::Screens::ScreenView<DailyRewardPopup>
    {
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
