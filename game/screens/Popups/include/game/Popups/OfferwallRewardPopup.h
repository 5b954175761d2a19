#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens::Popups
{
    // Hands the player the credits the offer wall has earned.
    class OfferwallRewardPopup : public Korvel::Framework::Screens::ScreenView<OfferwallRewardPopup>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
