// The interval battle, tower and festival panels as the event popup shows them: the days and
// their opponents, the selected day, the paid unlocks of past days, the tower's floors, the
// festival's tiles and the finished event.
#include "EventModesFixture.h"
#include "game/RecordsTesting/GateCondition.h"
#include "game/RecordsTesting/OfferFakes.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "framework/Commands/Conditions/Condition.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Conditions/ConditionDefinition.h"
#include "game/EventModes/IntervalBattleGameMode.h"
#include "game/EventModes/IntervalBattleGameModeDefinition.h"
#include "game/EventModes/TowerBattleGameMode.h"
#include "game/EventModes/TowerBattleGameModeDefinition.h"
#include "game/EventModes/Visuals/EventPanelsContent.h"
#include "game/EventModes/Visuals/IntervalBattlePanels.h"
#include "game/EventModes/Visuals/MultipleEventPanels.h"
#include "game/EventModes/Visuals/OpponentViews.h"
#include "game/EventModes/Visuals/TowerPanels.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/ShopUI/EventShopPanel.h"
#include "game/TimedEvents/DateIntervalEventSchedule.h"
#include "game/TimedEvents/GameModes/EventGameBase.h"
#include "game/TimedEvents/GameModes/MultipleEventGameMode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{
    using namespace EventModesTesting;
    using namespace Scripts::Runtime::TimedEvents;
    using namespace Scripts::Runtime::TimedEvents::GameModes;
    using Engine::DateTime;

    const DateTime EventStart = EventOpening;

    // Runs against an event with id 7, two hours long, for a player at arena 4, with the panel
    // templates registered so that the visuals can be made from their addresses.
    class EventPanelsTest : public BattleEventTest
    {
    protected:
        EventPanelsTest() : BattleEventTest(7, "Event", Engine::TimeSpan::FromHours(2), 4)
        {
            RegisterEventPanelsContent();
        }
        // The registry is static, so templates left in it would reach the next test.
        ~EventPanelsTest() override { Engine::TemplateRegistry::Reset(); }

        // Three days of two battles over two hours; the third day has none.
        IntervalBattleGameMode& BeginIntervals()
        {
            auto definition = std::make_shared<IntervalBattleGameModeDefinition>();
            definition->EventVisualPrefab = Engine::AssetRef(IntervalBattlePanelAddress);
            IntervalBattleSetup tier;
            tier.IntervalsSetup.push_back(IntervalSetup{{Opponent(100), Opponent(110)}, {}});
            tier.IntervalsSetup.push_back(IntervalSetup{{Opponent(200), Opponent(210)}, {}});
            // A day without battles counts as completed from the start, which gives the 1/3 the
            // tests expect.
            tier.IntervalsSetup.push_back(IntervalSetup{{}, {}});
            // One tier over a wide range, so the tests do not turn on the choice of tier.
            definition->ModeSetup.IntervalsSetup.Settings = {IntervalBattleRangeSettings{{0, 100000}, tier}};
            setting->GameDefinition = Engine::AssetLink<GameModeDefinition>(definition);
            // The mode is built from the setting, so the definition has to be in it by now.
            auto game = std::make_unique<IntervalBattleGameMode>(*setting);
            return Begin(std::move(game));
        }

        // Four floors; the third pays a chest.
        TowerBattleGameMode& BeginTower()
        {
            auto definition = std::make_shared<TowerBattleGameModeDefinition>();
            definition->EventMapVisualPrefab = Engine::AssetRef(TowerPanelAddress);
            TowerBattleSetup tower;
            for (int i = 0; i < 4; ++i)
                tower.OponentsSetups.push_back(Opponent(100.0f * static_cast<float>(i + 1)));
            // Rank 3 counts from one and lands on the row with index 2.
            tower.Rewards = {RankReachedRewards{3, chest}};
            definition->ModeSetup.BattleSetup.Settings = {TowerBattleRangeSettings{{0, 100000}, tower}};
            setting->GameDefinition = Engine::AssetLink<GameModeDefinition>(definition);
            auto game = std::make_unique<TowerBattleGameMode>(*setting);
            return Begin(std::move(game));
        }

        // Asks the event's own visual for its panel, as the popup would. Calling it again with the
        // same parent updates the panel that is there; another parent gets a new one. The result
        // is null if the panel is not a TPanel.
        template <typename TPanel> TPanel* Show(Engine::Transform* under = nullptr)
        {
            EventVisualPrefab* panel =
                timedEvent->EventVisual()->UpdateEventVisual(under != nullptr ? under : parent, *timedEvent, nullptr);
            return dynamic_cast<TPanel*>(panel);
        }

        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> chest = Chest("ThirdFloor");
        Engine::Transform* parent = Engine::SceneObject::Create("Parent")->GetTransform();
    };

    // An event shop panel with room for three shops.
    Scripts::UI::ShopScreen::EventShopPanel* ShopUnder(Engine::SceneObject* panel)
    {
        auto* shop =
            Engine::SceneObject::Create("Shop", panel)->AddComponent<Scripts::UI::ShopScreen::EventShopPanel>();
        // With two shops in the setting, the third place shows whether unused places stay
        // inactive.
        shop->EventShopPanelsSetup.resize(3);
        return shop;
    }

    // The row indexes a list raised, in order.
    struct TapLog
    {
        std::vector<int32_t> Taps;
        void Tap(int32_t index) { Taps.push_back(index); }
    };

    // Returns the rows in display order. They belong to the selected day, so they have to be
    // fetched again after the day changes.
    std::vector<UnlockableGeneratedOpponentView*> Rows(IntervalBattleGameModePrefab& panel)
    {
        std::vector<UnlockableGeneratedOpponentView*> rows;
        for (const auto& row : panel.IntervalDetailPanel.Get()->Instances())
            rows.push_back(row.Get());
        return rows;
    }
} // namespace

// Completion asks for a win for each opponent, not just for a list of wins: one win against two
// opponents is not enough. A day without opponents is complete whatever results it holds, even a
// lost one.
TEST(BattleIntervalTest, ADayIsCompletedWhenEachOfItsBattlesIsWon)
{
    struct Case
    {
        std::vector<bool> Won;
        size_t Opponents;
        bool Completed;
    };
    // In order: no battles, one of two lost, both won, a stray loss with no opponents, and a
    // second battle without a result.
    for (const Case& entry : {Case{{}, 0, true}, Case{{true, false}, 2, false}, Case{{true, true}, 2, true},
                              Case{{false}, 0, true}, Case{{true}, 2, false}})
    {
        BattleInterval interval;
        interval.BattlesCompleted = entry.Won;
        interval.Oppoenents.resize(entry.Opponents);
        EXPECT_EQ(interval.Completed(), entry.Completed) << entry.Won.size() << " results, " << entry.Opponents;
    }
}

// The selected day belongs to the panel: it survives a new setup of that panel, while a panel
// under another parent starts on the current day.
TEST_F(EventPanelsTest, TheIntervalPanelShowsTheDaysAndKeepsTheSelectedOneAcrossASetUp)
{
    BeginIntervals();
    auto* panel = Show<IntervalBattleGameModePrefab>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->IntervalPanel.Get()->Instances().size(), 3u);
    // Each tile names its day as the strip's caption names the current one.
    const std::string& caption = panel->IntervalPanel.Get()->CurrenIntervalCaption.Get()->GetText();
    // The check also covers the next line, which cuts off the final 1 and keeps the rest, with its
    // space, as the prefix for the other days, so the test need not know the word itself.
    ASSERT_TRUE(caption.ends_with(" 1")) << caption;
    const std::string day = caption.substr(0, caption.size() - 1);
    std::vector<std::string> names;
    for (const auto& tile : panel->IntervalPanel.Get()->Instances())
        names.push_back(tile.Get()->DayName.Get()->GetText());
    EXPECT_EQ(names, (std::vector<std::string>{day + "1", day + "2", day + "3"}));
    EXPECT_EQ(panel->SelectedDay(), 0) << "a new panel starts on the current day";
    EXPECT_EQ(Rows(*panel).size(), 2u);
    EXPECT_EQ(panel->IntervalCompleted.Get()->GetText(), "1/3") << "the day without battles is complete";

    // Index 2 is the day without battles, so an empty list confirms that the second Show kept the
    // selection and did not go back to day 0.
    panel->IntervalClicked(2);
    EXPECT_EQ(Show<IntervalBattleGameModePrefab>(), panel);
    EXPECT_EQ(panel->SelectedDay(), 2);
    EXPECT_TRUE(Rows(*panel).empty());

    auto* other = Show<IntervalBattleGameModePrefab>(Engine::SceneObject::Create("Other")->GetTransform());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->SelectedDay(), 0);
}

TEST_F(EventPanelsTest, OnlyTheBattlesOfPastDaysOfferAnUnlock)
{
    IntervalBattleGameMode& mode = BeginIntervals();
    // Moves the current day to 1 with no battle won, which is why the rows of both days still
    // report not completed.
    mode.CompleteInterval();
    auto* panel = Show<IntervalBattleGameModePrefab>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SelectedDay(), 1);
    for (int day : {0, 1})
    {
        // Selecting a day replaces the rows, so Rows is called after it.
        panel->SetInterval(day);
        for (UnlockableGeneratedOpponentView* row : Rows(*panel))
        {
            // Day 0 is past and can be unlocked; day 1 is the current day and offers no unlock.
            EXPECT_EQ(row->IsUnlockable(), day < 1) << "day " << day;
            EXPECT_FALSE(row->IsCompleted());
        }
    }
    // A fight takes the selected day and the row, and asks the popup to play.
    CallCounter plays;
    // The loop has left day 1 selected, so the fight below is the second battle of the current
    // day.
    panel->OnClick->Add({&plays, &CallCounter::Call});
    panel->FightClicked(1);
    EXPECT_EQ(plays.Calls, 1);
}

TEST_F(EventPanelsTest, AFinishedIntervalEventShowsOnlyItsCounts)
{
    BeginIntervals();
    auto* panel = Show<IntervalBattleGameModePrefab>();
    ASSERT_NE(panel, nullptr);
    // The event lasts two hours, so three hours after the start it is over.
    clock.Utc = EventStart + Engine::TimeSpan::FromHours(3);
    ASSERT_TRUE(timedEvent->Finished());
    // The same panel is set up again: its tiles and rows go, while the count of completed days
    // stays.
    EXPECT_EQ(Show<IntervalBattleGameModePrefab>(), panel);
    EXPECT_TRUE(panel->IntervalPanel.Get()->Instances().empty());
    EXPECT_TRUE(Rows(*panel).empty());
    EXPECT_EQ(panel->IntervalCompleted.Get()->GetText(), "1/3");
    EXPECT_TRUE(panel->Owner()->Find("Finished")->ActiveSelf());
    EXPECT_FALSE(panel->Owner()->Find("Running")->ActiveSelf());
}

// At rank 0 the first floor is open, the other three are locked and none is completed.
TEST_F(EventPanelsTest, TheTowerListsItsFloorsAndOnlyTheCurrentFloorPlays)
{
    TowerBattleGameMode& mode = BeginTower();
    auto* panel = Show<TowerBattleGameModeVisualPrefab>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentRank.Get()->GetText(), "0");
    TowerBattleInfinityScroller* floors = panel->OponentsTowerScroller.Get();
    EXPECT_EQ(floors->CurrentRank, 0);
    // Gives the opening slide frames to play before the rows are looked up.
    runtime.RunFrames(45);
    for (int floor = 0; floor < 4; ++floor)
    {
        auto* row = floors->GetItem<GeneratedOpponentView>(floor);
        ASSERT_NE(row, nullptr) << floor;
        EXPECT_EQ(row->IsLocked(), floor > 0) << floor;
        EXPECT_FALSE(row->IsCompleted()) << floor;
        EXPECT_EQ(row->HasReward(), floor == 2) << "row i marks the chest of rank i + 1";
    }

    CallCounter plays;
    panel->OnClick->Add({&plays, &CallCounter::Call});
    // Floors 1 and 3 are refused and floor 0 is the current one, so three taps make one play.
    for (int floor : {1, 3, 0})
        panel->FightClicked(floor);
    EXPECT_EQ(plays.Calls, 1);
    // A tap only asks for the fight; the rank does not move with it.
    EXPECT_EQ(mode.CurrentRank(), 0);
}

TEST_F(EventPanelsTest, AFinishedTowerOpensTheMainTabAndShowsNoFloors)
{
    BeginTower();
    auto* panel = Show<TowerBattleGameModeVisualPrefab>();
    ASSERT_NE(panel, nullptr);
    CallCounter opened;
    // A button of the test's own counts the presses. It is put in after the first Show, so the
    // count covers the finished setup alone.
    auto* mainTab = Engine::SceneObject::Create("MainTab")->AddComponent<Engine::UI::Button>();
    mainTab->onClick.AddListener({&opened, &CallCounter::Call});
    panel->MainTabButton = mainTab;
    // Past the two hours, the next Show takes the finished path through Setup, which presses the
    // tab before it toggles the panel.
    clock.Utc = EventStart + Engine::TimeSpan::FromHours(3);
    Show<TowerBattleGameModeVisualPrefab>();
    EXPECT_EQ(opened.Calls, 1);
    EXPECT_TRUE(panel->Owner()->Find("Finished")->ActiveSelf());
    EXPECT_FALSE(panel->Owner()->Find("Running")->ActiveSelf());
}

// Each single-event panel fills its shop panel with the event's own shops; the shop's other
// places stay empty.
TEST_F(EventPanelsTest, ADetailPanelSetsItsShopUpWithTheEventsShops)
{
    // Initialize reads the shops from the setting, so they are set before the panels are made. Two
    // shops for three places leave index 2 out of the expected list.
    setting->ShopSettings.resize(2);
    const std::vector<size_t> bothShops{0, 1};

    IntervalBattleGameMode& intervals = BeginIntervals();
    auto* intervalPanel = Engine::SceneObject::Create("Intervals")->AddComponent<IntervalBattleGameModePrefab>();
    intervalPanel->ShopPopup = ShopUnder(intervalPanel->Owner());
    intervalPanel->Initialize(context, intervals);
    EXPECT_EQ(intervalPanel->ShopPopup.Get()->ActiveShops(), bothShops);
    // Destroyed at once, because the next Begin replaces the event and with it the mode this panel
    // was given.
    Engine::DestroyNow(intervalPanel->Owner());

    TowerBattleGameMode& tower = BeginTower();
    auto* towerPanel = Engine::SceneObject::Create("Tower")->AddComponent<TowerBattleGameModeVisualPrefab>();
    towerPanel->ShopPopup = ShopUnder(towerPanel->Owner());
    towerPanel->Initialize(context, tower);
    EXPECT_EQ(towerPanel->ShopPopup.Get()->ActiveShops(), bothShops);

    // Without a shop panel there is nothing to set up.
    auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<TowerBattleGameModeVisualPrefab>();
    bare->Initialize(context, tower);
    EXPECT_EQ(bare->ShopPopup.Get(), nullptr);
}

// A plain opponents list gives each row its index, passes on the taps of the rows it shows and
// not of those it cleared, and shows its highlight on demand.
TEST_F(EventPanelsTest, TheOpponentsListPassesOnTheTapsOfItsOwnRowsOnly)
{
    Engine::SceneObject* root = Engine::SceneObject::Create("Opponents");
    auto* list = root->AddComponent<GeneratedOpponentsPanel>();
    Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", root);
    // The template row sits under an inactive parent, so it does not act as a row of the list
    // itself.
    templates->SetActive(false);
    auto* row = Engine::SceneObject::Create("Row", templates)->AddComponent<GeneratedOpponentView>();
    // The rank text is the one part the row is given; Setup skips its other references while they
    // are null.
    row->Rank = Engine::SceneObject::Create("Rank", row->Owner())->AddComponent<Engine::UI::Text>();
    list->Prefab = row;
    list->PanelContent = Engine::SceneObject::Create("Content", root);
    list->Highlight = Engine::SceneObject::Create("Highlight", root);
    TapLog log;
    list->OnClick->Add({&log, &TapLog::Tap});

    list->Create(std::vector<Scripts::AI::Opponents::GeneratedOpponent>(3));
    std::vector<GeneratedOpponentView*> first;
    // The pointers are kept past the next Create, to click a row the list has given up.
    for (const auto& instance : list->Instances())
        first.push_back(instance.Get());
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2]->Rank.Get()->GetText(), "3rd");
    first[2]->Click();
    first[0]->Click();

    // The cleared rows live until the frame ends; their taps are no longer the list's.
    list->Create(std::vector<Scripts::AI::Opponents::GeneratedOpponent>(1));
    // If the old row were still subscribed, its index 1 would stand between the last two entries
    // of the log.
    first[1]->Click();
    // The new list starts again at index 0, hence the second 0 in the expected taps.
    list->Instances()[0].Get()->Click();
    EXPECT_EQ(log.Taps, (std::vector<int32_t>{2, 0, 0}));

    for (bool highlighted : {true, false})
    {
        list->SetHighlighted(highlighted);
        EXPECT_EQ(list->Highlight.Get()->ActiveSelf(), highlighted);
    }
}

namespace
{
    using Scripts::Testing::Gate;
    using Scripts::Testing::GateDefinition;

    // A game with no visual that ends its start at once and saves nothing: the sub-events need a
    // game to run, but the tiles are tested without its content.
    class QuietGame final : public EventGameBase
    {
    public:
        ITimedEventVisual* EventVisual() const override { return nullptr; }
        Engine::Task<> StartGame() override { co_return; }
        void SaveData(TimedEventData&) override {}
    };
    class QuietDefinition final : public Engine::DataAssetOf<QuietDefinition, GameModeDefinition>
    {
    public:
        std::unique_ptr<IEventGame> GetEventGame(const TimedEventSetting&) const override
        {
            return std::make_unique<QuietGame>();
        }
    };

    // A festival of three sub-events: one running, one starting the next day, one locked.
    class FestivalPanelTest : public ::testing::Test
    {
    protected:
        FestivalPanelTest()
        {
            clock.Utc = EventStart;
            context.DependencyManager().Register(std::vector<Descriptor>{{&clock}});
            parent->Id = 50;
            parent->SetName("Festival");
            parent->Schedule = Days(0, 10);
            parent->GameDefinition = Engine::AssetLink<GameModeDefinition>(definition);
            // The second opens a day later. The third is within its dates too, so its closed gate
            // alone locks it.
            Add(1, 0, 3, nullptr);
            Add(2, 1, 3, nullptr);
            Add(3, 0, 3, &locked);
            data->Id = 50;
            // The sub-events have to be in the parent by now, since the game is made from it.
            std::unique_ptr<IEventGame> game = definition->GetEventGame(*parent);
            // The plain pointer is taken before the event receives the game, and must not be used
            // once timedEvent is gone.
            mode = dynamic_cast<MultipleEventGameMode*>(game.get());
            mode->Initialize(context);
            timedEvent = std::make_unique<TimedGameEvent>(data, *parent, std::move(game), clock);
            timedEvent->StartEvent(EventStart);

            Engine::SceneObject* root = Engine::SceneObject::Create("Festival");
            // The root stays inactive while its tiles are put together and the panel is
            // initialised, so no tile runs half wired.
            root->SetActive(false);
            panel = root->AddComponent<MultipleTimedEventsPrefab>();
            // One tile per sub-event, in the order they were added; the names tell the state each
            // is expected to show.
            for (const char* name : {"Running", "Waiting", "Locked"})
            {
                Engine::SceneObject* object = Engine::SceneObject::Create(name, root);
                auto* tile = object->AddComponent<TimedEventView>();
                tile->Timer = Engine::SceneObject::Create("Timer", object)->AddComponent<Engine::UI::Text>();
                tile->LockedToggle = object->AddComponent<Scripts::Runtime::Screens::VeyraEventToggle>();
                tile->RunningToggle = Engine::SceneObject::Create("Running", object)
                                          ->AddComponent<Scripts::Runtime::Screens::VeyraEventToggle>();
                panel->EventGamePrefabs.emplace_back(tile);
                tiles.push_back(tile);
            }
            panel->Initialize(context, *mode);
            root->SetActive(true);
            panel->Setup(*mode, *timedEvent);
            // Subscribed after Setup, so plays starts from the tests' own taps.
            panel->OnClick->Add({this, &FestivalPanelTest::Played});
        }

        // Offsets count in days from the start: Days(1, 3) opens after 24 hours and closes after
        // 72.
        std::shared_ptr<TimedEventSchedule> Days(int from, int to) const
        {
            auto schedule = std::make_shared<DateIntervalEventSchedule>();
            schedule->StartDate = EventStart + Engine::TimeSpan::FromDays(from);
            schedule->EndDate = EventStart + Engine::TimeSpan::FromDays(to);
            return schedule;
        }

        // A null gate leaves the entry without conditions. The gate is passed as a pointer, so it
        // has to outlive the festival's use of it.
        void Add(int32_t id, int from, int to, const Gate* gate)
        {
            auto sub = std::make_shared<SingleTimedEventSetting>();
            sub->Id = id;
            sub->SetName("Sub" + std::to_string(id));
            sub->Schedule = Days(from, to);
            sub->GameDefinition = Engine::AssetLink<GameModeDefinition>(quiet);
            UnlockableEventSetting entry;
            entry.Event = Engine::AssetLink<TimedEventSetting>(sub);
            if (gate != nullptr)
                entry.Conditions = Scripts::Runtime::Conditions::ConditionCollection(
                    Scripts::Runtime::Rewards::ConditionType::And,
                    {Scripts::Runtime::Conditions::ConditionEntry{std::make_shared<GateDefinition>(gate), true}});
            parent->UnlockableEvents.push_back(std::move(entry));
        }

        void Played() { ++plays; }
        static bool Value(const Engine::ObjectRef<Scripts::Runtime::Screens::VeyraEventToggle>& toggle)
        {
            return toggle.Get()->Value();
        }

        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeGameContext context;
        Gate locked{false};
        std::shared_ptr<QuietDefinition> quiet = std::make_shared<QuietDefinition>();
        std::shared_ptr<MultipleTimedEventGameModeDefinition> definition =
            std::make_shared<MultipleTimedEventGameModeDefinition>();
        std::shared_ptr<MultipleTimedEventSetting> parent = std::make_shared<MultipleTimedEventSetting>();
        std::shared_ptr<TimedEventData> data = std::make_shared<TimedEventData>();
        // Destroyed before the settings, context and clock above it, with which it was made.
        std::unique_ptr<TimedGameEvent> timedEvent;
        MultipleEventGameMode* mode = nullptr;
        MultipleTimedEventsPrefab* panel = nullptr;
        std::vector<TimedEventView*> tiles;
        int plays = 0;
    };
} // namespace

TEST_F(FestivalPanelTest, EachTileShowsWhetherItsSubEventIsLockedWaitingOrRunning)
{
    EXPECT_FALSE(Value(tiles[0]->LockedToggle));
    EXPECT_TRUE(Value(tiles[0]->RunningToggle));
    // The tile's event is the sub-event's own running one; a waiting tile has none yet, as its
    // sub-event has not started.
    EXPECT_EQ(tiles[0]->Event(), mode->GetGame(1));
    EXPECT_FALSE(Value(tiles[1]->LockedToggle));
    EXPECT_FALSE(Value(tiles[1]->RunningToggle));
    EXPECT_EQ(tiles[1]->Event(), nullptr);
    EXPECT_TRUE(Value(tiles[2]->LockedToggle));

    // The waiting tile counts down to its start; the others show no countdown.
    runtime.RunFrames(1);
    using Korvel::Framework::Core::Helpers::DateTimeHelper;
    // The countdown is written as a frame runs. The expected text comes from the same formatter,
    // so the test fixes the time left and not its wording.
    EXPECT_EQ(tiles[1]->Timer.Get()->GetText(),
              DateTimeHelper::FormatTimeIntervalCountdown(Engine::TimeSpan::FromDays(1), true, false));
    clock.Utc = EventStart + Engine::TimeSpan::FromHours(20);
    // After 20 of the 24 hours, 4 are left; the frame has to run before the text follows the
    // clock.
    runtime.RunFrames(1);
    EXPECT_EQ(tiles[1]->Timer.Get()->GetText(),
              DateTimeHelper::FormatTimeIntervalCountdown(Engine::TimeSpan::FromHours(4), true, false));
    EXPECT_EQ(tiles[0]->Timer.Get()->GetText(), "");
    EXPECT_EQ(tiles[2]->Timer.Get()->GetText(), "");
}

TEST_F(FestivalPanelTest, OnlyARunningOrDueSubEventPlaysFromItsTile)
{
    tiles[2]->Click();
    tiles[1]->Click();
    EXPECT_EQ(plays, 0) << "locked, and not due yet";
    EXPECT_EQ(mode->SelectedGame(), -1);

    tiles[0]->Click();
    EXPECT_EQ(plays, 1);
    // The selection holds what GetRunningGame gives for the id, not the id itself.
    EXPECT_EQ(mode->SelectedGame(), mode->GetRunningGame(1));

    // The clock stands exactly on the second sub-event's opening and no frame has run since, so
    // the tap itself has to start the game.
    clock.Utc = EventStart + Engine::TimeSpan::FromDays(1);
    tiles[1]->Click();
    EXPECT_EQ(plays, 2) << "due now: the tap starts it";
    ASSERT_NE(mode->GetGame(2), nullptr);
    EXPECT_EQ(mode->SelectedGame(), mode->GetRunningGame(2));
}

TEST_F(FestivalPanelTest, TheFestivalsShopShowsTheFestivalsShops)
{
    // Three shops fill all three places, unlike the two shops of the single events. Initialize
    // reads them, so they come first.
    parent->ShopSettings.resize(3);
    // The fixture's panel was given no shop, so a second one is made over the same mode.
    auto* festival = Engine::SceneObject::Create("Shopping")->AddComponent<MultipleTimedEventsPrefab>();
    festival->ShopPopup = ShopUnder(festival->Owner());
    festival->Initialize(context, *mode);
    EXPECT_EQ(festival->ShopPopup.Get()->ActiveShops(), (std::vector<size_t>{0, 1, 2}));
}

// The festival's template keeps its shop on a tab of its own: the shop follows the festival's card
// offers while that tab is open, and no longer once the event's tab is back.
TEST_F(FestivalPanelTest, TheFestivalTemplatesShopFollowsItsCardOffersOnlyWhileItsTabIsOpen)
{
    // Resets the registry when the test leaves, also through a failed ASSERT, which returns early.
    // Declared first, it goes last.
    struct Templates
    {
        Templates() { RegisterEventPanelsContent(); }
        ~Templates() { Engine::TemplateRegistry::Reset(); }
    } templates;
    ShopUiTesting::LinedUpCardOffers offers;
    offers.Slots = 2;
    offers.Unlocked = 2;
    // The same name is given to the definition below, which is how the shop setting leads to these
    // offers.
    context.DependencyManager().Register(
        Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&offers), "FestivalCards");
    auto cards = std::make_shared<Scripts::Runtime::Settings::ShopCardOffersDefinition>();
    cards->SetName("FestivalCards");
    TimedEventShopSetting shop;
    shop.CardOfferManager = cards;
    parent->ShopSettings = {shop};
    definition->EventPrefab = Engine::AssetRef(FestivalPanelAddress);
    Engine::Transform* popup = Engine::SceneObject::Create("Popup")->GetTransform();
    MultipleTimedEventGameModeVisual visual(*mode, context);
    auto* festival = dynamic_cast<MultipleTimedEventsPrefab*>(visual.UpdateEventVisual(popup, *timedEvent, nullptr));
    ASSERT_NE(festival, nullptr);
    Scripts::UI::ShopScreen::EventShopPanel* shopPanel = festival->ShopPopup.Get();
    ASSERT_NE(shopPanel, nullptr);
    EXPECT_FALSE(shopPanel->Owner()->ActiveInHierarchy()) << "the event's tab comes first";
    // Raises the click of the named button, so the template's own wiring does the switching of
    // tabs.
    const auto tap = [&](const char* button)
    { festival->Owner()->Find(button)->GetComponent<Engine::UI::Button>()->onClick.Invoke(); };
    const auto slotsShown = [&] { return shopPanel->EventShopPanelsSetup[0].CardOffersPanel.Get()->Slots->size(); };

    tap("ShopTabButton");
    ASSERT_TRUE(shopPanel->Owner()->ActiveInHierarchy());
    EXPECT_FALSE(festival->Owner()->Find("Main")->ActiveSelf()) << "in the sub-events' place";
    EXPECT_EQ(slotsShown(), 2u);
    // The count is changed before the event is raised, so a panel that reads the offers on the
    // event finds three.
    offers.Slots = 3;
    offers.OnOffersRefreshed.Invoke(&offers, 3);
    EXPECT_EQ(slotsShown(), 3u) << "a renewal shows while the tab is open";

    tap("MainTabButton");
    EXPECT_FALSE(shopPanel->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(festival->Owner()->Find("Main")->ActiveSelf());
    // The count drops to 1, but a closed tab does not follow the offers, so the panel keeps the 3
    // slots it showed last.
    offers.Slots = 1;
    offers.OnOffersRefreshed.Invoke(&offers, 1);
    EXPECT_EQ(slotsShown(), 3u) << "the closed tab follows no renewal";
}
