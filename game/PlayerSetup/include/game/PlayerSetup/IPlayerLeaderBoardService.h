#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <string>

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::PlayerSetup
{
    // What the game asks of the leaderboards: a name to give a generated opponent, the league's timer.
    class IPlayerLeaderBoardService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerLeaderBoardService, Korvel::Framework::Core::IService);

        // The user name of a random entry of the local league; a generated name without one.
        virtual std::string GetRandomOpponentName() = 0;
        // The timer that ends the running league; null when none runs.
        virtual Timers::ITimer* LeaderBoardTimer() const = 0;
    };
} // namespace Scripts::Runtime::PlayerSetup
