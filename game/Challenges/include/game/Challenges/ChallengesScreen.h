#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Challenges
{
    // The challenges screen. So far only its class exists: the hub's challenges button opens it,
    // and the show fails until its template is registered.
    class ChallengesScreen : public Korvel::Framework::Screens::ScreenView<ChallengesScreen>
    {
    };
} // namespace Scripts::Runtime::Challenges
