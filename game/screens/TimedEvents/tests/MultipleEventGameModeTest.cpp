// An event made of sub-events: which sub-events run, what each is handed from the parent's record,
// what is saved, and playing the selected one.
#include "game/RecordsTesting/GateCondition.h"

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/TimedEvents/DateIntervalEventSchedule.h"
#include "game/TimedEvents/GameModes/EventGameBase.h"
#include "game/TimedEvents/GameModes/MultipleEventGameMode.h"
#include "game/TimedEvents/TimedEventData.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedGameEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::TimedEvents;
    using namespace Scripts::Runtime::TimedEvents::GameModes;
    using Engine::DateTime;
    using Engine::TimeSpan;
    using Scripts::Testing::Gate;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Day zero for the whole fixture: the clock starts here, and Days counts its offsets from
    // here.
    const DateTime Opening(2026, 5, 4, 9, 0, 0);

    // A sub-game that keeps the text it started with, adds to it on each game and writes it back.
    class NoteGame final : public EventGameBase
    {
    public:
        explicit NoteGame(std::vector<std::string>& journal) : m_Journal(&journal) {}

        ITimedEventVisual* EventVisual() const override { return nullptr; }
        void EventStart(ITimedEvent& timedEvent, TimedEventData& data) override
        {
            // Thrown before the base class and the journal are reached, so a failed start leaves
            // no "start" line. A test can therefore tell from the journal which text a sub-game
            // really started with.
            if (data.EventData == "unreadable")
                throw Engine::Reflect::FormatError("", "not a note");
            EventGameBase::EventStart(timedEvent, data);
            Note = data.EventData;
            m_Journal->push_back("start " + std::to_string(data.Id) + " '" + Note + "'");
        }
        Engine::Task<> StartGame() override
        {
            // Each game adds one "+", so the text shows how often this sub-game was played, and by
            // its absence that another was not.
            Note += "+";
            // Progress goes through the event this game was started with, so a test can read it
            // back from the sub-event that was played.
            m_Event->SetProgress(0.75f);
            co_return;
        }
        void EventFinish() override { m_Journal->push_back("finish '" + Note + "'"); }
        void SaveData(TimedEventData& data) override { data.EventData = Note; }

        std::string Note;

    private:
        // Belongs to the fixture and is shared by all the sub-games it creates, so its lines show
        // the order of starts and finishes across them.
        std::vector<std::string>* m_Journal;
    };

    class NoteDefinition final : public Engine::DataAssetOf<NoteDefinition, GameModeDefinition>
    {
    public:
        std::unique_ptr<IEventGame> GetEventGame(const TimedEventSetting&) const override
        {
            return std::make_unique<NoteGame>(*Journal);
        }
        // Has to be set before GetEventGame is called, which dereferences it; the fixture does so
        // first thing in its constructor.
        std::vector<std::string>* Journal = nullptr;
    };

    class MultipleEventTest : public ::testing::Test
    {
    protected:
        MultipleEventTest()
        {
            notes->Journal = &journal;
            parent->Id = 50;
            parent->SetName("Festival");
            // Ten days, longer than any sub-event the tests add, so a sub-event that does not run
            // is held back by its own days, gate or game and not by the parent's end.
            parent->Schedule = Days(0, 10);
            parent->GameDefinition = Engine::AssetLink<GameModeDefinition>(definition);
            clock.Utc = Opening;
            // The context offers the same clock that Begin hands to TimedGameEvent, so moving
            // clock.Utc moves time for both.
            context.DependencyManager().Register(std::vector<Descriptor>{{&clock}});
        }

        // Offsets are whole days from Opening and may be negative: Days(-3, -1) runs from 1 May
        // 9:00 to 3 May 9:00, over before the fixture's clock starts.
        std::shared_ptr<TimedEventSchedule> Days(int from, int to) const
        {
            auto schedule = std::make_shared<DateIntervalEventSchedule>();
            schedule->StartDate = Opening + TimeSpan::FromDays(from);
            schedule->EndDate = Opening + TimeSpan::FromDays(to);
            return schedule;
        }

        // A sub-event of the id open on those days, behind the gate when one is given; without its
        // game when `playable` is false.
        void Add(int32_t id, int from, int to, const Gate* gate = nullptr, bool playable = true)
        {
            auto sub = std::make_shared<SingleTimedEventSetting>();
            sub->Id = id;
            sub->SetName("Sub" + std::to_string(id));
            sub->Schedule = Days(from, to);
            if (playable)
                sub->GameDefinition = Engine::AssetLink<GameModeDefinition>(notes);
            UnlockableEventSetting entry;
            entry.Event = Engine::AssetLink<TimedEventSetting>(sub);
            // The gate is passed by pointer, so a test can open it after Begin and the sub-event
            // becomes unlocked during the run. Without a gate the entry keeps its default
            // conditions.
            if (gate != nullptr)
                entry.Conditions = Scripts::Testing::Gated(gate);
            parent->UnlockableEvents.push_back(std::move(entry));
        }

        // Builds the parent's game from its definition, wraps it in a TimedGameEvent and starts it
        // at Opening. Sub-events have to be added before this call. The returned reference points
        // into the game that timedEvent owns, so it holds only until the next Begin or the end of
        // the fixture.
        MultipleEventGameMode& Begin(const std::string& saved = {})
        {
            // The record is a member and not a local, so a test can still inspect it when the
            // start throws and Begin never returns.
            data = std::make_shared<TimedEventData>();
            data->Id = 50;
            data->EventData = saved;
            std::unique_ptr<IEventGame> game = definition->GetEventGame(*parent);
            auto* mode = dynamic_cast<MultipleEventGameMode*>(game.get());
            EXPECT_NE(mode, nullptr);
            mode->Initialize(context);
            // Subscribed before the event starts, so no finish can be missed by the count in
            // GamesFinished.
            mode->OnGameFinished += {this, &MultipleEventTest::Finished};
            timedEvent = std::make_unique<TimedGameEvent>(data, *parent, std::move(game), clock);
            timedEvent->StartEvent(Opening);
            return *mode;
        }

        // Ids in the order in which the mode lists its running games; the tests compare that order
        // too.
        std::vector<int32_t> Running(const MultipleEventGameMode& mode) const
        {
            std::vector<int32_t> ids;
            for (const auto& running : mode.RunningGames())
                ids.push_back(running->Id());
            return ids;
        }

        void Finished() { ++GamesFinished; }

        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeGameContext context;
        std::vector<std::string> journal;
        std::shared_ptr<NoteDefinition> notes = std::make_shared<NoteDefinition>();
        std::shared_ptr<MultipleTimedEventGameModeDefinition> definition =
            std::make_shared<MultipleTimedEventGameModeDefinition>();
        std::shared_ptr<MultipleTimedEventSetting> parent = std::make_shared<MultipleTimedEventSetting>();
        std::shared_ptr<TimedEventData> data;
        // Declared after the clock, context, parent and record it is built on, so it is destroyed
        // before them. Keep it below them.
        std::unique_ptr<TimedGameEvent> timedEvent;
        int GamesFinished = 0;
    };
} // namespace

TEST_F(MultipleEventTest, WithoutSubEventsNothingRunsAndAnEmptyListIsSaved)
{
    MultipleEventGameMode& mode = Begin();
    EXPECT_EQ(mode.Count(), 0);
    EXPECT_TRUE(mode.RunningGames().empty());
    EXPECT_EQ(timedEvent->GetData().EventData, "{\"GamesData\":[]}");
    // An unknown id gets three different answers: unlocked, yet not running and without a game.
    // Being unlocked is therefore no proof that GetGame returns something.
    EXPECT_TRUE(mode.IsGameUnlocked(99)) << "an id no sub-event carries is not held back";
    EXPECT_FALSE(mode.IsGameRunning(99));
    EXPECT_EQ(mode.GetGame(99), nullptr);
}

// A restore hands each restarted sub-event its own entry; one without an entry starts empty. A
// locked sub-event, and one whose days are over, do not run, and their entries go at the next save.
TEST_F(MultipleEventTest, ARestoreHandsEachSubEventItsEntryAndOnlyRunningOnesAreSaved)
{
    Gate locked{false};
    // Sub-events 1 and 2 are open and differ only in whether the record has an entry for them.
    // Sub-event 3 is in its days but gated, and 4 ended a day before Opening; both have entries
    // that must not bring them to life.
    Add(1, 0, 3);
    Add(2, 0, 3);
    Add(3, 0, 3, &locked);
    Add(4, -3, -1);
    MultipleEventGameMode& mode = Begin("{\"GamesData\":[{\"GameId\":1,\"GameData\":\"one\",\"Progress\":0.4},"
                                        "{\"GameId\":3,\"GameData\":\"three\",\"Progress\":0.2},"
                                        "{\"GameId\":4,\"GameData\":\"four\",\"Progress\":0.9}]}");
    // Count covers every sub-event of the parent, running or not, so it is 4 while only two games
    // run.
    EXPECT_EQ(mode.Count(), 4);
    EXPECT_EQ(Running(mode), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(journal, (std::vector<std::string>{"start 1 'one'", "start 2 ''"}));
    EXPECT_FLOAT_EQ(mode.GetGame(1)->GameProgress(), 0.4f);
    EXPECT_FLOAT_EQ(mode.GetGame(2)->GameProgress(), 0.0f);
    EXPECT_FALSE(mode.IsGameUnlocked(3));
    EXPECT_FALSE(mode.IsGameRunning(3));

    // The saved list is built from the running games and not from the text passed to Begin: ids 1,
    // 3 and 4 went in, ids 1 and 2 come out, the latter with an empty entry of its own.
    const auto saved = Engine::Reflect::FieldJson::FromJson<MultipleEventData>(timedEvent->GetData().EventData);
    // An assertion that ends the test, since the lines below index the list.
    ASSERT_EQ(saved.GamesData.size(), 2u);
    EXPECT_EQ(saved.GamesData[0].GameId, 1);
    EXPECT_EQ(saved.GamesData[0].GameData, "one");
    EXPECT_FLOAT_EQ(saved.GamesData[0].Progress, 0.4f);
    EXPECT_EQ(saved.GamesData[1].GameId, 2);
    EXPECT_EQ(saved.GamesData[1].GameData, "");
    EXPECT_FLOAT_EQ(saved.GamesData[1].Progress, 0.0f);
}

// A sub-event whose saved text its game cannot read begins a new run, and one without a game does
// not run; neither keeps the others from starting.
TEST_F(MultipleEventTest, AnUnreadableOrUnplayableSubEventLeavesTheOthersRunning)
{
    Add(1, 0, 3);
    Add(2, 0, 3, nullptr, false);
    Add(3, 0, 3);
    MultipleEventGameMode& mode = Begin("{\"GamesData\":[{\"GameId\":1,\"GameData\":\"unreadable\",\"Progress\":0.4},"
                                        "{\"GameId\":3,\"GameData\":\"three\",\"Progress\":0.2}]}");
    EXPECT_EQ(Running(mode), (std::vector<int32_t>{1, 3}));
    // Sub-event 1 appears once and with empty text: its first start threw before the journal was
    // written, and the second was made without the saved text.
    EXPECT_EQ(journal, (std::vector<std::string>{"start 1 ''", "start 3 'three'"}));
    EXPECT_FALSE(mode.IsGameRunning(2));

    const auto saved = Engine::Reflect::FieldJson::FromJson<MultipleEventData>(timedEvent->GetData().EventData);
    ASSERT_EQ(saved.GamesData.size(), 2u);
    EXPECT_EQ(saved.GamesData[0].GameData, "") << "the unreadable text is not saved again";
    // The second saved entry is that of sub-event 3, as the list leaves no gap for sub-event 2,
    // which never ran.
    EXPECT_EQ(saved.GamesData[1].GameData, "three");
}

// A parent record that does not parse is refused before any sub-event starts.
TEST_F(MultipleEventTest, AnUnreadableParentRecordStartsNothing)
{
    Add(1, 0, 3);
    EXPECT_THROW(Begin("{\"GamesData\":"), Engine::Reflect::FormatError);
    EXPECT_TRUE(journal.empty());
    // The parent's text has to survive the refusal unchanged; overwriting it with an empty list
    // would lose the progress of every sub-event.
    EXPECT_EQ(data->EventData, "{\"GamesData\":");
}

// A waiting sub-event starts when it is asked about once it is due, and a sub-event unlocked during
// the run starts then too.
TEST_F(MultipleEventTest, AskingAboutADueSubEventStartsIt)
{
    Gate gate{false};
    Add(1, 2, 5);
    Add(2, 0, 5, &gate);
    MultipleEventGameMode& mode = Begin();
    EXPECT_TRUE(mode.RunningGames().empty());
    EXPECT_FALSE(mode.IsGameRunning(1)) << "not due yet";

    // Exactly the start of sub-event 1, so the first moment of its days already counts as due.
    clock.Utc = Opening + TimeSpan::FromDays(2);
    // This query has a side effect: it starts a sub-event that has become due. The second call
    // finds it running and must not start it again, which the journal's size confirms at the end.
    EXPECT_TRUE(mode.IsGameRunning(1));
    EXPECT_TRUE(mode.IsGameRunning(1));
    gate.Open = true;
    EXPECT_TRUE(mode.IsGameRunning(2));
    EXPECT_EQ(Running(mode), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(journal.size(), 2u) << "each started once";
}

// Playing plays the selected sub-event and keeps its state; without a selection the game only
// finishes. The parent's end finishes every running sub-event.
TEST_F(MultipleEventTest, PlayingTheSelectedSubEventKeepsItsStateAndTheEndFinishesThemAll)
{
    Add(1, 0, 3);
    Add(2, 0, 3);
    MultipleEventGameMode& mode = Begin();
    // Await runs the task to its end, so the lines below see the state after the game and not in
    // the middle of it.
    runtime.Await(timedEvent->StartGame());
    EXPECT_EQ(GamesFinished, 1);
    EXPECT_EQ(mode.GetGame(2)->GetData().EventData, "");

    mode.SetGameId(2);
    // SelectedGame is a zero-based position and not an id: id 2 comes second and gives 1, and -1
    // stands for no selection.
    EXPECT_EQ(mode.SelectedGame(), 1);
    runtime.Await(timedEvent->StartGame());
    EXPECT_EQ(GamesFinished, 2);
    // A selection is good for one game only, so SetGameId has to be called again before the next.
    EXPECT_EQ(mode.SelectedGame(), -1);
    EXPECT_EQ(mode.GetGameData(2)->EventData, "+");
    EXPECT_FLOAT_EQ(mode.GetGame(2)->GameProgress(), 0.75f);
    mode.SetGameId(7);
    EXPECT_EQ(mode.SelectedGame(), -1) << "only a running sub-event can be selected";

    timedEvent->EventFinished();
    // Both sub-games finish in the order they started, and the "+" shows that only the second was
    // played.
    EXPECT_EQ(journal, (std::vector<std::string>{"start 1 ''", "start 2 ''", "finish ''", "finish '+'"}));
    EXPECT_TRUE(mode.RunningGames().empty());
}
