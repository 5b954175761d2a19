#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens
{
    // The arena information popup. So far only its class exists; the show fails until its template is
    // registered.
    class ArenaInfoPopup : public Korvel::Framework::Screens::ScreenView<ArenaInfoPopup>
    {
    };
} // namespace Scripts::Runtime::Screens
