/*
 * Keeps a finished league's two ranks from construction until the processor runs the command, then
 * hands them to the league-ended popup. The ShowScreen override replaces the base's version, so
 * the wait for the close is written out here and m_Wait is not consulted.
 */
#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Competitions/LeaderboardFinishedArgs.h"
#include "game/Leaderboard/LeaderboardLeagueEndedPopup.h"

#include <utility>

namespace Scripts::Runtime::Boothstrap::Commands
{
    // The result of a finished league, held until the player closes it.
    class ShowLeagueEndedPopupCommand : public ShowScreenCommand<Screens::Popups::LeaderboardLeagueEndedPopup>
    {
    public:
        ShowLeagueEndedPopupCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                                    Leaderboard::LeaderboardFinishedArgs leaguePosition)
            : ShowScreenCommand(priority, categories, std::move(condition), false, false, true),
              m_LeagueEndedRank(leaguePosition)
        {
        }

        std::string_view TypeName() const override { return "ShowLeagueEndedPopupCommand"; }

    protected:
        Engine::Task<> ShowScreen() override
        {
            Screens::Popups::LeaderboardLeagueEndedScreenData data;
            data.PlayerLeaderboardRank = m_LeagueEndedRank.PlayerRank;
            data.LeaderboardRank = m_LeagueEndedRank.LeaderboardRank;
            // ScreenHolder throws std::logic_error when there is no screen stack, which ends the
            // run before anything is shown.
            auto operation = ScreenHolder().Show(Screens::Popups::LeaderboardLeagueEndedPopup::ID, data, true);
            // Ending at WaitForShow instead would finish the command with the popup still open.
            co_await operation->WaitForHide();
        }

    private:
        Leaderboard::LeaderboardFinishedArgs m_LeagueEndedRank;
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
