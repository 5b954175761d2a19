/*
 * Fills the trophy panel's labels from three sources: the player's details, the battle progress
 * and a kill count passed as a plain number. Each reference is resolved and tested just before
 * use, so a panel with some labels unwired still gets its other numbers.
 */
#include "game/BattleHub/TrophyDetails.h"

#include "game/Arena/BattleProgressState.h"
#include "game/Player/IPlayerDetails.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        void Show(const Engine::ObjectRef<Engine::UI::Text>& text, int32_t value)
        {
            if (Engine::UI::Text* target = text.Get())
                target->SetText(std::to_string(value));
        }
    } // namespace

    void TrophyDetails::SetDetails(const Player::IPlayerDetails& player, const Arena::BattleProgressState& progress,
                                   int32_t unitsKilled)
    {
        if (PlayerPanel* panel = PlayerUsername.Get())
            panel->SetPlayerDetails(player);
        Show(ScoreText, player.Score());
        Show(BattleFought, progress.BattlesFought);
        Show(BattleWon, progress.BattlesWon);
        Show(BattleLost, progress.BattlesLose);
        Show(UnitsKilled, unitsKilled);
    }
} // namespace Scripts::Runtime::Screens
