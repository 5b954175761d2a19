/*
 * Exercises hash-based keys, AND/OR conditions and commands by means of the fixtures'
 * FlagCondition and TestCommand. Conditions are judged by their answers, by how often a leaf was
 * asked and by one shared trace of call order; Tree flattens their status nodes into comparable
 * strings. Commands run with callbacks from Finishes, which records how a run ended, while a
 * pending task completion source lets a test decide when the work completes. Tests that execute a
 * command first create a HeadlessRuntime and step its frames by hand where they need to.
 */
#include "CommandFixtures.h"

#include "engine/async/UnobservedErrors.h"
#include "engine/core/DescribeException.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Commands/Conditions/ConditionOperation.h"
#include "framework/Core/DependencyLocator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unordered_set>

using namespace CommandTesting;
using Korvel::Framework::Conditions::ANDCondition;
using Korvel::Framework::Conditions::ConditionInfo;
using Korvel::Framework::Conditions::ORCondition;
using ::testing::ElementsAre;

namespace
{
    // "Name=Status[child, child]" for a whole tree.
    std::string Tree(const ConditionInfo& node)
    {
        std::string text = node.Name + "=" + (node.Status ? "T" : "F");
        // Childs is optional: a node without it prints no brackets, while an empty list would
        // print "[]", so the two cases stay distinct.
        if (node.Childs)
        {
            text += "[";
            for (size_t i = 0; i < node.Childs->size(); ++i)
                text += (i > 0 ? ", " : "") + Tree((*node.Childs)[i]);
            text += "]";
        }
        return text;
    }

    // Both callbacks capture this, so the instance must stay in place and outlive the runs it was
    // handed to. The tests declare it before the command for that reason.
    struct Finishes
    {
        std::vector<std::string> Finished;
        std::vector<std::string> Failed;

        Command::FinishAction OnFinish()
        {
            return [this](const HashString& category) { Finished.push_back(category.ToString()); };
        }
        Command::ErrorAction OnError()
        {
            // The category and the message become one string, such as "MapLoaded: later", so a
            // single comparison shows which run failed and why.
            return [this](const HashString& category, std::exception_ptr error)
            { Failed.push_back(category.ToString() + ": " + Engine::DescribeException(error)); };
        }
    };
} // namespace

TEST(HashStringTest, KeysAreEqualExactlyWhenTheirDeterministicHashesAre)
{
    // The expected hashes are literals: a changed algorithm fails here even if it still agrees
    // with itself.
    EXPECT_EQ(HashString("").Hash(), 757602046);
    EXPECT_EQ(HashString().Hash(), 757602046);
    EXPECT_EQ(HashString("abc").Hash(), -320589142);
    EXPECT_EQ(HashString::GetDeterministicHashCode("abc"), -320589142);

    EXPECT_EQ(HashString("EnterMapScreen"), HashString("EnterMapScreen"));
    EXPECT_EQ(HashString::Hasher{}(HashString("EnterMapScreen")), HashString::Hasher{}(HashString("EnterMapScreen")));
    EXPECT_FALSE(HashString("EnterMapScreen") == HashString("EnterMainScreen"));
    // Two texts of one hash are one key; the text of each stays its own.
    const HashString a("abaC");
    const HashString b("acab");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.ToString(), "abaC");
    EXPECT_EQ(b.ToString(), "acab");
    // Only a is inserted. Finding b needs both the hasher and the equality to ignore the differing
    // text, since the set uses the two together.
    std::unordered_set<HashString, HashString::Hasher> keys{a};
    EXPECT_TRUE(keys.contains(b));
}

TEST(ConditionTest, AndAndOrStopAtTheFirstDecidingOperandAndAnswerTheirEmptyCases)
{
    // With no operand to decide, each compound answers the neutral value of its operation: true
    // for AND, false for OR.
    EXPECT_TRUE(ANDCondition(ANDCondition::Operands{}).IsTrue());
    EXPECT_FALSE(ORCondition(ORCondition::Operands{}).IsTrue());

    struct Case
    {
        bool IsAnd;
        bool First;
        bool Second;
        bool Expected;
        // Evaluations expected of the second operand: 0 when the first one already decides.
        int SecondAsked;
    };
    // The first row is AND(F,T): the false operand settles it, so the answer is F and the second
    // is not asked. The second row, AND(T,F), has to ask both.
    const Case cases[] = {
        {true, false, true, false, 0}, {true, true, false, false, 1}, {true, true, true, true, 1},
        {false, true, false, true, 0}, {false, false, true, true, 1}, {false, false, false, false, 1},
    };
    for (const Case& c : cases)
    {
        // Fresh leaves for each row, because Asked accumulates over a leaf's life.
        auto first = std::make_shared<FlagCondition>(c.First);
        auto second = std::make_shared<FlagCondition>(c.Second);
        std::unique_ptr<Condition> condition;
        if (c.IsAnd)
            condition = std::make_unique<ANDCondition>(ANDCondition::Operands{first, second});
        else
            condition = std::make_unique<ORCondition>(ORCondition::Operands{first, second});
        const std::string label =
            std::string(c.IsAnd ? "AND(" : "OR(") + (c.First ? "T," : "F,") + (c.Second ? "T)" : "F)");
        EXPECT_EQ(condition->IsTrue(), c.Expected) << label;
        EXPECT_EQ(first->Asked, 1) << label;
        EXPECT_EQ(second->Asked, c.SecondAsked) << label;
    }
}

TEST(ConditionTest, CompoundsPrepareInOrderAndSetContextsFromTheLastOperand)
{
    // The leaves share this one vector, so it shows the order between them and not just within
    // each.
    std::vector<std::string> trace;
    auto a = std::make_shared<FlagCondition>(true, "A");
    auto b = std::make_shared<FlagCondition>(true, "B");
    auto c = std::make_shared<FlagCondition>(true, "C");
    for (auto* leaf : {a.get(), b.get(), c.get()})
        leaf->Trace = &trace;
    ANDCondition condition({a, std::make_shared<ORCondition>(ORCondition::Operands{b, c})});
    condition.Prepare();
    const Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator(false);
    condition.SetContexts(locator);
    // Preparation runs forward through the nesting. Contexts run backward at both levels: the AND
    // starts with its last operand, the OR, which itself takes C before B, and A comes last.
    EXPECT_THAT(trace,
                ElementsAre("A.Prepare", "B.Prepare", "C.Prepare", "C.SetContexts", "B.SetContexts", "A.SetContexts"));
}

TEST(ConditionTest, TheStatusTreeNestsTheOperandsNodesUnderTheCompoundsOwn)
{
    auto a = std::make_shared<FlagCondition>(true, "A");
    auto b = std::make_shared<FlagCondition>(false, "B");
    auto c = std::make_shared<FlagCondition>(true, "C");
    ANDCondition condition({a, std::make_shared<ORCondition>(ORCondition::Operands{b, c})});
    std::vector<ConditionInfo> status;
    condition.GetStatus(status);
    ASSERT_EQ(status.size(), 1u);
    // The OR is true through C although B is false, and with A true the AND is true as well.
    EXPECT_EQ(Tree(status[0]), "ANDCondition=T[A=T, ORCondition=T[B=F, C=T]]");
    EXPECT_FALSE((*status[0].Childs)[0].Childs.has_value()) << "a leaf has no children at all";

    // A false first operand: the compound's own answer does not ask the second again.
    b->Value = false;
    c->Value = false;
    a->Value = false;
    // The first GetStatus has already asked C, so the count starts over to measure the second pass
    // alone.
    c->Asked = 0;
    status.clear();
    condition.GetStatus(status);
    EXPECT_EQ(Tree(status[0]), "ANDCondition=F[A=F, ORCondition=F[B=F, C=F]]");
    // With A true, the AND's own answer would have gone on into the OR and could have reached C
    // once more.
    EXPECT_EQ(c->Asked, 2) << "once for its own node, once for the OR's; the AND stopped at A";
}

namespace
{
    // Uses the base constructor that takes just a priority and categories, so the flags its test
    // reads are the base's defaults.
    class ShortFormCommand final : public Command
    {
    public:
        ShortFormCommand() : Command(3, Keys({"A"})) {}
        std::string_view TypeName() const override { return "ShortFormCommand"; }
    };

    // Records the order in which its services are taken.
    class TracingCommand final : public Command
    {
    public:
        // The trace is kept by reference and must outlive the command.
        explicit TracingCommand(std::vector<std::string>& trace) : Command(1, {}), m_Trace(trace) {}
        std::string_view TypeName() const override { return "TracingCommand"; }
        void Set(std::shared_ptr<Condition> condition) { m_Condition = std::move(condition); }

    protected:
        void OnSetContexts(const CommandLocator&) override { m_Trace.push_back("OnSetContexts"); }

    private:
        std::vector<std::string>& m_Trace;
    };
} // namespace

TEST(CommandTest, TheShortFormIsImportantOnlyAndTheBuildersReturnTheSameCommand)
{
    ShortFormCommand command;
    EXPECT_TRUE(command.Important());
    EXPECT_FALSE(command.Repeatable());
    EXPECT_FALSE(command.Blocking());
    // Comparing addresses shows that the builder hands back the command itself and not a copy,
    // which is what makes chained calls act on one object.
    EXPECT_EQ(&command.WithIsRepeatable(true), &command);
    EXPECT_TRUE(command.Repeatable());
    auto dispose = std::make_shared<FlagCondition>(true);
    EXPECT_EQ(&command.WithDisposeCondition(dispose), &command);
    EXPECT_TRUE(command.ShouldBeDisposed());
}

TEST(CommandTest, MissingConditionsReadAsTheValueTheyStandFor)
{
    TestCommand command("X", 1, {});
    EXPECT_TRUE(command.CanExecute());
    EXPECT_FALSE(command.ShouldBeDisposed());
    // The info is a variant: a sentence with the assumed value while no condition is set, status
    // nodes once there is one. std::get throws on the wrong alternative, so each read also checks
    // the form.
    EXPECT_EQ(std::get<std::string>(command.DEBUG_GetConditionInfo()), "Condition is null == true");
    EXPECT_EQ(std::get<std::string>(command.DEBUG_GetDisposeConditionInfo()), "Condition is null == false");

    command.SetCondition(std::make_shared<FlagCondition>(false, "Gate"));
    command.WithDisposeCondition(std::make_shared<FlagCondition>(true, "Done"));
    EXPECT_FALSE(command.CanExecute());
    const auto status = std::get<std::vector<ConditionInfo>>(command.DEBUG_GetConditionInfo());
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(Tree(status[0]), "Gate=F");
    const auto dispose = std::get<std::vector<ConditionInfo>>(command.DEBUG_GetDisposeConditionInfo());
    ASSERT_EQ(dispose.size(), 1u);
    EXPECT_EQ(Tree(dispose[0]), "Done=T");
}

TEST(CommandTest, ContextsReachTheCommandThenItsExecuteThenItsDisposeCondition)
{
    std::vector<std::string> trace;
    TracingCommand command(trace);
    auto gate = std::make_shared<FlagCondition>(true, "Gate");
    auto done = std::make_shared<FlagCondition>(false, "Done");
    gate->Trace = done->Trace = &trace;
    command.Set(gate);
    command.WithDisposeCondition(done);
    const Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator(false);
    command.SetContexts(locator);
    command.PrepareCondition();
    // SetContexts calls the command's own hook before either condition. Between the two conditions
    // both passes go forward, execute condition first, unlike the reversed context order inside a
    // compound.
    EXPECT_THAT(trace,
                ElementsAre("OnSetContexts", "Gate.SetContexts", "Done.SetContexts", "Gate.Prepare", "Done.Prepare"));
}

TEST(CommandTest, TextFormAndJournalDataNameTheSettings)
{
    // The last two arguments are repeatable and blocking. They differ here, so that swapping them
    // would show in both the text and the journal data.
    TestCommand command("X", 99, Keys({"EnterMapScreen", "MapObjectExhausted"}), false, true);
    EXPECT_EQ(command.ToString(), "X_P99_CEnterMapScreen,MapObjectExhausted_RFalse_BTrue");
    EXPECT_EQ(command.CmdName(), "X");

    const Command::JournalData data = command.DEBUG_GetJournalData();
    ASSERT_EQ(data.Count(), 5u);
    const char* keys[] = {"Type", "Priority", "Categories", "Repeatable", "Blocking"};
    // Reading by position pins the order of the entries, which the lookups by key below would not
    // notice.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(data.EntryAt(i).first, keys[i]);
    EXPECT_EQ(std::get<std::string>(data.At("Type")), "X");
    EXPECT_EQ(std::get<int32_t>(data.At("Priority")), 99);
    // The journal joins the categories with " ; ", whereas the text form above uses a bare comma.
    EXPECT_EQ(std::get<std::string>(data.At("Categories")), "EnterMapScreen ; MapObjectExhausted");
    EXPECT_EQ(std::get<bool>(data.At("Repeatable")), false);
    EXPECT_EQ(std::get<bool>(data.At("Blocking")), true);
}

TEST(CommandTest, AThrowingCommandReportsOnceToTheErrorCallbackAndNeverFinishes)
{
    Engine::Testing::HeadlessRuntime runtime;
    Finishes finishes;
    TestCommand command("X", 1, {});
    command.Throws = true;
    command.Execute(HashString("EnterMainScreen"), finishes.OnFinish(), finishes.OnError());
    // The extra frames give a second report the chance to appear; ElementsAre accepts exactly one
    // entry.
    runtime.RunFrames(2);
    EXPECT_THAT(finishes.Failed, ElementsAre("EnterMainScreen: X broke"));
    EXPECT_TRUE(finishes.Finished.empty());

    // The same from a task that fails later.
    finishes.Failed.clear();
    command.Throws = false;
    // Keeps the next run open after Execute returns, until the test completes this source.
    command.Pending = std::make_unique<Engine::TaskCompletionSource<>>();
    command.Execute(HashString("MapLoaded"), finishes.OnFinish(), finishes.OnError());
    runtime.RunFrames(1);
    EXPECT_TRUE(finishes.Failed.empty());
    command.Pending->SetException(std::make_exception_ptr(std::runtime_error("later")));
    // No frame runs after SetException, so the error callback has to be reached from within that
    // call.
    EXPECT_THAT(finishes.Failed, ElementsAre("MapLoaded: later"));
    EXPECT_TRUE(finishes.Finished.empty());

    // Without an error callback the failure is dropped.
    command.Throws = true;
    command.Execute(HashString("MapLoaded"), finishes.OnFinish(), nullptr);
    // Dropped also means not counted as unobserved, in contrast to an exception thrown by a finish
    // callback.
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

TEST(CommandTest, SynchronousWorkHasFinishedWhenExecuteReturnsAndAFinishCountsOnce)
{
    Engine::Testing::HeadlessRuntime runtime;
    Finishes finishes;
    TestCommand command("X", 1, {});
    command.Execute(HashString("A"), finishes.OnFinish(), finishes.OnError());
    // Checked without running a frame: the finish must have arrived before Execute returned.
    EXPECT_THAT(finishes.Finished, ElementsAre("A"));

    finishes.Finished.clear();
    command.Pending = std::make_unique<Engine::TaskCompletionSource<>>();
    command.Execute(HashString("B"), finishes.OnFinish(), finishes.OnError());
    EXPECT_TRUE(finishes.Finished.empty());
    // The command finishes itself before its work ends, then the run ends too: one finish.
    command.Finish();
    command.Finish();
    command.Pending->SetResult();
    runtime.RunFrames(1);
    // The first Finish delivers "B"; the second one and the end of the work add nothing. A
    // repeated delivery would make the list "B", "B".
    EXPECT_THAT(finishes.Finished, ElementsAre("B"));
    EXPECT_TRUE(finishes.Failed.empty());
}

TEST(CommandTest, AFailureInsideTheFinishGoesToTheUnobservedErrorReport)
{
    Engine::Testing::HeadlessRuntime runtime;
    Finishes finishes;
    TestCommand command("X", 1, {});
    command.Execute(
        HashString("A"), [](const HashString&) { throw std::runtime_error("finish broke"); }, finishes.OnError());
    // The work itself succeeded, so its error callback stays silent about an exception that came
    // from the finish callback.
    EXPECT_TRUE(finishes.Failed.empty());
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 1u);
    EXPECT_EQ(Engine::UnobservedErrors::LastMessage(), "finish broke");
}

TEST(CommandTest, ARunKeepsItsCommandAliveWhenEveryOtherOwnerLetsGo)
{
    Engine::Testing::HeadlessRuntime runtime;
    Finishes finishes;
    // Owned by a shared_ptr, unlike the stack commands of the other tests, so that the run has
    // ownership to share.
    auto command = std::make_shared<TestCommand>("X", 1, Keys({}));
    auto source = std::make_shared<Engine::TaskCompletionSource<>>();
    // Pending is a copy of source and completes the same task. The test keeps source because it
    // cannot reach the command's member after letting go of the command.
    command->Pending = std::make_unique<Engine::TaskCompletionSource<>>(*source);
    std::weak_ptr<TestCommand> watch = command;
    command->Execute(HashString("A"), finishes.OnFinish(), finishes.OnError());
    command.reset();
    // The test's own reference is gone, so what keeps the command alive here is the unfinished
    // run.
    ASSERT_FALSE(watch.expired());
    source->SetResult();
    EXPECT_THAT(finishes.Finished, ElementsAre("A"));
    // The run must release its reference by the time SetResult returns; one left behind would leak
    // the command.
    EXPECT_TRUE(watch.expired());
}
