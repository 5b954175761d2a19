/*
 * Shows the outcome and the turn count of a finished battle. The setup stores the statistics and
 * fills whichever text parts are linked, and Close takes the popup down.
 */
#include "game/Screens/CombatFinishedPopup.h"

#include "game/Combat/GameResult.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    // A missing result counts as no win. Exactly one winning side is needed for a named winner, so
    // two wins give "No winner" just as two losses do.
    std::string CombatFinishedPopup::ResultOf(const Scripts::Runtime::Analytics::BattleStatistics& statistics)
    {
        const bool first = statistics.PlayerOneResult != nullptr && statistics.PlayerOneResult->Win;
        const bool second = statistics.PlayerTwoResult != nullptr && statistics.PlayerTwoResult->Win;
        if (first && !second)
            return "Side 1 wins";
        if (second && !first)
            return "Side 2 wins";
        return "No winner";
    }

    Engine::Task<> CombatFinishedPopup::OnSetupBeforeShow(Scripts::Runtime::Analytics::BattleStatistics statistics)
    {
        m_Statistics = std::move(statistics);
        // Reads m_Statistics and not the parameter, which was emptied by the move above.
        if (Engine::UI::Text* result = ResultText.Get())
            result->SetText(ResultOf(m_Statistics));
        if (Engine::UI::Text* detail = DetailText.Get())
            detail->SetText("Turns: " + std::to_string(m_Statistics.Turns));
        return Engine::Task<>::CompletedTask();
    }

    void CombatFinishedPopup::Close()
    {
        CloseScreen();
    }
} // namespace Scripts::Runtime::Screens
