#pragma once

#include "tools/worldgen/Placement/MapRegions.h"
#include "tools/worldgen/WorldGraph/GeodriftRunner.h"
#include "tools/worldgen/WorldGraph/WorldGraphNodes.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Geodrift::WorldGraph::Modules::Regions
{
    // Every region needs a segment definition and a size, every gate its area shape; otherwise
    // the run stops after the errors.
    class ValidateRegionsSetupTask final : public IGenerationTask
    {
    public:
        Engine::Task<void> Execute(GeodriftRunContext& runContext, WorldGraphScene& graphScene) override;
    };
} // namespace Geodrift::WorldGraph::Modules::Regions

namespace Geodrift::WorldGraph
{
    // Seeds and describes every region and link, welds them and stores the regions shape and
    // where each link's passage went.
    class CreateMapRegionsTask final : public IGenerationTask
    {
    public:
        // New seeds come from `random`, or from a fresh unpredictable source without one.
        explicit CreateMapRegionsTask(WorldGraphScene* graphScene,
                                      Korvel::Framework::Core::Randomization::IRandom* random = nullptr);

        Engine::Task<void> Execute(GeodriftRunContext& runContext, WorldGraphScene& graphScene) override;
        static Connection GetConnectionType(ConnectionType type);

    private:
        WorldGraphScene* m_GraphScene;
        Korvel::Framework::Core::Randomization::IRandom* m_Random;
    };

    class RegionsStepModule final : public IGeodriftStepModule
    {
    public:
        explicit RegionsStepModule(Korvel::Framework::Core::Randomization::IRandom* random = nullptr) : m_Random(random)
        {
        }

        // Validation; then, for fresh and isolated runs, the regions.
        std::vector<std::shared_ptr<IGenerationTask>> ScheduleGeneration(WorldGraphScene& graphScene,
                                                                         GenerationType type) override;

    private:
        Korvel::Framework::Core::Randomization::IRandom* m_Random;
    };
} // namespace Geodrift::WorldGraph
