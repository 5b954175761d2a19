#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The large notice of an app update, closed by its continue button.
    class LargeUpdatePopup : public Korvel::Framework::Screens::ScreenView<LargeUpdatePopup>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
