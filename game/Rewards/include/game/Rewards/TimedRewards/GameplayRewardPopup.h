#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The play-time reward popup. So far only its class exists; the show fails until its
    // template is registered.
    class GameplayRewardPopup : public Korvel::Framework::Screens::ScreenView<GameplayRewardPopup>
    {
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
