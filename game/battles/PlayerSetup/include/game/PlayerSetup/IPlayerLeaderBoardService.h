#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::Leaderboard
{
    class PlayerLeaderboard;
}

namespace Scripts::Runtime::PlayerSetup
{
    // The local league as the rest of the game sees it: its board and timer, a name to give a
    // generated opponent.
    class IPlayerLeaderBoardService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerLeaderBoardService, Korvel::Framework::Core::IService);

        // The current board; null while the league is idle.
        virtual Leaderboard::PlayerLeaderboard* LeaderBoard() const = 0;
        // The timer that ends the running league; null when none runs.
        virtual std::shared_ptr<Timers::ITimer> LeaderBoardTimer() const = 0;
        // The user name of a random bot of the board; one from the name pool without a board.
        virtual std::string GetRandomOpponentName() = 0;
        // Replaces the board with a new one around the player.
        virtual void RegenerateLeaderBoard() = 0;
    };
} // namespace Scripts::Runtime::PlayerSetup
