/*
 * Runs a scripted tutorial command and a follower through a real command processor and tutorial
 * service, on a headless runtime. The step, the tutorial's hooks and the follower all write to one
 * log, so a test reads the whole order of events from a single list. A test registers the pair,
 * enters the category and then advances frames by hand, since the step ends a frame after it
 * starts. The last test swaps in the shipped settings and checks them against the real command
 * list instead.
 */
#include "game/Commands/TutorialCommands/TutorialCommand.h"
#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Screens/IScreen.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/Commands/TutorialCommands/TutorialCommandList.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/SettingsManager.h"
#include "game/Settings/TutorialSettings.h"
#include "game/Tutorials/TutorialContent.h"
#include "game/Tutorials/TutorialService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace TutorialCommandTesting
{
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Korvel::Framework::Commands::Command;
    using Json = Engine::Reflect::Json::Any;
    using Step = Korvel::Framework::TutorialManager::TutorialStep<Korvel::Framework::Screens::IScreenView>;

    // Ends at a frame's end, or fails there.
    class TimedStep final : public Step
    {
    public:
        // The log is kept as a plain pointer, so it has to outlive the step.
        TimedStep(std::vector<std::string>& log, bool fails) : Step(nullptr), m_Log(&log), m_Fails(fails) {}

    protected:
        void OnStart() override {}
        Engine::Task<> OnStartAsync() override
        {
            // Logged before the wait, so a failing step leaves the same entry as one that
            // succeeds.
            m_Log->push_back("step");
            // The wait makes the failure arrive a frame later, in a run that is already under way,
            // rather than inside the call that started it.
            co_await Engine::NextFrame();
            if (m_Fails)
                throw std::runtime_error("the step's target is gone");
        }

    private:
        std::vector<std::string>* m_Log;
        bool m_Fails;
    };

    // Records its hooks, in order.
    class RecordingTutorialCommand final : public TutorialCommand
    {
    public:
        RecordingTutorialCommand(std::vector<std::string>& log, bool enableBack, bool stepFails)
            : TutorialCommand(99, CategoryKeys({CommandCategories::EnterMapScreen}), nullptr, enableBack), m_Log(&log)
        {
            // The step gets the same log as the command, which is what places "step" between
            // "process" and "before finish".
            m_Steps.push_back(std::make_shared<TimedStep>(log, stepFails));
            // The callback captures the raw this pointer. A shared pointer stored in the command's
            // own member would keep the command alive forever.
            m_AfterCompleteCallback = [this] { m_Log->push_back("after complete"); };
        }
        std::string TutorialId() const override { return "RepairCastle"; }
        const StepList& TutorialSteps() const override { return m_Steps; }
        std::string_view TypeName() const override { return "RecordingTutorialCommand"; }

        // Set it between Register and Enter; the finish hook reads it when it runs.
        bool FinishFails = false;

    protected:
        Engine::Task<> OnBeforeStart() override
        {
            // Each override logs first and then calls the base, so an entry means that the hook
            // was entered, not that it finished.
            m_Log->push_back("before start");
            co_await TutorialCommand::OnBeforeStart();
        }
        Engine::Task<> ProcessTutorial() override
        {
            m_Log->push_back("process");
            co_await m_Tutorial->StartTutorialAsync();
        }
        Engine::Task<> OnBeforeFinish() override
        {
            m_Log->push_back("before finish");
            // The base hook is awaited before the throw, so a test of a failing finish still has
            // the base's own work done.
            co_await TutorialCommand::OnBeforeFinish();
            if (FinishFails)
                throw std::runtime_error("the finish hook's screen is gone");
        }
        void Cleanup() override
        {
            m_Log->push_back("cleanup");
            TutorialCommand::Cleanup();
        }

    private:
        std::vector<std::string>* m_Log;
        StepList m_Steps;
    };

    // The command queued behind a tutorial in the same category.
    class NextCommand final : public Command
    {
    public:
        explicit NextCommand(std::vector<std::string>& log)
            : Command(10, CategoryKeys({CommandCategories::EnterMapScreen})), m_Log(&log)
        {
        }
        std::string_view TypeName() const override { return "NextCommand"; }

    protected:
        void OnExecute() override { m_Log->push_back("next command"); }

    private:
        std::vector<std::string>* m_Log;
    };

    class TutorialCommandTest : public ::testing::Test
    {
    protected:
        TutorialCommandTest() : settings("TutorialSettings", Settings())
        {
            Scripts::Runtime::Tutorials::RegisterTutorialContent();
            // The holder is set before the context starts, so that services starting there already
            // find a screen stack behind the stub.
            screens.Holder = stack.holder;
            context.Start({Descriptor(&screens), Descriptor(&service)});
            stack.Start(context, runtime);
            using Any = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            locator.Register(Any(&screens));
            locator.Register(Any(&service));
            // The cast registers the context under its interface type rather than under the
            // concrete test class.
            locator.Register(Any(static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&context)));
            processor.RegisterDependencyLocator(&locator);
        }
        // The destructor body runs before any member is destroyed, so the stack stops while the
        // context and the runtime still exist.
        ~TutorialCommandTest() override { stack.Stop(); }

        static Json Settings()
        {
            Json settings{{"$type", "TutorialSettings"},
                          {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                          {"BackgroundAlpha", 0.5}};
            // The key has to equal the TutorialId of RecordingTutorialCommand, because the service
            // looks definitions up by that string.
            settings["$children"]["RepairCastle"] =
                Json{{"$type", "ZelvanTutorialDefinition"},
                     {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                     {"id", 7},
                     {"TutorialOverlayPrefab", Scripts::Runtime::Tutorials::TutorialOverlayTemplateAddress}};
            return settings;
        }

        std::shared_ptr<RecordingTutorialCommand> Register(bool enableBack, bool stepFails)
        {
            // The tutorial is also returned to the test, which keeps it alive for inspection after
            // the processor has finished with it.
            auto tutorial = std::make_shared<RecordingTutorialCommand>(log, enableBack, stepFails);
            processor.RegisterCommands({tutorial, std::make_shared<NextCommand>(log)}, true);
            return tutorial;
        }

        void Enter() { processor.Process(CategoryKey(CommandCategories::EnterMapScreen)); }

        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
        // Members are built from top to bottom and destroyed in reverse. The runtime comes first
        // so that it outlasts everything else, and the processor follows the locator it is given.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::SettingsRegistryLoad settings;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        Scripts::Testing::ScreenHolderLocatorStub screens;
        Scripts::Runtime::Tutorials::TutorialService service;
        Scripts::Testing::TestScreenStack stack;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{true};
        Korvel::Framework::Commands::CommandProcessor processor;
        std::vector<std::string> log;
    };

    TEST_F(TutorialCommandTest, ARunGoesThroughItsHooksInOrderAndLeavesTheBackKeyAsItsFlagSays)
    {
        for (bool enableBack : {true, false})
        {
            SCOPED_TRACE(enableBack);
            log.clear();
            // The first round leaves the tutorial completed. Without the reset that state would
            // carry over into the second round, and the check of Completed there would prove
            // nothing.
            service.ResetTutorials();
            auto tutorial = Register(enableBack, false);
            EXPECT_EQ(tutorial->CmdName(), "RepairCastle Tutorial");
            Enter();
            // No frame has been advanced since Enter, so these two checks see the tutorial while
            // its step is still waiting.
            EXPECT_FALSE(stack.holder->BackActionEnabled()) << "off while it runs";
            EXPECT_TRUE(service.IsTutorialRunning());
            runtime.RunUntil([&] { return !processor.IsSomethingBlockingRunning(); });
            // The extra frames let work that follows the end of the blocking part settle before
            // the log is compared.
            runtime.RunFrames(2);
            // ElementsAre compares the whole list, so this also states that the follower does not
            // run after a successful tutorial, unlike after a failed one.
            EXPECT_THAT(log, ::testing::ElementsAre("before start", "process", "step", "before finish", "cleanup",
                                                    "after complete"));
            EXPECT_EQ(stack.holder->BackActionEnabled(), enableBack);
            EXPECT_TRUE(service.GetTutorialData("RepairCastle")->Completed);
            EXPECT_EQ(tutorial->RunningTutorial()->TutorialOverlayInstance(), nullptr);
            // Each round registers a new pair of commands, so the processor is emptied first and
            // then given the locator again for the next round.
            processor.Clear();
            processor.RegisterDependencyLocator(&locator);
        }
    }

    TEST_F(TutorialCommandTest, AFailedRunIsPutBackAndTheNextCommandRuns)
    {
        auto tutorial = Register(true, true);
        Enter();
        ASSERT_TRUE(service.IsTutorialRunning());
        auto* overlay = tutorial->RunningTutorial()->TutorialOverlayInstance();
        // Without this the later check for a null overlay would also pass for a run that never
        // created one.
        ASSERT_NE(overlay, nullptr);
        // The step throws on the first of these frames; the others leave room for the finish hook
        // and the follower.
        runtime.RunFrames(3);

        // The finish hook still runs after the step has thrown, which is why "before finish" is in
        // the list.
        EXPECT_THAT(log, ::testing::ElementsAre("before start", "process", "step", "before finish", "next command"))
            << "no cleanup of the contexts and no after-complete callback";
        EXPECT_EQ(tutorial->RunningTutorial()->TutorialOverlayInstance(), nullptr) << "the overlay is gone";
        EXPECT_FALSE(service.IsTutorialRunning());
        EXPECT_FALSE(service.GetTutorialData("RepairCastle")->Completed) << "it runs again at a later start";
        EXPECT_TRUE(stack.holder->BackActionEnabled());
    }

    TEST_F(TutorialCommandTest, AFinishHookFailingAfterAFailedRunIsAWarningAndTheNextCommandStillRuns)
    {
        auto tutorial = Register(true, true);
        tutorial->FinishFails = true;
        // The capture has to start before Enter, so that it covers the whole run.
        Engine::Log::ScopedCapture captured;
        Enter();
        runtime.RunFrames(3);

        EXPECT_THAT(log, ::testing::ElementsAre("before start", "process", "step", "before finish", "next command"));
        EXPECT_FALSE(service.IsTutorialRunning());
        std::vector<std::string> warnings;
        // Filtering by level makes the level part of the test: the same text logged as an error
        // would not be found below.
        for (const auto& line : captured.Entries())
            if (line.Level == Engine::LogLevel::Warning)
                warnings.push_back(line.Message);
        EXPECT_THAT(warnings, ::testing::Contains("The tutorial RepairCastle could not finish its hooks after a failed "
                                                  "run: the finish hook's screen is gone"))
            << testing::PrintToString(captured.Lines());
    }

    TEST_F(TutorialCommandTest, TheShippedSettingsHoldADefinitionForEveryListedTutorial)
    {
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
        // Loaded over the fixture's settings, which hold just RepairCastle. It is a named local so
        // that it stays loaded until the lookups below are done.
        const Scripts::Testing::SettingsRegistryLoad shipped("TutorialSettings", Json::parse(file));
        const auto commands = BuildTutorialCommands();
        std::set<int32_t> ids;
        int tutorials = 0;
        for (const auto& command : commands)
        {
            // The list may hold other kinds of command too; those have no definition to look up
            // and are skipped.
            auto* tutorial = dynamic_cast<TutorialCommand*>(command.get());
            if (tutorial == nullptr)
                continue;
            ++tutorials;
            SCOPED_TRACE(tutorial->TutorialId());
            const auto definition = service.GetTutorialDefinition(tutorial->TutorialId());
            ids.insert(definition->id);
        }
        // Guards against a list that is empty or cut short, for which the loop would check little
        // or nothing: 20 tutorials fail, 21 pass.
        EXPECT_GT(tutorials, 20);
        auto* definitions = dynamic_cast<Scripts::Runtime::Settings::TutorialSettings*>(
            Scripts::Runtime::Settings::SettingsManager::TutorialSettings());
        ASSERT_NE(definitions, nullptr);
        // Duplicate ids collapse in the set: three definitions with the ids 1, 2 and 2 give a size
        // of 2 against a count of 3. A definition that no listed tutorial uses also makes the
        // counts differ.
        EXPECT_EQ(static_cast<int>(ids.size()), definitions->GetChildCount()) << "one definition each, each id its own";
    }
} // namespace TutorialCommandTesting
