/*
 * Runs commands through a real CommandService and checks what the journal picked by
 * LoggingConfigService leaves behind. The remote_logs flag decides the journal: off gives
 * breadcrumb lines in the captured log, on gives structured records in the remote logger's buffer.
 * Most tests call Start, add Work commands, process their category and compare one of those two
 * outputs. A flag meant for the first choice has to be in the store before Start; SetFeatureFlag
 * swaps the journal on running services.
 */
#include "game/CommandLogging/LoggingConfigService.h"

#include "FakeCommandServiceHost.h"
#include "ListServices.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"
#include "engine/reflect/Json.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Commands/Command.h"
#include "framework/Core/Messages.h"
#include "game/Backend/FeatureFlagsService.h"
#include "game/Backend/GameBackendRemoteLogger.h"
#include "game/CommandLogging/CrashlyticsCommandExceptionsJournal.h"
#include "game/CommandLogging/RemoteCommandEventJournal.h"
#include "game/Commands/CommandService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Scripts::Runtime::Commands;
using Korvel::HashString;
using Korvel::Framework::Commands::Command;
using Korvel::Framework::Commands::ICommandEventJournal;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Backend::LogItem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TutorialCommands::CommandCategories;

namespace
{
    // A condition with a settable answer. Its type name is what the planning record lists under
    // ConditionInfo.
    class Switch final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit Switch(bool on) : On(on) {}
        bool IsTrue() override { return On; }
        std::string_view TypeName() const override { return "Switch"; }
        bool On;
    };

    // Of the one category no list uses: ends at once, fails, or lasts until released.
    class Work final : public Command
    {
    public:
        enum class Kind
        {
            Done,
            Fails,
            Held,
        };

        // The priority 10 given to the base comes back as Priority in the planning record. An
        // ineligible command is still registered, but its condition is false, so a pass does not
        // start it.
        Work(std::string name, Kind kind, bool eligible = true)
            : Command(10, TutorialCommands::CategoryKeys({CommandCategories::QuestsDiscovered})),
              m_Name(std::move(name)), m_Kind(kind)
        {
            m_Condition = std::make_shared<Switch>(eligible);
        }
        // Gives the instance's name, not the class's, so that journal lines can tell one Work from
        // another.
        std::string_view TypeName() const override { return m_Name; }

        // Used by Held alone: the command stays in flight until a test calls TrySetResult on it.
        Engine::TaskCompletionSource<> Release;

    protected:
        Engine::Task<> OnExecuteAsync() override
        {
            // Leaves the call directly, before any task is returned, so the failure tests cover a
            // throw at the start and not a task that faults later.
            if (m_Kind == Kind::Fails)
                throw std::runtime_error("the chest is gone");
            if (m_Kind == Kind::Held)
                return Release.GetTask();
            return Engine::Task<>::CompletedTask();
        }

    private:
        std::string m_Name;
        Kind m_Kind;
    };

    class CommandJournalsTest : public ::testing::Test
    {
    protected:
        // Messages is reached through static calls, so it is reset on both sides of a test to keep
        // state from passing to the next one.
        CommandJournalsTest()
        {
            Messages::Reset();
            // A finished map intro is taken out of the shipped list unplayed, so it adds no run of
            // its own here.
            m_Lists.Tutorials.SetCompleted("MapIntro", true);
        }
        ~CommandJournalsTest() override
        {
            // The services are members and still alive in this body. Deinitializing here lets them
            // part before the members are destroyed in reverse order of declaration.
            m_Context.DependencyManager().Deinitialize();
            Messages::Reset();
        }

        // The services as the game's installer orders them, through the container's passes.
        void Start()
        {
            m_Lists.RegisterIn(m_Context.DependencyManager());
            m_Context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&m_Service}, {&m_Logging}, {&m_RemoteLogger}, {&m_Flags}});
            // Registration has to be complete by now, since this pass and the next work on the
            // registered set.
            m_Context.DependencyManager().Initialize();
            m_Context.DependencyManager().Start();
        }

        // The tests call this after Start. The returned pointer lets a test release a held command
        // or make it repeatable once it is registered.
        std::shared_ptr<Work> Add(std::string name, Work::Kind kind, bool eligible = true)
        {
            auto work = std::make_shared<Work>(std::move(name), kind, eligible);
            m_Service.Processor()->RegisterCommand(work, true);
            return work;
        }

        void Process() { m_Service.ProcessCommands(CommandCategories::QuestsDiscovered); }

        // Keeps the buffer's order, which the tests compare as strictly as the texts.
        std::vector<std::string> RemoteMessages() const
        {
            std::vector<std::string> messages;
            for (const LogItem& item : m_RemoteLogger.BufferedRecords())
                messages.push_back(item.Message);
            return messages;
        }

        std::vector<std::string> CrashReportLines() const
        {
            std::vector<std::string> lines;
            // A match at position 0 means the message starts with the prefix; the same words
            // further inside a message do not count.
            for (const std::string& message : m_Log.Messages())
                if (message.rfind("crash reports: ", 0) == 0)
                    lines.push_back(message);
            return lines;
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Log::ScopedCapture m_Log;
        CommandsTesting::FakeCommandServiceHost m_Context;
        CommandsTesting::ListServices m_Lists;
        CommandService m_Service;
        LoggingConfigService m_Logging;
        Scripts::Runtime::Backend::GameBackendRemoteLogger m_RemoteLogger;
        Scripts::Runtime::Backend::FeatureFlagsService m_Flags;
    };

    // Counts its ids and the calls it was handed.
    class CountingJournal final : public Journals::CrashlyticsCommandExceptionsJournal
    {
    public:
        // Overrides this one record and leaves the ids to the base class, so GetUniqueEventId
        // counts as in the real journal.
        void Record_CategoryProcessing(int32_t eventId, const HashString& category) override
        {
            Seen.push_back(std::to_string(eventId) + " " + category.ToString());
        }
        std::vector<std::string> Seen;
    };
} // namespace

TEST_F(CommandJournalsTest, WithRemoteLogsOffASuccessfulCommandLeavesTwoBreadcrumbsAndAFailureOneReport)
{
    Start();
    ASSERT_NE(dynamic_cast<Journals::CrashlyticsCommandExceptionsJournal*>(m_Logging.Journal()), nullptr);
    Add("ChestCommand", Work::Kind::Done);
    // Its condition is false, so it must leave no breadcrumb: the two lines expected below are
    // both ChestCommand's.
    Add("IdleCommand", Work::Kind::Done, false);
    // Drops what starting and registering logged, so the comparison sees this pass alone.
    m_Log.Clear();
    Process();
    EXPECT_THAT(CrashReportLines(),
                ElementsAre("crash reports: Command Started ChestCommand in category QuestsDiscovered",
                            "crash reports: Command Finished Successfully ChestCommand in category "
                            "QuestsDiscovered"));

    Add("BrokenCommand", Work::Kind::Fails);
    m_Log.Clear();
    Process();
    const std::vector<std::string> lines = CrashReportLines();
    // Four lines, all of BrokenCommand: start, custom key, exception, report. ChestCommand was not
    // made repeatable and does not run again.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "crash reports: Command Started BrokenCommand in category QuestsDiscovered");
    EXPECT_EQ(lines[1], "crash reports: custom key Command = BrokenCommand");
    EXPECT_EQ(lines[2], "crash reports: Command Exception BrokenCommand in category QuestsDiscovered");
    EXPECT_THAT(lines[3], HasSubstr("non-fatal error would be recorded: std::runtime_error: the chest is gone"));
    EXPECT_TRUE(m_RemoteLogger.BufferedRecords().empty());
}

TEST_F(CommandJournalsTest, WithRemoteLogsOnThePlanningTraceGoesToTheRemoteLoggerInOrder)
{
    // Set in the store before Start, because the first journal is chosen while the services come
    // up.
    m_Lists.Store.Flags["remote_logs"] = true;
    Start();
    ASSERT_NE(dynamic_cast<Journals::RemoteCommandEventJournal*>(m_Logging.Journal()), nullptr);
    Add("ChestCommand", Work::Kind::Done);
    Process();
    EXPECT_THAT(RemoteMessages(),
                ElementsAre("ProcessCategory - QuestsDiscovered Start", "Command PLANED - ChestCommand",
                            "Command EXECUTE - ChestCommand[QuestsDiscovered]",
                            "Command EXECUTE FINISHED - ChestCommand[QuestsDiscovered]",
                            "ProcessCategory - QuestsDiscovered Finished"));
    // Index 1 is the planning record; index 0 is the start of the category.
    const LogItem& planned = m_RemoteLogger.BufferedRecords()[1];
    EXPECT_EQ(planned.Level, "INFO");
    EXPECT_EQ(planned.Data["Type"], "ChestCommand");
    EXPECT_EQ(planned.Data["Priority"], 10);
    // The pass itself took id 1, though its record, checked below, carries no EventId.
    EXPECT_EQ(planned.Data["EventId"], 2);
    EXPECT_EQ(planned.Data["ConditionInfo"][0]["Name"], "Switch");
    EXPECT_EQ(planned.Data["ConditionInfo"][0]["Status"], true);
    EXPECT_TRUE(planned.Data.contains("SessionId"));
    EXPECT_FALSE(m_RemoteLogger.BufferedRecords()[0].Data.contains("EventId"));
    // Breadcrumbs are the other journal's.
    EXPECT_TRUE(CrashReportLines().empty());
}

TEST_F(CommandJournalsTest, WorkThatEndsLaterIsRecordedFinishedAfterItsCategoryAndAFailureIsOneError)
{
    m_Lists.Store.Flags["remote_logs"] = true;
    Start();
    auto held = Add("SlowCommand", Work::Kind::Held);
    Process();
    held->Release.TrySetResult();
    // The finish may be recorded by work the runtime still has to run, so this waits for the fifth
    // record.
    m_Runtime.RunUntil([this] { return RemoteMessages().size() >= 5; });
    EXPECT_THAT(RemoteMessages(),
                ElementsAre("ProcessCategory - QuestsDiscovered Start", "Command PLANED - SlowCommand",
                            "Command EXECUTE - SlowCommand[QuestsDiscovered]",
                            "ProcessCategory - QuestsDiscovered Finished",
                            "Command EXECUTE FINISHED - SlowCommand[QuestsDiscovered]"));

    Add("BrokenCommand", Work::Kind::Fails);
    // Marks where the second pass begins, so that records of SlowCommand are not searched for
    // errors.
    const size_t before = m_RemoteLogger.BufferedRecords().size();
    Process();
    std::vector<const LogItem*> errors;
    for (size_t i = before; i < m_RemoteLogger.BufferedRecords().size(); ++i)
        if (m_RemoteLogger.BufferedRecords()[i].Level == "ERROR")
            errors.push_back(&m_RemoteLogger.BufferedRecords()[i]);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->Message, "Command EXCEPTION - BrokenCommand[QuestsDiscovered]");
    EXPECT_THAT(errors[0]->Data["Exception"].get<std::string>(), HasSubstr("the chest is gone"));
}

TEST_F(CommandJournalsTest, AFlagFlipSwapsTheJournalAtOnceWithItsIdsFromOne)
{
    Start();
    // Without this the command would be gone after its first pass, and the passes after the flips
    // would have nothing to run.
    Add("ChestCommand", Work::Kind::Done).get()->SetRepeatable(true);
    Process();
    EXPECT_TRUE(m_RemoteLogger.BufferedRecords().empty());

    m_Flags.SetFeatureFlag("remote_logs", true);
    Process();
    ASSERT_FALSE(m_RemoteLogger.BufferedRecords().empty());
    // The pass takes the first id of the new journal, the examined command the second.
    EXPECT_EQ(m_RemoteLogger.BufferedRecords()[1].Data["EventId"], 2);
    // The flip is written through to the store as well as acted on.
    EXPECT_TRUE(m_Lists.Store.Flags.at("remote_logs"));

    // A change to another flag must leave the remote journal in place.
    m_Flags.SetFeatureFlag("other_flag", false);
    EXPECT_NE(dynamic_cast<Journals::RemoteCommandEventJournal*>(m_Logging.Journal()), nullptr);
    m_Flags.SetFeatureFlag("remote_logs", false);
    const size_t remoteRecords = m_RemoteLogger.BufferedRecords().size();
    m_Log.Clear();
    Process();
    EXPECT_EQ(m_RemoteLogger.BufferedRecords().size(), remoteRecords);
    // Started and finished of the one command: breadcrumbs are back, while the remote count stays
    // where it was.
    EXPECT_EQ(CrashReportLines().size(), 2u);
}

TEST_F(CommandJournalsTest, TheCompositeHandsOutTheFirstJournalsIdsAndForwardsToEach)
{
    auto first = std::make_shared<CountingJournal>();
    auto second = std::make_shared<CountingJournal>();
    (void)second->GetUniqueEventId();
    (void)second->GetUniqueEventId();
    LoggingConfigService::MultipleCommandEventJournal both({first, second});
    EXPECT_EQ(both.GetUniqueEventId(), 1);
    EXPECT_EQ(both.GetUniqueEventId(), 2);
    // Two ids were drawn from second above. It now gives 3 and not 5, so the composite's two calls
    // took nothing from it.
    EXPECT_EQ(second->GetUniqueEventId(), 3);
    both.Record_CategoryProcessing(2, HashString("MapLoaded"));
    EXPECT_THAT(first->Seen, ElementsAre("2 MapLoaded"));
    EXPECT_THAT(second->Seen, ElementsAre("2 MapLoaded"));
}

TEST_F(CommandJournalsTest, LeavingTakesTheJournalOutOfTheCommandService)
{
    Start();
    Add("ChestCommand", Work::Kind::Done).get()->SetRepeatable(true);
    m_Logging.DeInitialize();
    EXPECT_EQ(m_Logging.Journal(), nullptr);
    m_Log.Clear();
    // The command is repeatable and still due, so silence here comes from the missing journal and
    // not from an empty pass.
    Process();
    EXPECT_TRUE(CrashReportLines().empty());
    // No longer listening either.
    m_Flags.SetFeatureFlag("remote_logs", true);
    EXPECT_EQ(m_Logging.Journal(), nullptr);
}
