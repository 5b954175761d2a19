/*
 * Gathers the links to one player's statistics labels and name panel in a single behaviour, which
 * one call fills.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/BattleHub/PlayerPanel.h"

#include <cstdint>

namespace Scripts::Runtime::Arena
{
    // A declaration is enough while the state is just passed by reference; code that reads its
    // fields must include the full type.
    struct BattleProgressState;
}

namespace Scripts::Runtime::Screens
{
    // The player's own numbers beside the league board: name and level, trophies, battles and
    // kills.
    class TrophyDetails : public Engine::Behaviour<TrophyDetails>
    {
    public:
        Engine::ObjectRef<PlayerPanel> PlayerUsername;
        Engine::ObjectRef<Engine::UI::Text> ScoreText;
        Engine::ObjectRef<Engine::UI::Text> BattleFought;
        Engine::ObjectRef<Engine::UI::Text> BattleWon;
        Engine::ObjectRef<Engine::UI::Text> BattleLost;
        Engine::ObjectRef<Engine::UI::Text> UnitsKilled;

        void SetDetails(const Player::IPlayerDetails& player, const Arena::BattleProgressState& progress,
                        int32_t unitsKilled);
    };
} // namespace Scripts::Runtime::Screens
