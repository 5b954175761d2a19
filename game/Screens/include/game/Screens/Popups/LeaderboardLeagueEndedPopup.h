/*
 * Keeps its own copy of the league result given at setup and exposes it through Data().
 */
#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"
#include "game/Screens/Popups/LeaderboardLeagueEndedScreenData.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The result of a finished league and its reward.
    class LeaderboardLeagueEndedPopup
        : public Korvel::Framework::Screens::ScreenView<LeaderboardLeagueEndedPopup, LeaderboardLeagueEndedScreenData>
    {
    public:
        const LeaderboardLeagueEndedScreenData& Data() const { return m_Data; }

    protected:
        Engine::Task<> OnSetupBeforeShow(LeaderboardLeagueEndedScreenData data) override
        {
            // Setting the popup up again overwrites the earlier result, and a reference obtained
            // from Data() then shows the new values.
            m_Data = data;
            co_return;
        }

    private:
        LeaderboardLeagueEndedScreenData m_Data;
    };
} // namespace Scripts::Runtime::Screens::Popups
