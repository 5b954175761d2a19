/*
 * Provides the season popups: a battle pass screen with four tabs, a seasons menu that leads to
 * it, and two screens holding just a caption and a close button. In the run-time part, Initialize
 * connects buttons and quest panels and DeInitialize takes the same handlers off again. The Build
 * functions create the scene templates in code and fill the member references that the run-time
 * part reads. RegisterSeasonTemplates ties each builder to its screen's address.
 */
#include "game/BattleHub/Popups/BattlePassScreen.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BattleHub/Popups/QuestsPopupTemplate.h"
#include "game/Quests/ZelvanQuestSystemService.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        using Logging = Korvel::Framework::Logging::LoggingConfiguration;
        using ClaimHandler = Engine::Event<const void*, Quests::QuestValue&>::Handler;

        const Engine::Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        const Engine::Color Gold{1, 0.85f, 0.3f, 1};

        // One helper for both directions keeps connecting and releasing in step. RemoveListener is
        // given a freshly built delegate, so that has to match the added one by object and method.
        // A missing button is skipped.
        void Bind(Engine::UI::Button* button, const Engine::Delegate<void()>& handler, bool bind)
        {
            if (button == nullptr)
                return;
            if (bind)
                button->onClick.AddListener(handler);
            else
                button->onClick.RemoveListener(handler);
        }

        // The screen is picked by its static ID at compile time; without a holder the call does
        // nothing.
        template <typename Screen> void ShowOnTop(Korvel::Framework::Screens::IScreenHolder* holder)
        {
            if (holder != nullptr)
                holder->Show(Screen::ID, true);
        }
    } // namespace

    void BattlePassScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_BattlePassSystemsService = context.ServiceLocator().Get<Quests::IBattlePassQuestSystemService>();
        // Without the service the panels are not initialised and get no claim handler, but the
        // tabs below are still connected and can switch panels.
        if (m_BattlePassSystemsService != nullptr)
        {
            // These point at the service's own quest sets, so they are usable only as long as the
            // service keeps those sets.
            m_DailyGoals = &m_BattlePassSystemsService->DailyQuests();
            m_WeeklyGoals = &m_BattlePassSystemsService->WeeklyQuests();
            // The season set goes into the members named monthly, so the Season tab and
            // m_MonthlyGoalPanel show season quests.
            m_MonthlyGoals = &m_BattlePassSystemsService->SeasonQuests();
            const std::pair<Quests::QuestSystemPanel*, Quests::IZelvanQuestSystem*> panels[] = {
                {m_DailyGoalPanel.Get(), m_DailyGoals},
                {m_WeeklyGoalPanel.Get(), m_WeeklyGoals},
                {m_MonthlyGoalPanel.Get(), m_MonthlyGoals}};
            for (const auto& [panel, system] : panels)
                if (panel != nullptr)
                {
                    panel->Initialize(context, *system);
                    panel->OnGoalClaim.Add(ClaimHandler(this, &BattlePassScreen::GoalClaim));
                }
        }
        BindTabs(true);
    }

    void BattlePassScreen::DeInitialize()
    {
        for (Quests::QuestSystemPanel* panel :
             {m_DailyGoalPanel.Get(), m_WeeklyGoalPanel.Get(), m_MonthlyGoalPanel.Get()})
            if (panel != nullptr)
            {
                panel->DeInitialize();
                // Names the same object and method as the Add in Initialize, so the panel stops
                // calling this screen.
                panel->OnGoalClaim.Remove(ClaimHandler(this, &BattlePassScreen::GoalClaim));
            }
        BindTabs(false);
    }

    // Initialize and DeInitialize both come through here, so a tab added to this list is connected
    // and released together.
    void BattlePassScreen::BindTabs(bool bind)
    {
        Bind(m_RewardsTab.Get(), {this, &BattlePassScreen::RewardsClick}, bind);
        Bind(m_DailyGoalsTab.Get(), {this, &BattlePassScreen::DailyClick}, bind);
        Bind(m_WeeklyGoalsTab.Get(), {this, &BattlePassScreen::WeeklyClick}, bind);
        Bind(m_MonthlyGoalsTab.Get(), {this, &BattlePassScreen::SeasonClick}, bind);
    }

    // The claim is the panel's; the battle pass has no reward of its own to add yet.
    void BattlePassScreen::GoalClaim(const void*, Quests::QuestValue&) {}

    // Shows one panel and hides the others by comparing pointers. Given the weekly panel, weekly
    // gets true while rewards, daily and season get false. A null argument matches none, since
    // null panels are skipped, so pressing the tab of a missing panel hides all the rest.
    void BattlePassScreen::ShowOnly(const Engine::Component* shown)
    {
        const Engine::Component* panels[] = {m_RewardsPanel.Get(), m_DailyGoalPanel.Get(), m_WeeklyGoalPanel.Get(),
                                             m_MonthlyGoalPanel.Get()};
        for (const Engine::Component* panel : panels)
            if (panel != nullptr)
                panel->Owner()->SetActive(panel == shown);
    }

    void BattlePassScreen::RewardsClick()
    {
        ShowOnly(m_RewardsPanel.Get());
    }

    void BattlePassScreen::DailyClick()
    {
        ShowOnly(m_DailyGoalPanel.Get());
    }

    void BattlePassScreen::WeeklyClick()
    {
        ShowOnly(m_WeeklyGoalPanel.Get());
    }

    void BattlePassScreen::SeasonClick()
    {
        ShowOnly(m_MonthlyGoalPanel.Get());
    }

    void SeasonsScreen::Initialize(Boothstrap::IZelvanGameContext&)
    {
        Logging::GetLogger<SeasonsScreen>().Error("Initializing SeasonsScreen");
        BindButtons(true);
    }

    void SeasonsScreen::DeInitialize()
    {
        BindButtons(false);
    }

    void SeasonsScreen::BindButtons(bool bind)
    {
        Bind(m_BattlePassButton.Get(), {this, &SeasonsScreen::OnBattlePassButtonClicked}, bind);
        Bind(m_MarketButton.Get(), {this, &SeasonsScreen::OnMarketButtonClicked}, bind);
        Bind(m_CalendarButton.Get(), {this, &SeasonsScreen::OnCalendarButtonClicked}, bind);
    }

    void SeasonsScreen::OnBattlePassButtonClicked()
    {
        Logging::GetLogger<SeasonsScreen>().Error("clicked bp");
        // The holder is fetched at the moment of the click and is not stored by this screen.
        ShowOnTop<BattlePassScreen>(GetScreenHolder());
    }

    void SeasonsScreen::OnMarketButtonClicked()
    {
        Logging::GetLogger<SeasonsScreen>().Error("clicked market");
        ShowOnTop<SeasonsMarketScreen>(GetScreenHolder());
    }

    void SeasonsScreen::OnCalendarButtonClicked()
    {
        Logging::GetLogger<SeasonsScreen>().Error("clicked c");
        ShowOnTop<SeasonsCalendarScreen>(GetScreenHolder());
    }

    // Works from the outside in: root, screen component, panel, then tabs and contents as children
    // of the panel. The references set here are the ones the run-time code reads. One left unset
    // would make its tab or panel drop out without an error, because that code skips nulls.
    Engine::SceneObject* BuildBattlePassScreen()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("BattlePassScreen");
        auto* screen = AddPopupOverCanvas<BattlePassScreen>(root);
        Engine::UI::Image* panel = TemplateBox(root, "Panel", {0.05f, 0.12f}, {0.95f, 0.88f}, PanelColor);
        TemplateLabel(panel->Owner(), "Caption", "Battle Pass", 36, {0, 0.92f}, {1, 0.99f})->SetColor(Gold);
        // Four tabs share the row, so their captions are a size smaller than the quests popup's.
        constexpr int TabFont = 20;
        // The tabs run from 0.03 to 0.97 across the panel with gaps of 0.01, so a fifth would mean
        // narrowing all four.
        screen->m_RewardsTab = TemplateButton(panel->Owner(), "RewardsTab", "Rewards", {0.03f, 0.82f}, {0.26f, 0.9f},
                                              TemplateButtonColor, TabFont);
        screen->m_DailyGoalsTab = TemplateButton(panel->Owner(), "DailyTab", "Daily", {0.27f, 0.82f}, {0.5f, 0.9f},
                                                 TemplateButtonColor, TabFont);
        screen->m_WeeklyGoalsTab = TemplateButton(panel->Owner(), "WeeklyTab", "Weekly", {0.51f, 0.82f}, {0.74f, 0.9f},
                                                  TemplateButtonColor, TabFont);
        screen->m_MonthlyGoalsTab = TemplateButton(panel->Owner(), "SeasonTab", "Season", {0.75f, 0.82f}, {0.97f, 0.9f},
                                                   TemplateButtonColor, TabFont);

        Engine::SceneObject* rewards = Engine::SceneObject::Create("RewardsPanel", panel->Owner());
        // BuildQuestsTab uses the same rectangle, so the four contents lie on top of each other,
        // between Close, which ends at 0.1, and the tabs, which start at 0.82. Two active at once
        // would overlap.
        Stretch(rewards, {0.04f, 0.14f}, {0.96f, 0.8f});
        auto* rewardsPanel = rewards->AddComponent<BattlePassRewardsPanel>();
        rewardsPanel->m_Scroller = TemplateScroller(rewards, "Scroller", {0, 0}, {1, 1}).Scroll;
        screen->m_RewardsPanel = rewardsPanel;
        screen->m_DailyGoalPanel = BuildQuestsTab(panel->Owner(), "DailyGoals");
        screen->m_WeeklyGoalPanel = BuildQuestsTab(panel->Owner(), "WeeklyGoals");
        screen->m_MonthlyGoalPanel = BuildQuestsTab(panel->Owner(), "SeasonGoals");
        // Rewards is left active and so is the content first seen. The panels need no null check,
        // as they were created just above.
        for (auto* hidden :
             {screen->m_DailyGoalPanel.Get(), screen->m_WeeklyGoalPanel.Get(), screen->m_MonthlyGoalPanel.Get()})
            hidden->Owner()->SetActive(false);
        // Close is wired here on the template, while the tabs wait for BindTabs.
        TemplateButton(panel->Owner(), "Close", "Close", {0.3f, 0.02f}, {0.7f, 0.1f})
            ->onClick.Bind(screen, &BattlePassScreen::Close);
        return root;
    }

    Engine::SceneObject* BuildSeasonsScreen()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("SeasonsScreen");
        auto* screen = AddPopupOverCanvas<SeasonsScreen>(root);
        Engine::UI::Image* panel = TemplateBox(root, "Panel", {0.1f, 0.25f}, {0.9f, 0.75f}, PanelColor);
        TemplateLabel(panel->Owner(), "Caption", "Seasons", 36, {0, 0.82f}, {1, 0.97f})->SetColor(Gold);
        // The three buttons are each 0.16 high and sit 0.2 apart. A fourth at the next step would
        // cover 0.02 to 0.18 and overlap Close, which takes 0.02 to 0.11.
        screen->m_BattlePassButton =
            TemplateButton(panel->Owner(), "BattlePass", "Battle Pass", {0.15f, 0.62f}, {0.85f, 0.78f});
        screen->m_MarketButton = TemplateButton(panel->Owner(), "Market", "Market", {0.15f, 0.42f}, {0.85f, 0.58f});
        screen->m_CalendarButton =
            TemplateButton(panel->Owner(), "Calendar", "Calendar", {0.15f, 0.22f}, {0.85f, 0.38f});
        TemplateButton(panel->Owner(), "Close", "Close", {0.3f, 0.02f}, {0.7f, 0.11f})
            ->onClick.Bind(screen, &SeasonsScreen::Close);
        return root;
    }

    namespace
    {
        // An empty screen with its caption and a close button.
        template <typename Screen> Engine::SceneObject* BuildEmptyScreen(const char* name, const char* caption)
        {
            // Screen supplies the component and its Close method and no reference is stored in it,
            // so the screens built this way differ just by type, name and caption.
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
            auto* screen = AddPopupOverCanvas<Screen>(root);
            Engine::UI::Image* panel = TemplateBox(root, "Panel", {0.1f, 0.3f}, {0.9f, 0.7f}, PanelColor);
            TemplateLabel(panel->Owner(), "Caption", caption, 36, {0, 0.78f}, {1, 0.96f})->SetColor(Gold);
            TemplateButton(panel->Owner(), "Close", "Close", {0.3f, 0.06f}, {0.7f, 0.24f})
                ->onClick.Bind(screen, &Screen::Close);
            return root;
        }
    } // namespace

    Engine::SceneObject* BuildSeasonsMarketScreen()
    {
        return BuildEmptyScreen<SeasonsMarketScreen>("SeasonsMarketScreen", "Seasons Market");
    }

    Engine::SceneObject* BuildSeasonsCalendarScreen()
    {
        return BuildEmptyScreen<SeasonsCalendarScreen>("SeasonsCalendarScreen", "Seasons Calendar");
    }

    // Each entry pairs a screen's address with its builder function. A new popup here needs both a
    // builder and an entry, or the registry has nothing under its address.
    void RegisterSeasonTemplates()
    {
        Engine::TemplateRegistry::Register(BattlePassScreen::TemplateAddress, &BuildBattlePassScreen, true);
        Engine::TemplateRegistry::Register(SeasonsScreen::TemplateAddress, &BuildSeasonsScreen, true);
        Engine::TemplateRegistry::Register(SeasonsMarketScreen::TemplateAddress, &BuildSeasonsMarketScreen, true);
        Engine::TemplateRegistry::Register(SeasonsCalendarScreen::TemplateAddress, &BuildSeasonsCalendarScreen, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
