#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Competitions/CompetitionFinishedScreenData.h"
#include "game/Leaderboard/LeaderboarRewardsPanel.h"

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The player's rank in the finished competition and what it earned. The rewards are handed
    // over when it shows; it stays until the claim button, which only lets them fly.
    class CompetitionFinishedPopup
        : public Korvel::Framework::Screens::ScreenView<CompetitionFinishedPopup,
                                                        Competitions::CompetitionFinishedScreenData>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CompetitionFinishedPopup, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CompetitionFinishedPopup";
        static void RegisterTemplate();

        Engine::ObjectRef<Leaderboard::LeaderboarRewardsPanel> RewardsPanel;
        Engine::ObjectRef<Engine::UI::Text> RankText;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        const Competitions::CompetitionFinishedScreenData& Data() const { return m_Data; }
        // The claim button.
        void Claim();
        bool OnCanHideScreen(bool isTopScreen) override;

    protected:
        Engine::Task<> OnSetupBeforeShow(Competitions::CompetitionFinishedScreenData data) override;
        void OnShow(bool isOnTop) override;

    private:
        Competitions::CompetitionFinishedScreenData m_Data;
        Competitions::ICompetitionsService* m_CompetitionService = nullptr;
        bool m_Claimed = false;
        // Showing again after a covering screen must not hand the rewards over twice.
        bool m_Handed = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
