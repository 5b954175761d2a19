#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens::Popups
{
    // Asks the player to rate the app or to be asked later.
    class RateUsPopup : public Korvel::Framework::Screens::ScreenView<RateUsPopup>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
