#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens
{
    // The trophy screen. So far only its class exists: the navigation bar's trophy tab names it,
    // and a show fails until its template is registered.
    class TrophyScreen : public Korvel::Framework::Screens::ScreenView<TrophyScreen>
    {
    };
} // namespace Scripts::Runtime::Screens
