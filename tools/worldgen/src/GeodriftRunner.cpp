/*
 * Runs the generation steps that the modules schedule, one after another, and returns the errors
 * they gathered. All tasks share one context, which carries the graph runner, the region filter
 * and the error list. An ordinary exception is logged and recorded and the next task still runs,
 * while a GeodriftGenerationException can end the loop.
 */
#include "tools/worldgen/WorldGraph/GeodriftRunner.h"

#include "tools/worldgen/Common/TimeTracker.h"

#include "engine/core/TypeInfo.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <exception>
#include <typeinfo>

namespace Geodrift::WorldGraph
{
    GeodriftRunner::GeodriftRunner(WorldGraphScene* graphScene, MapGraph::GraphRunner* graphRunner,
                                   std::vector<std::shared_ptr<IGeodriftStepModule>> modules)
        : m_GraphScene(graphScene), m_GraphRunner(graphRunner), m_Modules(std::move(modules))
    {
    }

    // Cuts the demangled type name after its last "::", so "A::B::Task" becomes "Task". A name
    // without a namespace is returned whole.
    std::string GeodriftRunner::TaskClassName(const IGenerationTask& task)
    {
        const std::string name = Engine::DemangledName(typeid(task));
        const auto last = name.rfind("::");
        return last == std::string::npos ? name : name.substr(last + 2);
    }

    Engine::Task<std::vector<Common::GenerationError>> GeodriftRunner::Run(
        GenerationType type, std::optional<std::vector<std::string>> regionIdFilter)
    {
        GeodriftRunContext context;
        context.graphRunner = m_GraphRunner;
        context.RegionIdFilter = std::move(regionIdFilter);

        // Everything is scheduled before the first task runs.
        std::vector<std::shared_ptr<IGenerationTask>> tasks;
        // Tasks run in module order, and within a module in the order it returned them.
        for (const auto& module : m_Modules)
            for (auto& task : module->ScheduleGeneration(*m_GraphScene, type))
                tasks.push_back(std::move(task));

        for (const auto& task : tasks)
        {
            const std::string className = TaskClassName(*task);
            Common::TimeTracker step("Step " + className);
            bool stop = false;
            // The message is carried out of the handler so that the step is disposed on the same
            // path for success and failure, before anything is logged.
            std::optional<std::string> failure;
            try
            {
                // An exception thrown inside the task surfaces here, at the await, and so lands in
                // the handlers below.
                co_await task->Execute(context, *m_GraphScene);
            }
            catch (const GeodriftGenerationException& error)
            {
                // A stopping task has recorded its own errors; a quiet one asks for nothing.
                stop = error.StopGeneration;
            }
            catch (const std::exception& error)
            {
                failure = error.what();
            }
            step.Dispose();
            if (failure)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<GeodriftRunner>().Error("{}: {}", className,
                                                                                                    *failure);
                // The entry names the task and has no second value. The stop flag stays false on
                // this path, so the loop goes on.
                context.errors.emplace_back(className + ": " + *failure, std::nullopt);
            }
            if (stop)
                break;
        }
        // A member of a local is not moved implicitly by co_return, so without std::move the
        // vector would be copied.
        co_return std::move(context.errors);
    }
} // namespace Geodrift::WorldGraph
