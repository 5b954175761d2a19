#pragma once

#include "tools/worldgen/Common/GenerationError.h"

#include "engine/async/Task.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Geodrift::MapGraph
{
    class GraphRunner;
}

namespace Geodrift::WorldGraph
{
    class WorldGraphScene;

    enum class GenerationType : int32_t
    {
        Fresh = 0,
        Sourced = 1,
        Isolated = 2,
        SourcedIsolated = 3,
    };

    // Thrown by a step; with StopGeneration set the run ends after it.
    class GeodriftGenerationException : public std::runtime_error
    {
    public:
        GeodriftGenerationException(const std::string& message, bool stopGeneration)
            : std::runtime_error(message), StopGeneration(stopGeneration)
        {
        }

        bool StopGeneration;
    };

    struct GeodriftRunContext
    {
        MapGraph::GraphRunner* graphRunner = nullptr;
        std::vector<Common::GenerationError> errors;
        // Node Guids of the regions asked for; none: every region.
        std::optional<std::vector<std::string>> RegionIdFilter;
    };

    class IGenerationTask
    {
    public:
        virtual ~IGenerationTask() = default;
        // Reports failure by throwing.
        virtual Engine::Task<void> Execute(GeodriftRunContext& runContext, WorldGraphScene& graphScene) = 0;
    };

    class IGeodriftStepModule
    {
    public:
        virtual ~IGeodriftStepModule() = default;
        // In the order they must run.
        virtual std::vector<std::shared_ptr<IGenerationTask>> ScheduleGeneration(WorldGraphScene& graphScene,
                                                                                 GenerationType type) = 0;
    };

    // Runs the tasks every module schedules, one after another, and collects their errors.
    class GeodriftRunner
    {
    public:
        GeodriftRunner(WorldGraphScene* graphScene, MapGraph::GraphRunner* graphRunner,
                       std::vector<std::shared_ptr<IGeodriftStepModule>> modules);

        // The scene, the graph runner and the modules must outlive the task.
        Engine::Task<std::vector<Common::GenerationError>> Run(GenerationType type,
                                                               std::optional<std::vector<std::string>> regionIdFilter);

        // The class name of a task without its namespaces ("CreateMapRegionsTask").
        static std::string TaskClassName(const IGenerationTask& task);

    private:
        WorldGraphScene* m_GraphScene;
        MapGraph::GraphRunner* m_GraphRunner;
        std::vector<std::shared_ptr<IGeodriftStepModule>> m_Modules;
    };
} // namespace Geodrift::WorldGraph
