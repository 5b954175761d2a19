#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The quests popup. So far only its class exists; the show fails until its template is
    // registered.
    class QuestsPopup : public Korvel::Framework::Screens::ScreenView<QuestsPopup>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
