#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Competitions
{
    // The competitions screen. So far only its class exists: the navigation bar's competitions
    // tab opens it, and the show fails until its template is registered.
    class CompetitionsScreen : public Korvel::Framework::Screens::ScreenView<CompetitionsScreen>
    {
    };
} // namespace Scripts::Runtime::Competitions
