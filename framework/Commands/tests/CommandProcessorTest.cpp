#include "CommandFixtures.h"

#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace CommandTesting;
using Korvel::Framework::Commands::CommandProcessor;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace
{
    class CommandProcessorTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            m_Processor.RegisterDependencyLocator(&m_Locator);
            m_Processor.RegisterEventJournal(&m_Journal);
        }

        std::shared_ptr<TestCommand> Add(std::string name, int32_t priority,
                                         std::initializer_list<const char*> categories, bool repeatable = false,
                                         bool blocking = false)
        {
            auto command =
                std::make_shared<TestCommand>(std::move(name), priority, Keys(categories), repeatable, blocking);
            m_Processor.RegisterCommand(command, true);
            return command;
        }

        static void Hold(TestCommand& command) { command.Pending = std::make_unique<Engine::TaskCompletionSource<>>(); }

        std::vector<std::string> Registered(const char* category) const
        {
            std::vector<std::string> names;
            for (const auto& command : m_Processor.CommandsOf(HashString(category)))
                names.push_back(command->CmdName());
            return names;
        }

        // The commands that started, in order.
        std::vector<std::string> Runs() const
        {
            std::vector<std::string> runs;
            for (const std::string& call : m_Journal.Calls)
                if (call.rfind("Execute(", 0) == 0)
                    runs.push_back(call);
            return runs;
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> m_Locator{false};
        RecordingJournal m_Journal;
        CommandProcessor m_Processor;
    };
} // namespace

TEST_F(CommandProcessorTest, APassAndARunReportEveryStepInOrderWithTheirIds)
{
    auto planned = Add("Planned", 10, {"Main"});
    auto gated = Add("Gated", 5, {"Main"});
    gated->SetCondition(std::make_shared<FlagCondition>(false));
    auto disposed = Add("Disposed", 1, {"Main"});
    disposed->WithDisposeCondition(std::make_shared<FlagCondition>(true));
    Hold(*planned);

    m_Processor.Process(HashString("Main"));
    EXPECT_THAT(m_Journal.Calls,
                ElementsAre("CategoryProcessing(1, Main)", "Processing(2, Planned)", "Planed(2, Planned)",
                            "Processing(3, Gated)", "NotPlaned(3, Gated)", "Processing(4, Disposed)",
                            "Disposed(4, Disposed)", "Execute(5, Planned, Main)", "CategoryFinished(1, Main)"));
    EXPECT_EQ(m_Processor.RunningCommandJournalId(), 5);

    m_Journal.Calls.clear();
    planned->Pending->SetResult();
    EXPECT_THAT(m_Journal.Calls, ElementsAre("ExecutionFinished(5, Planned, Main)"));
    EXPECT_EQ(m_Processor.RunningCommand(), nullptr);
    EXPECT_EQ(m_Processor.RunningCommandJournalId(), -1);
    EXPECT_THAT(Registered("Main"), ElementsAre("Gated")) << "finished and disposed commands are gone";

    m_Journal.Calls.clear();
    m_Processor.Process(HashString("Empty"));
    EXPECT_THAT(m_Journal.Calls, ElementsAre("CategoryProcessing(6, Empty)", "CategoryFinished(6, Empty)"));
}

TEST_F(CommandProcessorTest, HigherPriorityRunsFirstAndTheNextStartsWhenItFinishes)
{
    auto low = Add("Low", 5, {"Main"});
    auto high = Add("High", 10, {"Main"});
    Hold(*high);
    Hold(*low);
    EXPECT_THAT(Registered("Main"), ElementsAre("High", "Low"));

    m_Processor.Process(HashString("Main"));
    EXPECT_THAT(Runs(), ElementsAre("Execute(4, High, Main)"));
    EXPECT_EQ(m_Processor.QueuedCount(), 1u);
    high->Pending->SetResult();
    EXPECT_THAT(Runs(), ElementsAre("Execute(4, High, Main)", "Execute(5, Low, Main)"));
    low->Pending->SetResult();
    EXPECT_EQ(m_Processor.RunningCommand(), nullptr);
    EXPECT_EQ(high->Runs, 1);
    EXPECT_EQ(low->Runs, 1);
}

TEST_F(CommandProcessorTest, AFinishedBlockingCommandDiscardsTheQueueAFailedOneKeepsIt)
{
    for (bool fails : {false, true})
    {
        m_Processor.Clear();
        m_Processor.RegisterDependencyLocator(&m_Locator);
        auto tutorial = Add("Tutorial", 10, {"Main"}, false, true);
        auto popup = Add("Popup", 5, {"Main"});
        Hold(*tutorial);
        m_Processor.Process(HashString("Main"));
        ASSERT_EQ(m_Processor.QueuedCount(), 1u);
        EXPECT_TRUE(m_Processor.IsSomethingBlockingRunning());
        if (fails)
            tutorial->Pending->SetException(std::make_exception_ptr(std::runtime_error("broke")));
        else
            tutorial->Pending->SetResult();
        const char* label = fails ? "failed" : "finished";
        EXPECT_EQ(popup->Runs, fails ? 1 : 0) << label;
        EXPECT_EQ(m_Processor.QueuedCount(), 0u) << label;
        EXPECT_FALSE(m_Processor.IsSomethingBlockingRunning()) << label;
        // The discarded popup waits, registered, for its category's next processing.
        EXPECT_EQ(Registered("Main"), fails ? std::vector<std::string>{} : std::vector<std::string>{"Popup"}) << label;
    }
}

TEST_F(CommandProcessorTest, AQueuedCommandWhoseConditionTurnedFalseIsDroppedButStaysRegistered)
{
    auto first = Add("First", 10, {"Main"});
    auto second = Add("Second", 5, {"Main"});
    auto third = Add("Third", 1, {"Main"});
    auto gate = std::make_shared<FlagCondition>(true);
    second->SetCondition(gate);
    Hold(*first);
    m_Processor.Process(HashString("Main"));
    ASSERT_EQ(m_Processor.QueuedCount(), 2u);

    gate->Value = false;
    first->Pending->SetResult();
    EXPECT_EQ(second->Runs, 0);
    EXPECT_EQ(third->Runs, 1) << "the next one behind it runs in its place";
    EXPECT_THAT(Registered("Main"), ElementsAre("Second"));

    gate->Value = true;
    m_Processor.Process(HashString("Main"));
    EXPECT_EQ(second->Runs, 1);

    // The last one in the queue failing its test leaves nothing running.
    auto lone = Add("Lone", 1, {"Other"});
    auto loneGate = std::make_shared<FlagCondition>(true);
    lone->SetCondition(loneGate);
    auto blocker = Add("Blocker", 9, {"Other"});
    Hold(*blocker);
    m_Processor.Process(HashString("Other"));
    loneGate->Value = false;
    blocker->Pending->SetResult();
    EXPECT_EQ(m_Processor.RunningCommand(), nullptr);
    EXPECT_EQ(lone->Runs, 0);
    EXPECT_EQ(m_Processor.QueuedCount(), 0u);
}

TEST_F(CommandProcessorTest, ACommandOfTwoCategoriesIsQueuedOnceAndJournaledAsPlannedAgain)
{
    auto running = Add("Running", 100, {"Map"});
    Hold(*running);
    auto both = Add("Both", 10, {"Main", "Map"});
    m_Processor.Process(HashString("Map"));
    m_Processor.Process(HashString("Main"));
    EXPECT_EQ(m_Processor.QueuedCount(), 1u);
    EXPECT_THAT(m_Journal.Calls, ::testing::IsSupersetOf({"Planed(3, Both)", "Planed(6, Both)"}));

    // Planning the running command's own category again queues nothing either.
    m_Processor.Process(HashString("Map"));
    EXPECT_EQ(m_Processor.QueuedCount(), 1u);
    running->Pending->SetResult();
    EXPECT_EQ(both->Runs, 1);
    EXPECT_TRUE(m_Processor.AllCommands().empty());
}

TEST_F(CommandProcessorTest, ADisposalLetsThePassExamineTheNextCommandAndSparesRepeatables)
{
    auto gone = Add("Gone", 10, {"Main"});
    gone->WithDisposeCondition(std::make_shared<FlagCondition>(true));
    auto next = Add("Next", 9, {"Main", "Map"});
    Hold(*next);
    auto kept = Add("Kept", 8, {"Main"}, true);
    kept->WithDisposeCondition(std::make_shared<FlagCondition>(true));
    auto last = Add("Last", 7, {"Main"});

    m_Processor.Process(HashString("Main"));
    std::vector<std::string> examined;
    for (const std::string& call : m_Journal.Calls)
        if (call.rfind("Processing(", 0) == 0)
            examined.push_back(call);
    EXPECT_THAT(examined, ElementsAre("Processing(2, Gone)", "Processing(3, Next)", "Processing(4, Kept)",
                                      "Processing(5, Last)"));
    EXPECT_THAT(Registered("Main"), ElementsAre("Next", "Kept", "Last"));
    EXPECT_EQ(m_Processor.QueuedCount(), 1u) << "Next runs, Last waits; Kept is not planned";
    next->Pending->SetResult();
    EXPECT_EQ(kept->Runs, 0);
    EXPECT_EQ(last->Runs, 1);
    EXPECT_THAT(Registered("Main"), ElementsAre("Kept"));
    EXPECT_THAT(Registered("Map"), IsEmpty()) << "a finished command leaves every one of its lists";
}

TEST_F(CommandProcessorTest, RepeatableCommandsStayAfterRunsAndFailures)
{
    auto repeatable = Add("Again", 1, {"Main"}, true);
    m_Processor.Process(HashString("Main"));
    repeatable->Throws = true;
    m_Processor.Process(HashString("Main"));
    repeatable->Throws = false;
    m_Processor.Process(HashString("Main"));
    EXPECT_EQ(repeatable->Runs, 3);
    EXPECT_THAT(Registered("Main"), ElementsAre("Again"));
    EXPECT_THAT(Runs(), ElementsAre("Execute(3, Again, Main)", "Execute(6, Again, Main)", "Execute(9, Again, Main)"));
    EXPECT_THAT(m_Journal.Calls, ::testing::Contains("Exception(6, Again, Main, Again broke)"));
}

TEST_F(CommandProcessorTest, CallbacksWithNothingRunningAreLoggedAndChangeNothing)
{
    Engine::Log::ScopedCapture log;
    auto stale = Add("Stale", 10, {"Main"});
    Hold(*stale);
    auto waiting = Add("Waiting", 5, {"Main"});
    m_Processor.Process(HashString("Main"));

    m_Processor.Clear();
    m_Processor.CommandFinished(HashString("Main"));
    stale->Pending->SetResult();
    m_Processor.OnCommandError(HashString("Main"), std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_THAT(log.Messages(), ElementsAre("CommandProcessor: CommandFinished called but no running command.",
                                            "CommandProcessor: CommandFinished called but no running command.",
                                            "CommandProcessor: OnCommandError called but no running command."));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
    EXPECT_EQ(waiting->Runs, 0);
}

TEST_F(CommandProcessorTest, AThrowingConditionEndsThePassAndLeavesWhatWasQueued)
{
    auto first = Add("First", 10, {"Main"});
    auto broken = Add("Broken", 5, {"Main"});
    auto brokenCondition = std::make_shared<FlagCondition>(true);
    brokenCondition->Throws = true;
    broken->SetCondition(brokenCondition);
    auto after = Add("After", 1, {"Main"});

    EXPECT_THROW(m_Processor.Process(HashString("Main")), std::runtime_error);
    EXPECT_THAT(m_Journal.Calls, ElementsAre("CategoryProcessing(1, Main)", "Processing(2, First)", "Planed(2, First)",
                                             "Processing(3, Broken)"));
    EXPECT_EQ(first->Runs, 0) << "nothing starts before the whole list is planned";
    EXPECT_EQ(m_Processor.QueuedCount(), 1u);

    brokenCondition->Throws = false;
    m_Processor.Process(HashString("Other"));
    EXPECT_EQ(first->Runs, 0) << "a pass that queues nothing starts nothing";
    m_Processor.Execute(HashString("Other"), false);
    EXPECT_EQ(first->Runs, 1);
    EXPECT_EQ(after->Runs, 0);
}

TEST_F(CommandProcessorTest, WithoutAJournalNothingIsRecordedAndIdsStayMinusOne)
{
    m_Processor.RegisterEventJournal(nullptr);
    auto command = Add("Plain", 1, {"Main"});
    Hold(*command);
    m_Processor.Process(HashString("Main"));
    EXPECT_EQ(command->Runs, 1);
    EXPECT_EQ(m_Processor.RunningCommandJournalId(), -1);
    EXPECT_EQ(m_Processor.GetJournalId(), -1);
    command->Pending->SetResult();
    EXPECT_THAT(m_Journal.Calls, IsEmpty());
}

TEST_F(CommandProcessorTest, TheSlotIsFreedBeforeTheNextStartsSoASubscriberCanPlanFirst)
{
    auto first = Add("First", 10, {"Main"});
    auto second = Add("Second", 5, {"Main"});
    auto urgent = Add("Urgent", 1, {"Urgent"});
    Hold(*first);
    std::vector<std::string> order;
    second->OnRun = [&] { order.push_back("Second"); };
    urgent->OnRun = [&] { order.push_back("Urgent"); };
    int freed = 0;
    Engine::Event<>::Handler onFreed = [&]
    {
        if (++freed == 1)
        {
            EXPECT_EQ(m_Processor.RunningCommand(), nullptr);
            m_Processor.Process(HashString("Urgent"));
        }
    };
    m_Processor.OnRunningCommandSlotFreed.Add(onFreed);
    m_Processor.Process(HashString("Main"));
    first->Pending->SetResult();
    // The subscriber's pass started the queue's head: the one that waited longest.
    EXPECT_THAT(order, ElementsAre("Second", "Urgent"));
    EXPECT_EQ(freed, 3);
}

TEST_F(CommandProcessorTest, InitializeSetsTheContextsOfEveryCommandInRegistrationOrder)
{
    std::vector<std::string> trace;
    std::vector<std::shared_ptr<Command>> commands;
    for (const char* name : {"A", "B"})
    {
        auto command = std::make_shared<TestCommand>(name, 1, Keys({"Main"}));
        auto condition = std::make_shared<FlagCondition>(true, name);
        condition->Trace = &trace;
        command->SetCondition(condition);
        commands.push_back(command);
    }
    m_Processor.RegisterCommands(commands, false);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THROW(m_Processor.RegisterCommand(nullptr, true), std::invalid_argument);
    EXPECT_EQ(m_Processor.AllCommands().size(), 2u);
    m_Processor.Initialize();
    EXPECT_THAT(trace, ElementsAre("A.SetContexts", "B.SetContexts"));
}
