// The timed events system: scheduling passes, the limit of running events, finishing, the saved
// record and its restore, the calendar, the difficulty queries and entering an event.
#include "game/TimedEvents/TimedEventsSystem.h"
#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/GateCondition.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/TimedEvents/DateIntervalEventSchedule.h"
#include "game/TimedEvents/DayOfTheWeekInYearIntervalEventSchedule.h"
#include "game/TimedEvents/DebugEventSchedule.h"
#include "game/TimedEvents/GameModes/EventGameBase.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedGameEvent.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::TimedEvents;
    using Engine::DateTime;
    using Engine::DayOfWeek;
    using Engine::TimeSpan;
    using Scripts::Runtime::Map::MapDifficulty;
    using Scripts::Testing::Gate;
    using Scripts::Testing::GateDefinition;
    using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;

    // Tests read and seed the saved record directly under this key. The fixture hands it to the
    // collection as DatKey, and the restart test also reads a second key built from it,
    // "TimedEvents_Test_2_corrupt".
    constexpr const char* Key = "TimedEvents_Test";

    // What the fake games were asked, in order.
    using Journal = std::vector<std::string>;

    struct CountRecord
    {
        int32_t Count = 0;
    };
} // namespace

// The specialization has to appear before CountingGame uses ToJson and FromJson on the record, and
// it cannot live inside the unnamed namespace, so that namespace is closed above and reopened
// below. The text "Count" is the JSON key that the expected strings in the tests spell out.
template <> constexpr auto Engine::Reflect::Describe<CountRecord>()
{
    return Record<CountRecord>("CountRecord").Field("Count", &CountRecord::Count);
}

namespace
{
    // A game that counts its games in its record and writes down its calls.
    class CountingGame final : public GameModes::EventGameBase
    {
    public:
        // The journal is borrowed, not owned, so it must outlive every game that writes to it.
        CountingGame(int32_t id, Journal& journal) : m_Id(id), m_Journal(&journal) {}

        ITimedEventVisual* EventVisual() const override { return nullptr; }
        // Empty EventData means a fresh run with Count 0; any other text is parsed, so {"Count":4}
        // resumes at 4.
        void EventStart(ITimedEvent& timedEvent, TimedEventData& data) override
        {
            // Throws on a record that does not parse, before anything changes.
            Record = data.EventData.empty() ? CountRecord{}
                                            : Engine::Reflect::FieldJson::FromJson<CountRecord>(data.EventData);
            EventGameBase::EventStart(timedEvent, data);
            // Written last, so an attempt that throws while parsing leaves no line. That is why
            // the restart test sees a single "start 2 count 0" for the event whose text is cut
            // off.
            m_Journal->push_back("start " + std::to_string(m_Id) + " count " + std::to_string(Record.Count));
        }
        // The raised count stays in memory until SaveData turns it into text. The co_return is
        // what makes this a coroutine and gives the caller a task to await.
        Engine::Task<> StartGame() override
        {
            ++Record.Count;
            co_return;
        }
        // The game's own line says "finish", while the fixture's listener writes "finished" for
        // the system's notification. The two words let a test check which of them comes first.
        void EventFinish() override { m_Journal->push_back("finish " + std::to_string(m_Id)); }
        // The record goes in as JSON text inside a string field, so its quotes appear escaped once
        // the outer record is written.
        void SaveData(TimedEventData& data) override { data.EventData = Engine::Reflect::FieldJson::ToJson(Record); }

        CountRecord Record;

    private:
        int32_t m_Id;
        Journal* m_Journal;
    };

    class CountingDefinition final : public Engine::DataAssetOf<CountingDefinition, GameModes::GameModeDefinition>
    {
    public:
        // Each call builds a new game, so no count carries over from an earlier run except through
        // EventData.
        std::unique_ptr<IEventGame> GetEventGame(const TimedEventSetting& setting) const override
        {
            // GameJournal is dereferenced without a check, so it must be set before an event
            // starts; the fixture's constructor does this.
            return std::make_unique<CountingGame>(setting.Id, *GameJournal);
        }
        Journal* GameJournal = nullptr;
    };

    // Monday 8 January 2024, 12:00.
    const DateTime Monday(2024, 1, 8, 12, 0, 0);

    // A window that opens each week on the given day and hour and stays open until the next one
    // opens. With the defaults and the clock at Monday noon, the current window began twelve hours
    // earlier.
    std::shared_ptr<TimedEventSchedule> EveryWeek(DayOfWeek day = DayOfWeek::Monday, int32_t hour = 0)
    {
        auto schedule = std::make_shared<DayOfTheWeekInYearIntervalEventSchedule>();
        schedule->Divider = 1;
        schedule->WeekModulo = 0;
        schedule->Day = day;
        // Just the hour of this date matters to the tests: with hour 10 the Monday event is
        // expected to begin on 8 January 2024 at 10:00, not in 2000.
        schedule->StartTime = DateTime(2000, 1, 1, hour, 0, 0);
        schedule->Lenght = TimeSpan::FromDays(7);
        return schedule;
    }

    class TimedEventsSystemTest : public ::testing::Test
    {
    protected:
        // Defaults for the tests: two slots and a five-second interval. A test that needs other
        // limits changes the collection before it starts the system.
        TimedEventsSystemTest()
        {
            m_Definition->GameJournal = &journal;
            collection->DatKey = Key;
            collection->UpdateInterval = TimeSpan::FromSeconds(5);
            collection->ConsucutiveEventsRunning = 2;
            clock.Utc = Monday;
        }

        // Returns the same object the collection holds, so a test can still adjust the setting
        // afterwards or compare pointers with what the system reports. A gate is passed by
        // address: opening it later changes what the condition answers.
        std::shared_ptr<SingleTimedEventSetting> Add(int32_t id, std::shared_ptr<TimedEventSchedule> schedule,
                                                     const Gate* gate = nullptr)
        {
            auto setting = std::make_shared<SingleTimedEventSetting>();
            setting->Id = id;
            setting->SetName("Event" + std::to_string(id));
            setting->Schedule = std::move(schedule);
            setting->GameDefinition = Engine::AssetLink<GameModes::GameModeDefinition>(m_Definition);
            if (gate != nullptr)
                setting->Condition = Scripts::Testing::Gated(gate);
            // The order of adding matters: when several windows are open, the tests expect the
            // earlier setting to start first.
            collection->Events.emplace_back(setting);
            return setting;
        }

        // A game start over the record saved before (none when empty).
        TimedEventsSystem& Start(const std::string& saved = {})
        {
            // The old system goes before the context it was started with is replaced.
            system.reset();
            context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            // The record has to be in place before context->Start below, because the saved events
            // are expected to be active as soon as Start returns.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(Key, saved);
            system = std::make_unique<TimedEventsSystem>(collection);
            // Listening begins before the start, so a "started" notification for a restored event
            // would show in the journal. The restart test expects none, only the game's own
            // "start" lines.
            system->OnEventStart += {this, &TimedEventsSystemTest::Started};
            system->OnEventFinished += {this, &TimedEventsSystemTest::Finished};
            context->Start({Descriptor(&context->Backend), Descriptor(&clock), Descriptor(system.get())});
            return *system;
        }

        // One scheduling pass, as the frame loop runs it once UpdateInterval has gone by.
        void Pass()
        {
            // Must be at least UpdateInterval, which the constructor sets to five seconds; with a
            // smaller step OnUpdate would not reach a scheduling pass.
            clock.Frame += 5;
            system->OnUpdate();
        }

        // Keeps the system's order, so comparing with a list checks the order of the events as
        // well as their ids.
        std::vector<int32_t> ActiveIds() const
        {
            std::vector<int32_t> ids;
            for (ITimedEvent* active : system->ActiveEvents())
                ids.push_back(active->Id());
            return ids;
        }

        void Started(ITimedEvent* started) { journal.push_back("started " + std::to_string(started->Id())); }
        void Finished(ITimedEvent* finished) { journal.push_back("finished " + std::to_string(finished->Id())); }

        Korvel::Framework::Testing::ManualClock clock;
        std::shared_ptr<DefaultTimedEventsSettingsCollection> collection =
            std::make_shared<DefaultTimedEventsSettingsCollection>();
        // Declared before the system so that it is destroyed after it; the games keep a plain
        // pointer to it.
        Journal journal;
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> context;
        // Declared after the context, so it is destroyed first, the same order Start keeps.
        std::unique_ptr<TimedEventsSystem> system;

    private:
        std::shared_ptr<CountingDefinition> m_Definition = std::make_shared<CountingDefinition>();
    };
} // namespace

TEST_F(TimedEventsSystemTest, OneEventStartsPerPassUpToTheLimitAndTheThirdNeverStarts)
{
    // All three share one window, so nothing but the limit of two can hold the third back.
    for (int32_t id : {1, 2, 3})
        Add(id, EveryWeek());
    Start();
    EXPECT_TRUE(ActiveIds().empty());
    Pass();
    EXPECT_EQ(ActiveIds(), (std::vector<int32_t>{1}));
    Pass();
    EXPECT_EQ(ActiveIds(), (std::vector<int32_t>{1, 2}));
    // Both slots are taken by now; two more passes show that the third event keeps waiting.
    Pass();
    Pass();
    EXPECT_EQ(ActiveIds(), (std::vector<int32_t>{1, 2}));
    // For each event the game is started first and the system's notification follows.
    EXPECT_EQ(journal, (Journal{"start 1 count 0", "started 1", "start 2 count 0", "started 2"}));
    // Both began with the schedule's start, Monday 00:00, not the moment of the pass.
    for (ITimedEvent* active : system->ActiveEvents())
        EXPECT_EQ(active->ScheduledIn(), DateTime(2024, 1, 8));
}

TEST_F(TimedEventsSystemTest, TheFirstPassComesOnlyAfterTheUpdateInterval)
{
    Add(1, EveryWeek());
    Start();
    // Just under the interval no pass runs, and at exactly 5 it does, so the bound is inclusive.
    clock.Frame = 4.9f;
    system->OnUpdate();
    EXPECT_TRUE(ActiveIds().empty());
    clock.Frame = 5;
    system->OnUpdate();
    EXPECT_EQ(ActiveIds(), (std::vector<int32_t>{1}));
}

// With one slot, the event that runs out frees it in the very pass that finishes it.
TEST_F(TimedEventsSystemTest, AnEventOverIsFinishedBeforeTheNextStartsInTheSamePass)
{
    // Event 2 is open from the start as well, but the single slot goes to event 1, which was added
    // first.
    collection->ConsucutiveEventsRunning = 1;
    auto shortOne = std::make_shared<DateIntervalEventSchedule>();
    shortOne->StartDate = DateTime(2024, 1, 8);
    shortOne->EndDate = DateTime(2024, 1, 9);
    Add(1, shortOne);
    Add(2, EveryWeek());
    Start();
    Pass();
    EXPECT_EQ(ActiveIds(), (std::vector<int32_t>{1}));
    // One second past the end date of event 1.
    clock.Utc = DateTime(2024, 1, 9, 0, 0, 1);
    journal.clear();
    Pass();
    EXPECT_EQ(ActiveIds(), (std::vector<int32_t>{2}));
    EXPECT_EQ(journal, (Journal{"finish 1", "finished 1", "start 2 count 0", "started 2"}));
}

TEST_F(TimedEventsSystemTest, AConditionTurningTrueInTheWindowStartsTheEventWithTheSchedulesStart)
{
    // At Monday noon the window has been open since 10:00, so only the closed gate keeps the event
    // from starting.
    Gate gate{false};
    Add(1, EveryWeek(DayOfWeek::Monday, 10), &gate);
    Start();
    Pass();
    EXPECT_TRUE(ActiveIds().empty());
    gate.Open = true;
    clock.Utc = DateTime(2024, 1, 10, 12, 0, 0);
    Pass();
    ASSERT_EQ(ActiveIds(), (std::vector<int32_t>{1}));
    ITimedEvent* active = system->ActiveEvents()[0];
    EXPECT_EQ(active->ScheduledIn(), DateTime(2024, 1, 8, 10, 0, 0));
    // The window runs from Monday the 8th at 10:00 to Monday the 15th at 10:00. From Wednesday the
    // 10th at 12:00 that leaves 4 days and 22 hours, 118 hours, which is 5 * 24 - 2.
    EXPECT_EQ(active->TimeRemaining(), TimeSpan::FromHours(5 * 24 - 2));
}

TEST_F(TimedEventsSystemTest, TheDebugScheduleStartsItsEventAgainAfterEachFinish)
{
    collection->ConsucutiveEventsRunning = 1;
    auto debug = std::make_shared<DebugEventSchedule>();
    debug->EventLeght = TimeSpan::FromHours(1);
    debug->StartTime = DateTime(2000, 1, 1, 12, 0, 0);
    debug->TrigerEvent = 5;
    Add(5, debug);
    Start();
    Pass();
    ASSERT_EQ(ActiveIds(), (std::vector<int32_t>{5}));
    Engine::Testing::HeadlessRuntime runtime;
    auto* game = dynamic_cast<IGameEvent*>(system->ActiveEvents()[0]);
    ASSERT_NE(game, nullptr);
    // Raises the first run's count to 1, so the later "count 0" can only come from a fresh record.
    runtime.Await(game->StartGame());
    // The run began at 12:00 and lasts an hour; 13:01 is past its end.
    clock.Utc = Monday + TimeSpan::FromMinutes(61);
    journal.clear();
    Pass();
    // A fresh run: the new game starts from an empty record.
    EXPECT_EQ(journal, (Journal{"finish 5", "finished 5", "start 5 count 0", "started 5"}));
    EXPECT_EQ(ActiveIds(), (std::vector<int32_t>{5}));
}

// The record under DatKey, field by field, as it is written after a start and a game.
TEST_F(TimedEventsSystemTest, TheSavedRecordHoldsEachActiveEventWithItsModesRecord)
{
    Add(1, EveryWeek());
    Start();
    Pass();
    auto* game = dynamic_cast<IGameEvent*>(system->ActiveEvents()[0]);
    Engine::Testing::HeadlessRuntime runtime;
    runtime.Await(game->StartGame());
    game->SetChosenDifficulty(MapDifficulty::Hard);
    game->SetProgress(0.5f);
    system->Save();
    const std::string ticks = std::to_string(DateTime(2024, 1, 8).Ticks());
    // The comparison is exact, so renaming or reordering a saved field fails here. Hard is stored
    // as 1; the restart test covers 0 for Normal and -1 for no choice.
    EXPECT_EQ(Engine::Storage::Prefs::GetString(Key),
              R"({"Events":[{"Id":1,"ScheduledIn":{"_ticks":)" + ticks +
                  R"(},"Progress":0.5,"EventData":"{\"Count\":1}","ChoosableDifficulty":1}]})");
}

TEST_F(TimedEventsSystemTest, ARestartRestoresTheRunsDropsUnknownIdsAndKeepsAnUnreadableModeRecordAside)
{
    Add(1, EveryWeek());
    Add(2, EveryWeek());
    const std::string ticks = std::to_string(DateTime(2024, 1, 8).Ticks());
    // Three cases in one record: event 1 is intact, 99 has no setting, and event 2 carries mode
    // text that breaks off after the colon.
    Start(R"({"Events":[{"Id":1,"ScheduledIn":{"_ticks":)" + ticks +
          R"(},"Progress":0.25,"EventData":"{\"Count\":4}","ChoosableDifficulty":0},)"
          R"({"Id":99,"ScheduledIn":{"_ticks":)" +
          ticks +
          R"(},"Progress":0,"EventData":"","ChoosableDifficulty":-1},)"
          R"({"Id":2,"ScheduledIn":{"_ticks":)" +
          ticks + R"(},"Progress":0.75,"EventData":"{\"Count\":","ChoosableDifficulty":-1}]})");
    EXPECT_EQ(ActiveIds(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(journal, (Journal{"start 1 count 4", "start 2 count 0"}));
    // The unreadable text is kept exactly as it was, while event 2 itself goes on with an empty
    // record.
    EXPECT_EQ(Engine::Storage::Prefs::GetString(std::string(Key) + "_2_corrupt"), R"({"Count":)");
    ITimedEvent* first = system->ActiveEvents()[0];
    EXPECT_FLOAT_EQ(dynamic_cast<IGameEvent*>(first)->GameProgress(), 0.25f);
    EXPECT_TRUE(system->HasChosenDifficulty(1));
    EXPECT_EQ(system->GetChosenDifficulty(1), MapDifficulty::Normal);
    EXPECT_FALSE(system->HasChosenDifficulty(2));
    system->Save();
    const std::string saved = Engine::Storage::Prefs::GetString(Key);
    EXPECT_EQ(saved.find("\"Id\":99"), std::string::npos);
    // Event 1 holds a count of 4, so a count of 0 in the saved text belongs to event 2.
    EXPECT_NE(saved.find(R"(\"Count\":0)"), std::string::npos);
}

TEST_F(TimedEventsSystemTest, TheDifficultyQueriesAnswerFromTheSettingsAndTheActiveEvents)
{
    auto choosable = Add(1, EveryWeek());
    choosable->HasChoosableDifficulty = true;
    Start();
    // Answered from the setting alone, before any pass has run; the unknown id 7 gives false here
    // and null from GetSettings.
    EXPECT_TRUE(system->HasChoosableDifficulty(1));
    EXPECT_FALSE(system->HasChoosableDifficulty(7));
    EXPECT_EQ(system->GetChosenDifficulty(1), MapDifficulty::Undefined);
    EXPECT_FALSE(system->HasChosenDifficulty(1));
    EXPECT_EQ(system->GetSettings(1), choosable.get());
    EXPECT_EQ(system->GetSettings(7), nullptr);
    Pass();
    // A running event without a choice answers Undefined, just as an event that is not running
    // does.
    EXPECT_EQ(system->GetChosenDifficulty(1), MapDifficulty::Undefined);
    system->ActiveEvents()[0]->SetChosenDifficulty(MapDifficulty::Normal);
    EXPECT_TRUE(system->HasChosenDifficulty(1));
}

// From Wednesday 10 January 2024 noon, with the first event running: the Saturday slots began
// last on the 6th (closer than Friday the 5th), the Friday slot comes next on the 12th; equal
// slots go to the earlier setting.
TEST_F(TimedEventsSystemTest, TheCalendarNamesThePreviousAndNextCandidates)
{
    // On Wednesday the Saturday and Friday windows are open too, so the single slot and the order
    // of adding make event 1 the running one.
    collection->ConsucutiveEventsRunning = 1;
    auto active = Add(1, EveryWeek());
    auto saturday = Add(2, EveryWeek(DayOfWeek::Saturday, 10));
    // The same slot as event 2, to check that a tie goes to the setting added first.
    Add(3, EveryWeek(DayOfWeek::Saturday, 10));
    auto friday = Add(4, EveryWeek(DayOfWeek::Friday, 10));
    Start();
    // Without an event the calendar is empty in all four fields, even though four settings exist.
    const TimedEventCalendar empty = system->GetCalendar(nullptr);
    EXPECT_EQ(empty.Active, nullptr);
    EXPECT_EQ(empty.ActiveSetting, nullptr);
    EXPECT_EQ(empty.Previous, nullptr);
    EXPECT_EQ(empty.Next, nullptr);

    clock.Utc = DateTime(2024, 1, 10, 12, 0, 0);
    Pass();
    ITimedEvent* running = system->ActiveEvents().at(0);
    const TimedEventCalendar calendar = system->GetCalendar(running);
    EXPECT_EQ(calendar.Active, running);
    EXPECT_EQ(calendar.ActiveSetting, active.get());
    EXPECT_EQ(calendar.Previous, saturday.get());
    // Friday the 12th comes before the next Saturday slot on the 13th.
    EXPECT_EQ(calendar.Next, friday.get());
}

TEST_F(TimedEventsSystemTest, EnteringAnEventShowsItsPopupAndTellsWhenThePlayerLeaves)
{
    Add(1, EveryWeek());
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::TestScreenStack stack;
    stack.RegisterPlain<Scripts::Runtime::TimedEvents::TimedEventPopup>("TimedEventPopup");
    Scripts::Testing::ScreenHolderLocatorStub locator;
    locator.Holder = stack.holder;
    // Built by hand rather than through Start, because the system needs the screen locator among
    // the services here. The fixture's journal listeners are therefore not attached.
    context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
    system = std::make_unique<TimedEventsSystem>(collection);
    context->Start({Descriptor(&clock), Descriptor(&locator), Descriptor(system.get())});
    Scripts::Testing::FakeGameContext screens;
    stack.Start(screens, runtime);

    std::vector<std::string> seen;
    struct Listener
    {
        std::vector<std::string>* Seen;
        void Enter(ITimedEvent* e) { Seen->push_back("enter " + std::to_string(e->Id())); }
        void Exit(ITimedEvent* e) { Seen->push_back("exit " + std::to_string(e->Id())); }
    } listener{&seen};
    system->OnEventEnter += {&listener, &Listener::Enter};
    system->OnEventExit += {&listener, &Listener::Exit};

    // Event 1 is not running yet, so entering it raises nothing.
    system->EnterEvent(1);
    EXPECT_TRUE(seen.empty());
    Pass();
    system->EnterEvent(1);
    auto* popup = stack.WaitForPopup<Scripts::Runtime::TimedEvents::TimedEventPopup>(runtime);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Data(), system->ActiveEvents()[0]);
    // No exit is reported while the popup is still open.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter 1"}));
    stack.holder->Close(Engine::TypeInfo::Of<Scripts::Runtime::TimedEvents::TimedEventPopup>());
    // Closing may take the runtime further steps to be reported, so it is run until the second
    // entry arrives.
    runtime.RunUntil([&] { return seen.size() == 2; });
    EXPECT_EQ(seen, (std::vector<std::string>{"enter 1", "exit 1"}));
    stack.Stop();
}

TEST_F(TimedEventsSystemTest, AnEventThatRanOutWhileTheGameWasClosedFinishesAtTheFirstPass)
{
    collection->ConsucutiveEventsRunning = 1;
    auto lastWeek = std::make_shared<DateIntervalEventSchedule>();
    lastWeek->StartDate = DateTime(2024, 1, 1);
    lastWeek->EndDate = DateTime(2024, 1, 7);
    Add(1, lastWeek);
    const std::string ticks = std::to_string(DateTime(2024, 1, 1).Ticks());
    Start(R"({"Events":[{"Id":1,"ScheduledIn":{"_ticks":)" + ticks +
          R"(},"Progress":0,"EventData":"{\"Count\":2}","ChoosableDifficulty":-1}]})");
    // The window closed on the 7th and the clock stands at the 8th, yet the event is restored as
    // active; ending it is left to the first pass.
    EXPECT_EQ(ActiveIds(), (std::vector<int32_t>{1}));
    // Below the five-second interval, so this update changes nothing. Pass then moves the frame
    // time to 9.
    clock.Frame = 4;
    system->OnUpdate();
    EXPECT_EQ(ActiveIds(), (std::vector<int32_t>{1}));
    Pass();
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_EQ(journal, (Journal{"start 1 count 2", "finish 1", "finished 1"}));
    // The test never calls Save, so the pass that finished the event also wrote the emptied list.
    EXPECT_EQ(Engine::Storage::Prefs::GetString(Key), R"({"Events":[]})");
}
