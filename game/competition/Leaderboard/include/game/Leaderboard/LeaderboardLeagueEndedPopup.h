/*
 * Declares the league result screen, whose data arrives through OnSetupBeforeShow and whose public
 * links name the reward table and the widgets to fill. Data and Rewards return references to the
 * popup's own members, so a caller that needs them beyond the popup's life must copy them.
 * Initialize receives the game context, while DeInitialize has nothing to release.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Leaderboard/ArenaLeadearboardRewardsConfig.h"
#include "game/Leaderboard/LeaderboarRewardsPanel.h"
#include "game/Leaderboard/LeaderboardLeagueEndedScreenData.h"

#include <vector>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The result of a finished league: the player's place and its rewards, granted as it is set
    // up; leaving by the claim button or the back key lets them fly once.
    class LeaderboardLeagueEndedPopup
        : public Korvel::Framework::Screens::ScreenView<LeaderboardLeagueEndedPopup, LeaderboardLeagueEndedScreenData>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(LeaderboardLeagueEndedPopup, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/LeaderboardLeagueEndedPopup";
        static void RegisterTemplate();

        // The table is looked up by arena rank: a rank without its own entry gets the last entry,
        // and an empty table gives null.
        Engine::AssetLink<Leaderboard::ArenaLeadearboardRewardsConfig> LeaderboardRewards;
        Engine::ObjectRef<Leaderboard::LeaderboarRewardsPanel> RewardsPanel;
        Engine::ObjectRef<Engine::UI::Text> RankText;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        const LeaderboardLeagueEndedScreenData& Data() const { return m_Data; }
        const std::vector<Korvel::Framework::Currencies::CurrencyChange>& Rewards() const { return m_Rewards; }
        // The claim button.
        void Claim();
        bool OnCanHideScreen(bool isTopScreen) override;

    protected:
        Engine::Task<> OnSetupBeforeShow(LeaderboardLeagueEndedScreenData data) override;

    private:
        void Fly();

        // Both ranks are 0 until a setup delivers real data.
        LeaderboardLeagueEndedScreenData m_Data;
        std::vector<Korvel::Framework::Currencies::CurrencyChange> m_Rewards;
        // Not owned: a plain pointer that starts as null.
        Scripts::Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        // Starts false; one flag covers both ways out, which is what limits the flight to a single
        // time.
        bool m_Claimed = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
