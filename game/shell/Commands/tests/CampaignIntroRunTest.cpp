// The hub's campaign intro run by the command service over the shipped list and
// step records, on a hub whose bar has a map tab, for a player updated from an
// old version with Rudoridad unlocked.

#include "game/Commands/CommandService.h"

#include "FakeCommandServiceHost.h"
#include "ListServices.h"
#include "StepJournal.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/FillerChest.h"
#include "game/BattleHub/Navigation/NavigationItem.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BattleHub/PlayerPanel.h"
#include "game/Campaing/CampaingState.h"
#include "game/ChestSlots/ChestSlotPrefabPanel.h"
#include "game/Commands/TutorialCommands/NewCampaingIntro_GoToMapTutorialCommand.h"
#include "game/Commands/TutorialCommands/NewCampaingIntro_InMapTutorialCommand.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreenData.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/ShellTesting/TutorialFrame.h"
#include "game/ShellTesting/TutorialsFixture.h"
#include "game/Utils/NestedComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CampaignIntroRunTesting
{
    using namespace TutorialsTesting;
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Scripts::Runtime::Campaing::CampaingState;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::MapScreen;

    // The bar's map tab; a press calls back.
    class MapTab : public Engine::Behaviour<MapTab, Scripts::Runtime::UI::Navigation::NavigationItem>
    {
    public:
        // Names the screen this tab stands for, which is how the tab can be matched with the map
        // screen without knowing its place in the bar.
        const Engine::TypeInfo& GetScreenType() const override { return Engine::TypeInfo::Of<MapScreen>(); }
        std::function<void()> Pressed;

    protected:
        void OnShowScreen() override
        {
            // Stays empty until the test sets it, and calling an empty std::function throws, hence
            // the check.
            if (Pressed)
                Pressed();
        }
    };

    Engine::SceneObject* BuildHub()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CampaignHub");
        Scripts::Runtime::Screens::Stretch(root);
        auto* hub = root->AddComponent<BattleScreen>();
        hub->m_IsTransparentScreen = true;
        Engine::SceneObject* bar = Engine::SceneObject::Create("Bar", root);
        Scripts::Runtime::Screens::Stretch(bar, {0, 0}, {1, 0.1f});
        auto* panel = bar->AddComponent<Scripts::Runtime::UI::Navigation::NavigationPanel>();
        Engine::SceneObject* tabObject = Engine::SceneObject::Create("MapTab", bar);
        Scripts::Runtime::Screens::Stretch(tabObject, {0.6f, 0}, {0.8f, 1});
        tabObject->AddComponent<Engine::UI::Image>();
        auto* tab = tabObject->AddComponent<MapTab>();
        // The button sits on the tab's own object, so the area that is framed and the one that is
        // pressed are the same.
        tab->m_Button = tabObject->AddComponent<Engine::UI::Button>();
        // The tab is the bar's only navigator, which lets the test fetch it with front().
        panel->Navigators.emplace_back(tab);
        hub->NavigationPanel = panel;
        return root;
    }

    Json ShippedSettings()
    {
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
        return Json::parse(file);
    }

    // Made before the tutorials' fixture, whose settings then stand.
    struct CommandHost
    {
        CommandsTesting::FakeCommandServiceHost host;
        CommandsTesting::ListServices services;
    };

    // Bases are built from left to right, so this order is what puts CommandHost before the
    // fixture. On the way out the fixture goes first.
    class CampaignIntroRunTest : protected CommandHost, public TutorialsFixture
    {
    protected:
        CampaignIntroRunTest() : TutorialsFixture(ShippedSettings(), {{"Maps", CommandsTesting::CampaignMaps()}})
        {
            // Messages and the map screen's showed state are shared by the whole process, so both
            // are reset here and again in the destructor to keep one test from reaching the next.
            Korvel::Framework::Core::Messages::Reset();
            MapScreen::ResetOnShowed();
            stack.RegisterTemplate<BattleScreen>("test/CampaignHub", &BuildHub);
            stack.RegisterPlain<MapScreen>("Map");
            // The fixture's own service is registered on the next line in the role of the list's
            // faked tutorials, which are named here. Completion is therefore recorded in
            // `service`, where the test reads it.
            services.RegisterIn(host.DependencyManager(), &services.Tutorials);
            host.DependencyManager().Register(Descriptor(&service));
            services.Screens.Holder = stack.holder;
            // One campaign in each state; the second is the unlocked one the intro is about, and
            // OpenMainMap opens a map with that same number.
            services.Campaigns.All = {
                {1, CampaingState::Completed}, {2, CampaingState::Unlocked}, {3, CampaingState::Locked}};
            services.Versions.Data = {251, 500, true};
            // Above arena 4, which together with the version data makes the player meet both of
            // the list's rows for the intro.
            services.Progress.State.ArenaProgres.MaxArenaReached = 5;
            // Set before Initialize, so nothing the service reports from its start on is missed.
            commands.SetEventJournal(&journal);
            commands.Initialize(host);
        }
        ~CampaignIntroRunTest() override
        {
            // Shut down while the journal still exists: it is declared after the service and would
            // be destroyed before it.
            commands.DeInitialize();
            services.Maps.Current = nullptr;
            MapScreen::ResetOnShowed();
            Korvel::Framework::Core::Messages::Reset();
        }

        template <typename T> T* Registered() const
        {
            // Gives the first match only. That is enough for the map intro, but the hub intro is
            // registered twice, so the test searches for the running one itself.
            for (const auto& command : commands.Processor()->AllCommands())
                if (auto* typed = dynamic_cast<T*>(command.get()))
                    return typed;
            return nullptr;
        }

        size_t Count(const std::string& step) const
        {
            // Compares whole entries, so the verb in front of the name matters: "plan", "run",
            // "fail" and "dispose" are counted apart.
            return static_cast<size_t>(std::count(journal.Steps.begin(), journal.Steps.end(), step));
        }

        // What the tab opens: a map of the main campaign.
        void OpenMainMap()
        {
            auto* maps = dynamic_cast<Scripts::Runtime::Settings::MapsSettingsFolder*>(
                Scripts::Runtime::Settings::SettingsManager::MapsSettings());
            Scripts::Runtime::Map::MapState state;
            ASSERT_TRUE(maps != nullptr && maps->TryGetMap(2, state.Definition));
            // The current map is set before the screen is shown, so whatever reacts to the map
            // screen already finds it.
            services.Maps.Current = std::make_unique<Scripts::Runtime::Map::MapInstance>(state);
            Scripts::Runtime::Screens::MapScreenData data;
            data.MapSetup.Map = state.Definition;
            stack.holder->Show(MapScreen::ID, std::move(data), true);
        }

        Scripts::Runtime::Commands::CommandService commands;
        CommandsTesting::StepJournal journal;
    };

    TEST_F(CampaignIntroRunTest, BothHubRowsQueueTheIntroRunsOnceAndTheMapTabIsPressedOnlyOnceItHasFinished)
    {
        // Both rows carry this one name, so the counts below are totals over the two and cannot
        // tell which of them ran.
        const std::string toMap = "NewCampaingIntro_GoToMap Tutorial_P99";
        auto* inMap = Registered<NewCampaingIntro_InMapTutorialCommand>();
        ASSERT_NE(inMap, nullptr);
        ShowOnTop(BattleScreen::ID);
        auto* hub = stack.holder->GetOnStack<BattleScreen>(true);
        auto* tab = dynamic_cast<MapTab*>(hub->NavigationPanel->Navigators.front().Get());
        ASSERT_NE(tab, nullptr);
        // Holds one entry for each press, so a single comparison later checks both the number of
        // presses and the state at each.
        std::vector<bool> doneAtPress;
        tab->Pressed = [&]
        {
            // Both parts are needed: the record shows that the tutorial is completed, the
            // processor that the command no longer blocks others. The map must not open before
            // that.
            const auto* record = service.GetTutorialData(NewCampaingIntro_GoToMapTutorialCommand::ID);
            doneAtPress.push_back(record != nullptr && record->Completed &&
                                  !commands.Processor()->IsSomethingBlockingRunning());
            OpenMainMap();
        };

        // Stands in for the hub's entry, and comes after the tab's callback is set so that no
        // press can be missed.
        commands.OnScreenChange(nullptr, &Engine::TypeInfo::Of<BattleScreen>());
        EXPECT_EQ(Count("plan " + toMap), 2u) << "an old player above arena 4 meets both rows";
        ASSERT_EQ(Count("run " + toMap), 1u);
        NewCampaingIntro_GoToMapTutorialCommand* running = nullptr;
        // Both rows match the type, but only the one being played has a running tutorial.
        for (const auto& command : commands.Processor()->AllCommands())
            if (auto* intro = dynamic_cast<NewCampaingIntro_GoToMapTutorialCommand*>(command.get()))
                if (intro->RunningTutorial() != nullptr)
                    running = intro;
        ASSERT_NE(running, nullptr);
        auto* run = running->RunningTutorial();
        ASSERT_TRUE(runtime.RunUntil([&] { return Scripts::Testing::FrameCentre(run).has_value(); }));
        // Corners 0 and 2 lie opposite each other, so their mean is the tab's centre. It is
        // converted to screen points because the frame's centre is given in those.
        const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(tab->Owner()->GetTransform())->GetWorldCorners();
        const Engine::Vector2 centre = Engine::UI::LayoutRect::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        const Engine::Vector2 framed = *Scripts::Testing::FrameCentre(run);
        // The two offsets are added: 1.5 across and 1 up make 2.5 and fail, although each is below
        // 2.
        EXPECT_LT(std::abs(framed.x - centre.x) + std::abs(framed.y - centre.y), 2.0f) << "the map tab is framed";
        EXPECT_FALSE(inMap->CanExecute()) << "the map intro waits for the hub intro and the map";

        // Given to the overlay directly and not as a tap on the tab, so the press that follows is
        // the tutorial's doing.
        run->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        ASSERT_TRUE(runtime.RunUntil([&] { return !doneAtPress.empty(); }));
        // Equal only to a list with one true entry: a second press or an early one would both
        // fail.
        EXPECT_EQ(doneAtPress, std::vector<bool>{true}) << "pressed once, after the command finished";
        ASSERT_TRUE(runtime.RunUntil([&] { return stack.holder->GetOnStack<MapScreen>(true) != nullptr; }));
        EXPECT_EQ(Count("run " + toMap), 1u) << "the other row is not played";
        EXPECT_EQ(Count("fail " + toMap), 0u);
        // The same question was answered with no before the click; since then the hub intro has
        // completed and a map has become current.
        EXPECT_TRUE(inMap->CanExecute()) << "on a map of the main campaign the map intro may come";

        // At the next entry to the hub the other row goes unplayed.
        commands.OnScreenChange(nullptr, &Engine::TypeInfo::Of<BattleScreen>());
        // The remaining row is dropped at this entry rather than played, so the count of runs
        // stays at 1 over both visits to the hub.
        EXPECT_EQ(Count("dispose " + toMap), 1u);
        EXPECT_EQ(Count("run " + toMap), 1u);
    }
} // namespace CampaignIntroRunTesting
