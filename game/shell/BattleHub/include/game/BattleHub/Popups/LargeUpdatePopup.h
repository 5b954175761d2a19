#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The large-update notice. So far only its class exists; the show fails until its template is
    // registered.
    class LargeUpdatePopup : public Korvel::Framework::Screens::ScreenView<LargeUpdatePopup>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
