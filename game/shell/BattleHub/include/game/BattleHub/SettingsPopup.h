#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens
{
    // The player's settings popup. So far only its class exists; the show fails until its template is
    // registered.
    class SettingsPopup : public Korvel::Framework::Screens::ScreenView<SettingsPopup>
    {
    };
} // namespace Scripts::Runtime::Screens
