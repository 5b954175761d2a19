/*
 * Drives the dungeon and timed-event handlers through fake signals, a manual clock and the global
 * message bus, then checks the recorded events and the repository slots. RunStart stands for one
 * start of the game, while the repository and the clock belong to the test and can outlive it. A
 * run left open by one start is thus found in its slot and reported by the next. Entries and exits
 * arrive through the signals, and battle results through the bus, which both handlers share.
 */
#include "game/AnalyticsEvents/RunAnalyticsHandlers.h"

#include "engine/assets/DataAsset.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Testing/ManualClock.h"
#include "game/Analytics/AnalyticsRepository.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Dungeons/DungeonData.h"
#include "game/Dungeons/IDungeonEvents.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/Settings/DungeonSettings.h"
#include "game/TimedEvents/ITimedEvent.h"
#include "game/TimedEvents/ITimedEventsSystem.h"

#include "EventKindTesting.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Events::ChannelId;
using namespace Scripts::Runtime::AnalyticsEvents;
namespace Analytics = Scripts::Runtime::Analytics;
namespace Dungeons = Scripts::Runtime::Dungeons;
namespace TimedEvents = Scripts::Runtime::TimedEvents;
namespace Core = External_Assets::HexCombat::Scripts::Core;

using EventKindTesting::SlotRepository;

namespace
{
    // The handler subscribes through the accessors, while tests raise the same signals through the
    // public fields.
    class DungeonEvents final : public Dungeons::IDungeonEvents
    {
    public:
        ENGINE_DECLARE_BASES(DungeonEvents, IDungeonEvents);
        Engine::Event<Dungeons::DungeonData*>& OnDungeonEnter() override { return Enter; }
        Engine::Event<Dungeons::DungeonData*>& OnDungeonExit() override { return Exit; }
        Engine::Event<Dungeons::DungeonData*, const Korvel::Framework::Currencies::CurrencyChange&>& OnDungeonUnlocked()
            override
        {
            return Unlocked;
        }

        Engine::Event<Dungeons::DungeonData*> Enter;
        Engine::Event<Dungeons::DungeonData*> Exit;
        Engine::Event<Dungeons::DungeonData*, const Korvel::Framework::Currencies::CurrencyChange&> Unlocked;
    };

    // Reports no active events, so a handler learns of an event only when a test raises the enter
    // or exit signal inherited from the interface.
    class TimedEventsSystem final : public TimedEvents::ITimedEventsSystem
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventsSystem, ITimedEventsSystem);
        std::vector<TimedEvents::ITimedEvent*> ActiveEvents() const override { return {}; }
    };

    // A timed event; with a game unless told otherwise.
    template <typename Base> class TimedEvent : public Base
    {
    public:
        int32_t Id() const override { return 4; }
        std::string EventName() const override { return "Winter"; }
        // This id, not the display name above, is what the handler sends as event_name.
        std::string EventId() const override { return "winter_event"; }
        Engine::TimeSpan TimeRemaining() const override { return Engine::TimeSpan::FromHours(1); }
        Engine::DateTime ScheduledIn() const override { return {}; }
        Engine::TimeSpan Lenght() const override { return Engine::TimeSpan::FromHours(2); }
        bool Finished() const override { return false; }
        TimedEvents::ITimedEventVisual* EventVisual() const override { return nullptr; }
        void StartEvent(Engine::DateTime) override {}
        void SetProgress(float) override {}
        void EventFinished() override {}
        bool HasChoosableDifficulty() const override { return false; }
        bool HasChosenDifficulty() const override { return false; }
        Scripts::Runtime::Map::MapDifficulty ChosenDifficulty() const override { return {}; }
        void SetChosenDifficulty(Scripts::Runtime::Map::MapDifficulty) override {}
        void OnUpdate() override {}
    };
    // The kind of event the handler follows, because it has a game with progress. Tests change
    // Progress between entry and exit to see which of the two values is used.
    class GameEvent final : public TimedEvent<TimedEvents::IGameEvent>
    {
    public:
        float GameProgress() const override { return Progress; }
        TimedEvents::IEventGame* EventGame() const override { return nullptr; }
        Engine::Task<> StartGame() override { co_return; }

        float Progress = 0;
    };
    using PlainEvent = TimedEvent<TimedEvents::ITimedEvent>;

    // Publishes on the global bus, so one call reaches both handlers. The first argument is null,
    // which leaves the won flag as the only thing to count by.
    void FinishBattle(bool won)
    {
        Messages::Publish(ChannelId::Combat::BATTLE_FINISHED, Core::CombatEndedArgs{nullptr, won});
    }

    // One start of the game: the two handlers over the repository an earlier start left.
    struct RunStart
    {
        // The services are registered before Initialize, which gets only the context, and OnStart
        // follows once both handlers are initialized. A run left in a slot has been reported by
        // the time the constructor returns. The repository and the clock are held by address and
        // must outlive this object.
        explicit RunStart(SlotRepository& repository, Korvel::Framework::Testing::ManualClock& clock)
            : dungeons(&repository, &analytics), events(&repository, &analytics)
        {
            context.DependencyManager().Register(&dungeonEvents);
            context.DependencyManager().Register(&timedEvents);
            context.DependencyManager().Register(&clock);
            dungeons.Initialize(context);
            events.Initialize(context);
            dungeons.OnStart();
            events.OnStart();
        }
        // Ends the start without raising an exit, so an open run stays in its slot for the next
        // one. The bus is global, and clearing it keeps subscriptions from reaching the next start
        // or test.
        ~RunStart()
        {
            dungeons.DeInitialize();
            events.DeInitialize();
            Messages::ClearAll();
        }
        // Expects exactly one event of that name and returns a reference into the recorder. The
        // filtered list is local and dies on return, so the event is looked up again in the
        // recorder's own list. With no match the test is marked as failed but goes on with an
        // empty event.
        const Scripts::Testing::TrackedAnalyticsEvent& Only(const std::string& name) const
        {
            const auto named = analytics.Backend.Named(name);
            EXPECT_EQ(named.size(), 1u) << name;
            // Static, so that the returned reference stays valid after the call.
            static const Scripts::Testing::TrackedAnalyticsEvent none;
            return named.empty() ? none : analytics.Backend.Events.at(IndexOf(name));
        }
        // Gives the first match, but also 0 when the name is absent, so callers check that the
        // event exists before using the index.
        size_t IndexOf(const std::string& name) const
        {
            for (size_t i = 0; i < analytics.Backend.Events.size(); ++i)
                if (analytics.Backend.Events[i].Name == name)
                    return i;
            return 0;
        }

        Scripts::Testing::FakeAnalytics analytics;
        Scripts::Testing::FakeGameContext context;
        DungeonEvents dungeonEvents;
        TimedEventsSystem timedEvents;
        DungeonAnalyticsEventsHandler dungeons;
        TimedEventsAnalyticsHandler events;
    };

    // The data gets a plain pointer to the settings, so the owning pointer is kept beside it and
    // declared first, which makes it outlive the data.
    struct Dungeon
    {
        Dungeon()
        {
            settings->SetName("Crypt");
            settings->DungeonClass = Scripts::Runtime::Map::DungeonClass::Silver;
            // The name and class set above reach the events through this pointer, as
            // dungeon_name=Crypt and dungeon_category=silver.
            data.Settings = settings.get();
            data.State = Scripts::Runtime::Map::DungeonState::Unlocked;
            data.Progress = 0.25f;
        }
        std::shared_ptr<Miskana::Settings::DungeonSettings> settings =
            Engine::DataAsset::Create<Miskana::Settings::DungeonSettings>();
        Dungeons::DungeonData data;
    };

    using Value = Analytics::AnalyticsValue;
} // namespace

TEST(RunAnalyticsHandlersTest, ADungeonRunCountsItsBattlesAndReportsThemAtExit)
{
    SlotRepository repository;
    Korvel::Framework::Testing::ManualClock clock;
    RunStart start(repository, clock);
    Dungeon dungeon;

    start.dungeonEvents.Enter.Invoke(&dungeon.data);
    FinishBattle(true);
    FinishBattle(false);
    // The clock moves nowhere else in this test, so the reported time spent is exactly 90.5.
    clock.Advance(90.5);
    // The same data object is changed before the exit, which must read it afresh: progress goes
    // from 0.25 at entry to 1, and the finished flag becomes True.
    dungeon.data.State = Scripts::Runtime::Map::DungeonState::Finished;
    dungeon.data.Progress = 1.0f;
    start.dungeonEvents.Exit.Invoke(&dungeon.data);
    // This win comes after the exit, so the totals stay at two played, one won and one lost, and
    // the emptied slot must not be filled again.
    FinishBattle(true);

    const auto& enter = start.Only("dungeon_enter");
    const auto& exit = start.Only("dungeon_exit");
    const Value runId = *enter.Find("dungeon_run_uid");
    // The id is made anew for each run, so only its length is fixed: 32 hex digits and 4 hyphens.
    // Entry and exit must carry the same one.
    EXPECT_EQ(std::get<std::string>(runId).size(), 36u);
    EXPECT_EQ(enter.ToString(), "dungeon_enter: session_guid=session, dungeon_run_uid=" + std::get<std::string>(runId) +
                                    ", dungeon_name=Crypt, dungeon_category=silver, dungeon_progress=0.25");
    EXPECT_EQ(exit.ToString(), "dungeon_exit: session_guid=session, dungeon_run_uid=" + std::get<std::string>(runId) +
                                   ", dungeon_name=Crypt, dungeon_category=silver, dungeon_progress=1, "
                                   "dungeon_time_spent=90.5, dungeon_battles_played=2, dungeon_battles_won=1, "
                                   "dungeon_battles_lost=1, dungeon_finished=True, dungeon_exit_after_restart=False");
    EXPECT_EQ(repository.Slots["dungeons"], "");
}

TEST(RunAnalyticsHandlersTest, ARunLeftOpenIsReportedAtTheNextStartAndItsSlotEmptied)
{
    SlotRepository repository;
    Korvel::Framework::Testing::ManualClock clock;
    Dungeon dungeon;
    GameEvent winter;
    winter.Progress = 0.4f;
    {
        // Leaving this scope ends the first start with the dungeon and the event still entered.
        RunStart first(repository, clock);
        first.dungeonEvents.Enter.Invoke(&dungeon.data);
        first.timedEvents.OnEventEnter.Invoke(&winter);
        FinishBattle(true);
    }
    // Both slots must still hold their run after the handlers are gone; otherwise the second start
    // would have nothing to report.
    ASSERT_NE(repository.Slots["dungeons"], "");
    ASSERT_NE(repository.Slots["timed_events"], "");
    // Time between the two starts counts as well. The clock stood still during the first, so the
    // time spent is 600.
    clock.Advance(600);

    // Its handlers and recorder are new, so whatever it reports about the old runs comes from the
    // slots.
    RunStart second(repository, clock);
    const auto& dungeonExit = second.Only("dungeon_exit");
    EXPECT_EQ(*dungeonExit.Find("dungeon_battles_won"), Value(1));
    EXPECT_EQ(*dungeonExit.Find("dungeon_time_spent"), Value(600.0));
    EXPECT_EQ(*dungeonExit.Find("dungeon_exit_after_restart"), Value(true));
    const auto& eventExit = second.Only("event_exit");
    // The comparison is exact, so writing the progress to the slot and reading it back must not
    // change the float.
    EXPECT_EQ(*eventExit.Find("event_progress"), Value(0.4f)) << "the progress stored at entry";
    EXPECT_EQ(*eventExit.Find("event_battles_played"), Value(1));
    EXPECT_EQ(*eventExit.Find("event_exit_after_restart"), Value(true));
    EXPECT_EQ(repository.Slots["dungeons"], "");
    EXPECT_EQ(repository.Slots["timed_events"], "");
}

TEST(RunAnalyticsHandlersTest, ATimedEventIsFinishedByTheProgressItWasLeftAt)
{
    struct Case
    {
        float entered;
        float left;
        bool finished;
    };
    // Only the progress at exit decides. Going from 0.4 to 1.0 is finished, while 1.0 to 0.5 is
    // not, although it was complete on entry; 0.9 is still short of the end.
    for (const Case& c : std::vector<Case>{{0.4f, 1.0f, true}, {1.0f, 0.5f, false}, {0.0f, 0.9f, false}})
    {
        SlotRepository repository;
        Korvel::Framework::Testing::ManualClock clock;
        RunStart start(repository, clock);
        GameEvent winter;
        winter.Progress = c.entered;
        start.timedEvents.OnEventEnter.Invoke(&winter);
        winter.Progress = c.left;
        start.timedEvents.OnEventExit.Invoke(&winter);

        const auto& exit = start.Only("event_exit");
        EXPECT_EQ(*exit.Find("event_progress"), Value(c.left));
        EXPECT_EQ(*exit.Find("event_finished"), Value(c.finished)) << c.entered << " -> " << c.left;
        const auto& enter = start.Only("event_enter");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The run id that follows differs each time.
        EXPECT_EQ(enter.ToString().rfind("event_enter: session_guid=session, event_run_uid=", 0), 0u);
        EXPECT_EQ(*enter.Find("event_name"), Value(std::string("winter_event")));
    }
}

TEST(RunAnalyticsHandlersTest, ATimedEventWithoutAGameIsNotFollowedButItsExitStopsTheBattleCount)
{
    SlotRepository repository;
    Korvel::Framework::Testing::ManualClock clock;
    RunStart start(repository, clock);
    GameEvent winter;
    start.timedEvents.OnEventEnter.Invoke(&winter);
    PlainEvent plain;
    // This event has no game, so no second event_enter is sent and the winter run stays the one
    // being followed.
    start.timedEvents.OnEventEnter.Invoke(&plain);
    // The exit still ends battle counting, whichever event it belongs to. The next win is
    // therefore not counted, and the later exit of winter reports 0 battles although its run was
    // open.
    start.timedEvents.OnEventExit.Invoke(&plain);
    FinishBattle(true);
    start.timedEvents.OnEventExit.Invoke(&winter);

    EXPECT_EQ(start.analytics.Backend.Named("event_enter").size(), 1u);
    EXPECT_EQ(*start.Only("event_exit").Find("event_battles_played"), Value(0));
}

TEST(RunAnalyticsHandlersTest, UnlocksAreReportedAndBattlesOutsideARunChangeNothing)
{
    SlotRepository repository;
    Korvel::Framework::Testing::ManualClock clock;
    RunStart start(repository, clock);
    Dungeon dungeon;
    FinishBattle(true);
    Korvel::Framework::Currencies::CurrencyChange cost;
    cost.Value = 3;
    start.dungeonEvents.Unlocked.Invoke(&dungeon.data, cost);
    // An exit with no entry before it has no run to report, so the unlock stays the only event.
    start.dungeonEvents.Exit.Invoke(&dungeon.data);

    ASSERT_EQ(start.analytics.Backend.Events.size(), 1u);
    EXPECT_EQ(start.analytics.Backend.Events[0].ToString(),
              "dungeon_unlock: session_guid=session, dungeon_name=Crypt, dungeon_category=silver, "
              "dungeon_cost_in_keys=3");
    // Stricter than comparing a slot with empty text: neither the stray battle, the unlock nor the
    // stray exit may write to the repository at all.
    EXPECT_TRUE(repository.Slots.empty());
}

TEST(RunAnalyticsHandlersTest, NothingIsSentAfterDeInitialize)
{
    SlotRepository repository;
    Korvel::Framework::Testing::ManualClock clock;
    RunStart start(repository, clock);
    Dungeon dungeon;
    GameEvent winter;
    // The destructor of RunStart shuts both handlers down again, so DeInitialize has to tolerate a
    // second call.
    start.dungeons.DeInitialize();
    start.events.DeInitialize();
    // The signals themselves are still alive here, so silence shows that the handlers let go of
    // them.
    start.dungeonEvents.Enter.Invoke(&dungeon.data);
    start.timedEvents.OnEventEnter.Invoke(&winter);
    EXPECT_TRUE(start.analytics.Backend.Events.empty());
}
