/*
 * Runs scripted tasks through a GeodriftRunner and checks which tasks ran and which errors came
 * back. Step queues a ScriptedTask in the fixture's ListModule, and Run builds a runner over that
 * module and awaits it. While running, each task writes its name and the filter it saw to the
 * shared Journal, then calls the test's lambda, which may add errors or throw. Steps must be
 * queued before Run, and they execute in the order they were queued.
 */
#include "tools/worldgen/WorldGraph/GeodriftRunner.h"
#include "tools/worldgen/WorldGraph/RuntimeGraphData.h"

#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Geodrift::WorldGraph;
using Geodrift::Common::GenerationError;

namespace
{
    // Filter holds what the latest task saw, as each task overwrites it.
    struct Journal
    {
        std::vector<std::string> Ran;
        std::optional<std::vector<std::string>> Filter;
    };

    // The class name is part of a test: a plain failure is reported as "ScriptedTask: no regions",
    // so renaming the class changes the expected message. The journal is held by reference and
    // must outlive the task.
    class ScriptedTask final : public IGenerationTask
    {
    public:
        ScriptedTask(std::string name, Journal& journal, std::function<void(GeodriftRunContext&)> body)
            : m_Name(std::move(name)), m_Journal(journal), m_Body(std::move(body))
        {
        }

        Engine::Task<void> Execute(GeodriftRunContext& runContext, WorldGraphScene& graphScene) override
        {
            (void)graphScene;
            // Recorded before the body runs, because the body may throw and a failed task must
            // still appear in the journal.
            m_Journal.Ran.push_back(m_Name);
            m_Journal.Filter = runContext.RegionIdFilter;
            m_Body(runContext);
            // Makes the function a coroutine, which is what lets it return a Task without building
            // one by hand.
            co_return;
        }

    private:
        std::string m_Name;
        Journal& m_Journal;
        std::function<void(GeodriftRunContext&)> m_Body;
    };

    // Hands out the same tasks whatever the generation type, so the tests see the runner's
    // behaviour and not a module's choice.
    class ListModule final : public IGeodriftStepModule
    {
    public:
        std::vector<std::shared_ptr<IGenerationTask>> Tasks;

        std::vector<std::shared_ptr<IGenerationTask>> ScheduleGeneration(WorldGraphScene&, GenerationType) override
        {
            return Tasks;
        }
    };

    class GeodriftRunnerTest : public ::testing::Test
    {
    protected:
        void Step(
            const std::string& name, std::function<void(GeodriftRunContext&)> body = [](GeodriftRunContext&) {})
        {
            m_Module->Tasks.push_back(std::make_shared<ScriptedTask>(name, m_Journal, std::move(body)));
        }

        // The second module is empty, so each run also covers a module that schedules nothing next
        // to one that does.
        std::vector<GenerationError> Run(std::optional<std::vector<std::string>> filter = std::nullopt)
        {
            GeodriftRunner runner(&m_Scene, nullptr, {m_Module, std::make_shared<ListModule>()});
            return m_Runtime.Await(runner.Run(GenerationType::Fresh, std::move(filter)));
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        WorldGraphScene m_Scene;
        std::shared_ptr<ListModule> m_Module = std::make_shared<ListModule>();
        Journal m_Journal;
    };
} // namespace

TEST_F(GeodriftRunnerTest, ModulesThatScheduleNothingGiveNoErrors)
{
    EXPECT_TRUE(Run().empty());
    // Here the runner has no modules at all, unlike Run, which passes two modules without tasks.
    GeodriftRunner empty(&m_Scene, nullptr, {});
    EXPECT_TRUE(m_Runtime.Await(empty.Run(GenerationType::Sourced, std::nullopt)).empty());
}

TEST_F(GeodriftRunnerTest, APlainFailureIsRecordedWithTheTasksClassAndTheNextTaskRuns)
{
    Step("first", [](GeodriftRunContext&) { throw std::runtime_error("no regions"); });
    Step("second");
    const auto errors = Run(std::vector<std::string>{"r1"});
    ASSERT_EQ(errors.size(), 1u);
    // For an ordinary exception the runner puts the task's class name before the text, and there
    // is no node to attach the error to.
    EXPECT_EQ(errors[0].Message, "ScriptedTask: no regions");
    EXPECT_EQ(errors[0].NodeId, std::nullopt);
    EXPECT_EQ(m_Journal.Ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(m_Journal.Filter, (std::vector<std::string>{"r1"}));
}

TEST_F(GeodriftRunnerTest, AStoppingFailureReturnsOnlyTheTasksOwnErrors)
{
    Step("validate",
         [](GeodriftRunContext& context)
         {
             context.errors.emplace_back("one", "n1");
             context.errors.emplace_back("two", "n2");
             // The flag true ends the run. The exception's own text "stop" is not added: just the
             // two errors the task had put in the context come back, and the next step never
             // starts.
             throw GeodriftGenerationException("stop", true);
         });
    Step("never");
    const auto errors = Run();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].Message, "one");
    EXPECT_EQ(errors[1].Message, "two");
    EXPECT_EQ(m_Journal.Ran, std::vector<std::string>{"validate"});
}

TEST_F(GeodriftRunnerTest, AQuietFailureIsPassedOver)
{
    // With the flag false the failure leaves no error and the following task still runs.
    Step("quiet", [](GeodriftRunContext&) { throw GeodriftGenerationException("skip", false); });
    Step("next");
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(m_Journal.Ran, (std::vector<std::string>{"quiet", "next"}));
    EXPECT_EQ(m_Journal.Filter, std::nullopt);
}
