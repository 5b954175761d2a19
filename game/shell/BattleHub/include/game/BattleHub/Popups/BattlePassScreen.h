#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Quests/QuestSystemPanel.h"

namespace Scripts::Runtime::Quests
{
    class IBattlePassQuestSystemService;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The battle pass's rewards tab; it has no rewards to show yet.
    class BattlePassRewardsPanel : public Engine::Behaviour<BattlePassRewardsPanel>,
                                   public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(BattlePassRewardsPanel, Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::UI::ScrollView> m_Scroller;

        void Initialize(Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
    };

    // The battle pass: its rewards and its daily, weekly and season quests, one tab at a time. It
    // opens on the rewards.
    class BattlePassScreen : public Korvel::Framework::Screens::ScreenView<BattlePassScreen>,
                             public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(BattlePassScreen, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/BattlePassScreen";

        Engine::ObjectRef<BattlePassRewardsPanel> m_RewardsPanel;
        Engine::ObjectRef<Quests::QuestSystemPanel> m_DailyGoalPanel;
        Engine::ObjectRef<Quests::QuestSystemPanel> m_WeeklyGoalPanel;
        // The season quests.
        Engine::ObjectRef<Quests::QuestSystemPanel> m_MonthlyGoalPanel;
        Engine::ObjectRef<Engine::UI::Button> m_RewardsTab;
        Engine::ObjectRef<Engine::UI::Button> m_DailyGoalsTab;
        Engine::ObjectRef<Engine::UI::Button> m_WeeklyGoalsTab;
        Engine::ObjectRef<Engine::UI::Button> m_MonthlyGoalsTab;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() { RewardsClick(); }

        void RewardsClick();
        void DailyClick();
        void WeeklyClick();
        void SeasonClick();
        // Bound to the close control.
        void Close() { CloseScreen(); }

    protected:
        void Start() override { OnStart(); }

    private:
        void ShowOnly(const Engine::Component* shown);
        void BindTabs(bool bind);
        void GoalClaim(const void* sender, Quests::QuestValue& goal);

        Quests::IBattlePassQuestSystemService* m_BattlePassSystemsService = nullptr;
        Quests::IZelvanQuestSystem* m_DailyGoals = nullptr;
        Quests::IZelvanQuestSystem* m_WeeklyGoals = nullptr;
        Quests::IZelvanQuestSystem* m_MonthlyGoals = nullptr;
    };

    // The seasons hub: buttons to the battle pass, the seasons market and the seasons calendar.
    class SeasonsScreen : public Korvel::Framework::Screens::ScreenView<SeasonsScreen>,
                          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SeasonsScreen, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/SeasonsScreen";

        Engine::ObjectRef<Engine::UI::Button> m_BattlePassButton;
        Engine::ObjectRef<Engine::UI::Button> m_MarketButton;
        Engine::ObjectRef<Engine::UI::Button> m_CalendarButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void OnBattlePassButtonClicked();
        void OnMarketButtonClicked();
        void OnCalendarButtonClicked();
        // Bound to the close control.
        void Close() { CloseScreen(); }

    private:
        void BindButtons(bool bind);
    };

    // The seasons market; nothing is sold in it yet.
    class SeasonsMarketScreen : public Korvel::Framework::Screens::ScreenView<SeasonsMarketScreen>,
                                public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SeasonsMarketScreen, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/SeasonsMarketScreen";

        void Initialize(Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        // Bound to the close control.
        void Close() { CloseScreen(); }
    };

    // The seasons calendar; it has no seasons to list yet.
    class SeasonsCalendarScreen : public Korvel::Framework::Screens::ScreenView<SeasonsCalendarScreen>,
                                  public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SeasonsCalendarScreen, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/SeasonsCalendarScreen";

        void Initialize(Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        // Bound to the close control.
        void Close() { CloseScreen(); }
    };

    // The built-in templates of the four screens.
    Engine::SceneObject* BuildBattlePassScreen();
    Engine::SceneObject* BuildSeasonsScreen();
    Engine::SceneObject* BuildSeasonsMarketScreen();
    Engine::SceneObject* BuildSeasonsCalendarScreen();
    void RegisterSeasonTemplates();
} // namespace Scripts::Runtime::Screens::Popups
