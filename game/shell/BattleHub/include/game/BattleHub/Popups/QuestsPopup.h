/*
 * Puts three quest panels behind three tab buttons, with one click handler per tab and a shared
 * SelectTab that takes the panel to bring up. Setup before the show is a task, and OnUpdate then
 * receives the time and whether the popup is on top. A claim comes back from a panel through
 * GoalClaim, which has the reward, progress, competition and configuration services in the popup's
 * fields to draw on.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Quests/QuestSystemPanel.h"

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Runtime::Quests
{
    class IZelvanQuestSystemService;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The daily, weekly and monthly quests in three tabs. A claimed quest's reward is rolled here
    // and announced; the command service grants it and shows it.
    class QuestsPopup : public Korvel::Framework::Screens::ScreenView<QuestsPopup>,
                        public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(QuestsPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/QuestsPopup";

        Engine::ObjectRef<Quests::QuestSystemPanel> DailyQuests;
        Engine::ObjectRef<Quests::QuestSystemPanel> WeeklyQuests;
        Engine::ObjectRef<Quests::QuestSystemPanel> MonthlyQuests;
        Engine::ObjectRef<Engine::UI::Button> DailyQuestsTab;
        Engine::ObjectRef<Engine::UI::Button> WeeklyQuestsTab;
        Engine::ObjectRef<Engine::UI::Button> MonthlyQuestsTab;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnUpdate(float time, bool isTopScreen) override;

        void DailyClick();
        void WeeklyClick();
        void MonthlyClick();
        // Bound to the close control.
        void Close() { CloseScreen(); }

        // A panel's claim, once its quest set has taken it.
        void GoalClaim(const void* sender, Quests::QuestValue& goal);

    protected:
        // Returns a task, so the setup may suspend before it finishes.
        Engine::Task<> OnSetupBeforeShow() override;

    private:
        void StartTabs();
        // Takes one of the three designer panels, which lets the click handlers share a single
        // switch.
        void SelectTab(const Engine::ObjectRef<Quests::QuestSystemPanel>& panel);
        // One routine serves both directions, so a tab added to it is covered for binding and
        // unbinding alike.
        void BindTabs(bool bind);
        bool ServiceActive() const;

        // Qualified with Runtime because a Rewards namespace also exists under Screens, and a bare
        // Rewards here could resolve to that one. The popup owns none of these services, and each
        // pointer is null until it is assigned.
        Runtime::Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Arena::IBattleProgressService* m_PlayerProgress = nullptr;
        Competitions::ICompetitionsService* m_CompetitionsService = nullptr;
        Quests::IZelvanQuestSystemService* m_QuestSystemsService = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
        // Belongs to the instance, so each newly built popup begins with its tabs not started.
        bool m_TabsStarted = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
