/*
 * Turns a scene's region graph into one merged picture and records where gates ended up. A
 * validation task first collects setup errors and throws if it found any; the creation task then
 * builds one record per region and one per link, and hands them to a welder. The welder runs each
 * region's map graph, gathers the shapes, and feeds them to a combine graph. Regions are named by
 * their position in the graph's region list, so records, links, segment outputs and placements
 * must keep that order. Seeds, gate positions and the merged shape go back to the scene.
 */
#include "tools/worldgen/Placement/MapRegions.h"
#include "tools/worldgen/WorldGraph/RegionsStepModule.h"

#include "tools/worldgen/Common/TimeTracker.h"
#include "tools/worldgen/WorldGraph/GraphColors.h"
#include "tools/worldgen/WorldGraph/WorldGraph.h"

#include "engine/core/MathCs.h"
#include "engine/text/NumberFormat.h"
#include "framework/Core/Randomization/SeedRandom.h"

#include <cmath>
#include <functional>
#include <limits>

namespace Geodrift::WorldGraph
{
    // The value is a fraction of the range, held to 0..1 first, so the result cannot leave the
    // range. With min 2 and max 10, 0.25 gives 4 and 1.5 gives 10.
    float LinearValueMapper::Map(float min, float max, float value) const
    {
        return min + (max - min) * Engine::MathCs::Clamp01(value);
    }

    namespace
    {
        // The value mappers a stored class name may name.
        std::unique_ptr<IValueMapper> CreateValueMapper(const std::string& className)
        {
            if (className == "LinearValueMapper")
                return std::make_unique<LinearValueMapper>();
            // A stored name must match exactly; an unknown one fails here instead of falling back
            // to a default mapping.
            throw InvalidCastError();
        }

        // A float to int the way the platform's conversion does it: anything that is not a
        // number in range (an unplaced region's infinity) is the lowest integer.
        int32_t UncheckedToInt(float value)
        {
            // The upper test is >= because 2147483647 has no exact float and rounds up to
            // 2147483648, which would already overflow. The lower bound itself fits, so it is let
            // through.
            if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f)
                return std::numeric_limits<int32_t>::min();
            return Engine::MathCs::TruncToInt(value);
        }

        // Compares addresses, not contents, and gives -1 when the item is not in the list.
        template <typename T> int32_t IndexOf(const std::vector<T*>& list, const T* item)
        {
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i] == item)
                    return static_cast<int32_t>(i);
            return -1;
        }

        // False both when there is no filter and when the filter lacks the guid, so a caller that
        // must tell these apart has to test the filter itself, as the seed rule in Execute does.
        bool Listed(const std::optional<std::vector<std::string>>& filter, const std::string& guid)
        {
            return filter && std::find(filter->begin(), filter->end(), guid) != filter->end();
        }
    } // namespace

    // The mapper is looked up by its stored name on each call, so a bad name shows up as an
    // exception when a value is mapped, not when the setup is loaded.
    float InputParameterMapping::Map(float min, float max, float value) const
    {
        return CreateValueMapper(m_ValueMapper)->Map(min, max, value);
    }

    Engine::Task<void> Modules::Regions::ValidateRegionsSetupTask::Execute(GeodriftRunContext& runContext,
                                                                           WorldGraphScene& graphScene)
    {
        // Errors may already be in the list from earlier work. Comparing sizes at the end makes
        // this task fail for the ones it added, and lets it report all bad regions and links in
        // one go before throwing.
        const size_t before = runContext.errors.size();
        if (graphScene.Graph != nullptr)
        {
            for (const auto* region : graphScene.Graph->Regions())
            {
                if (region->Definition == nullptr)
                    runContext.errors.emplace_back("No segment definition", region->Guid);
                if (region->Height < 1 || region->Width < 1)
                    runContext.errors.emplace_back("Invalid size", region->Guid);
            }
            for (const auto* connection : graphScene.Graph->Connections())
            {
                const auto& data = graphScene.RuntimeData[connection];
                // Gates alone need a shape, because their area is stamped from its cells and its
                // two connection points when the regions are merged.
                if (connection->Type == ConnectionType::Gate && data.ConnectionAreaShapeDefinition == nullptr)
                    runContext.errors.emplace_back("No gate shape definition", connection->Guid);
            }
        }
        if (runContext.errors.size() != before)
            throw GeodriftGenerationException("Invalid regions setup", true);
        co_return;
    }

    CreateMapRegionsTask::CreateMapRegionsTask(WorldGraphScene* graphScene,
                                               Korvel::Framework::Core::Randomization::IRandom* random)
        : m_GraphScene(graphScene), m_Random(random)
    {
    }

    // Translates the graph's link type into the type used while merging. Guard becomes ChokePoint,
    // and Teleport becomes None, which gives no edge in the area graph that MergeSegmentsNode
    // builds.
    Connection CreateMapRegionsTask::GetConnectionType(ConnectionType type)
    {
        switch (type)
        {
        case ConnectionType::Free:
            return Connection::Free;
        case ConnectionType::Guard:
            return Connection::ChokePoint;
        case ConnectionType::Gate:
            return Connection::Gate;
        case ConnectionType::Teleport:
            return Connection::None;
        }
        // Reached for a value outside the enumeration, which is treated like a link with no
        // passage.
        return Connection::None;
    }

    Engine::Task<void> CreateMapRegionsTask::Execute(GeodriftRunContext& runContext, WorldGraphScene& graphScene)
    {
        using namespace Experiments::DovenForge::Scripts;
        (void)m_GraphScene;
        auto& data = graphScene.RuntimeData;
        const auto regions = graphScene.Graph->Regions();
        Korvel::Framework::Core::Randomization::SeedRandom ownRandom;
        // A random source passed in by the owner takes precedence; the local one is the fallback
        // and lives as long as this call.
        auto& random = m_Random != nullptr ? *m_Random : ownRandom;

        std::vector<MapRegionData> records;
        for (const auto* region : regions)
        {
            auto& entry = data[region];
            MapRegionData record;
            record.Id = region->Guid;
            record.Definition = region->Definition;
            record.Size = {region->Width, region->Height};
            record.Rotation = static_cast<float>(entry.Rotation);
            record.OverlapPriority = entry.OverlapPriority;
            record.Color = GraphColors::ToColor(region->Color);
            // The map counts y from the opposite edge, so the region's far edge becomes its near
            // one. With a map height of 100, a region at y 10 with height 30 lands at 100 - (10 +
            // 30) = 60.
            const float mapY =
                static_cast<float>(data.Size.y) - (entry.Position.y + static_cast<float>(region->Height));
            record.Position = {UncheckedToInt(entry.Position.x), UncheckedToInt(mapY)};
            // An existing seed survives if the region is locked, or if a filter is set and does
            // not list it. With a filter of just A, region B keeps its seed 7 while A gets a new
            // one. A seed of -1 means none yet, so even a locked region then draws one.
            const bool keep =
                entry.GeneralSeed != -1 &&
                (entry.Locked || (runContext.RegionIdFilter && !Listed(runContext.RegionIdFilter, region->Guid)));
            // Stored in the runtime entry so a later run can keep it. Kept regions draw nothing,
            // so which regions are kept also shifts the numbers that later regions receive.
            if (!keep)
                entry.GeneralSeed = MapGraph::DrawSeed(random);
            record.Seed = entry.GeneralSeed;
            records.push_back(record);
        }

        std::vector<MapConnectionData> connections;
        for (size_t i = 0; i < regions.size(); ++i)
            for (const auto& link : graphScene.GetRegionConnections(regions[i]))
            {
                MapConnectionData connection;
                // Both ends are stored as indexes into the region list, which is also the order of
                // records; an end that is not in the list becomes -1.
                connection.From = static_cast<int32_t>(i);
                connection.To = IndexOf(regions, static_cast<const RegionGraphNode*>(link.To));
                if (link.Connection != nullptr && link.Connection->Node != nullptr)
                {
                    connection.Type = GetConnectionType(link.Connection->Node->Type);
                    connection.Color = GraphColors::ToColor(link.Connection->Node->Color);
                }
                if (link.Connection != nullptr)
                {
                    connection.BorderSize = link.Connection->BorderSize;
                    connection.GatePosition = link.Connection->ChokePointPositionAlongConnection;
                    // Without a shape both point lists stay unset, and the merge then reads them
                    // as empty.
                    if (const auto* shape = link.Connection->ConnectionAreaShapeDefinition)
                    {
                        connection.AreaPoints = shape->GridMask.ShapeOffsets;
                        connection.ConnectionPoints = shape->GridMask.ClearOffsets;
                    }
                }
                connections.push_back(connection);
            }

        // With no setup the combine graph name is empty.
        MapRegionsWelder welder(runContext.graphRunner,
                                data.Setup != nullptr ? data.Setup->CombineGraph : std::string(),
                                graphScene.Graph.get());
        welder.Weld(records, connections, data, runContext.errors);
        data.Output.SetRegionsShape(welder.RegionsShape);

        for (const auto* region : regions)
            for (const auto& link : graphScene.GetRegionConnections(region))
            {
                // Placements stay unset when a region's graph failed or the combine graph gave
                // none. Going on would leave gate positions from an earlier run looking current,
                // so the first link stops the task.
                if (!welder.ConnectionPlacements)
                    throw std::invalid_argument("The regions were not merged, so their links have no placements.");
                const int32_t a = IndexOf(regions, static_cast<const RegionGraphNode*>(link.From));
                const int32_t b = IndexOf(regions, static_cast<const RegionGraphNode*>(link.To));
                // A placement may name the two regions in either order, so both are tried and the
                // first match is used. A link with no match keeps the position it had.
                for (const auto& placement : *welder.ConnectionPlacements)
                    if ((placement.Area1Index == a && placement.Area2Index == b) ||
                        (placement.Area1Index == b && placement.Area2Index == a))
                    {
                        if (link.Connection != nullptr)
                            link.Connection->ChokePointPosition = placement.Position;
                        break;
                    }
            }
        co_return;
    }

    std::vector<std::shared_ptr<IGenerationTask>> RegionsStepModule::ScheduleGeneration(WorldGraphScene& graphScene,
                                                                                        GenerationType type)
    {
        // Validation goes first because the creation task reads each region's definition without a
        // null test.
        std::vector<std::shared_ptr<IGenerationTask>> tasks{
            std::make_shared<Modules::Regions::ValidateRegionsSetupTask>()};
        // Other generation types get validation alone, so their region layout and seeds are left
        // untouched.
        if (type == GenerationType::Fresh || type == GenerationType::Isolated)
            tasks.push_back(std::make_shared<CreateMapRegionsTask>(&graphScene, m_Random));
        return tasks;
    }
} // namespace Geodrift::WorldGraph

namespace Geodrift::Experiments::DovenForge::Scripts
{
    using Common::GenerationError;

    // Copies pixel by pixel at the same coordinates, with no flip, so the texture shares nothing
    // with the buffer.
    WorldGraph::Texture ToTexture(const MapGraph::PixelBuffer& buffer)
    {
        auto texture = std::make_shared<Engine::Render::PixelImage>(buffer.Width(), buffer.Height());
        for (int32_t y = 0; y < buffer.Height(); ++y)
            for (int32_t x = 0; x < buffer.Width(); ++x)
                texture->SetPixel(x, y, buffer.Get(x, y));
        return texture;
    }

    MapGraph::PixelBuffer FromTexture(const Engine::Render::PixelImage& texture)
    {
        MapGraph::PixelBuffer buffer(texture.Width(), texture.Height());
        for (int32_t y = 0; y < texture.Height(); ++y)
            for (int32_t x = 0; x < texture.Width(); ++x)
                buffer.Set(x, y, texture.Pixel(x, y));
        return buffer;
    }

    // The runner and the world graph come in as raw pointers and are used during Weld, so both
    // must outlive it.
    MapRegionsWelder::MapRegionsWelder(MapGraph::GraphRunner* graphRunner, std::string inputCombineGraph,
                                       const WorldGraph::WorldGraph* worldGraph)
        : GraphRunner(graphRunner), _combineGraph(std::move(inputCombineGraph)), m_WorldGraph(worldGraph)
    {
    }

    // Keeps the order and the region indexes, so the caller can still match placements to its own
    // region list.
    std::vector<WorldGraph::ConnectionPlacementPosition> MapRegionsWelder::ProcessConnectionPlacements(
        const std::vector<ConnectionPlacement>& placements)
    {
        std::vector<WorldGraph::ConnectionPlacementPosition> positions;
        for (const auto& placement : placements)
            positions.push_back({placement.Position, placement.Area1Index, placement.Area2Index});
        return positions;
    }

    // Loads one region's graph, size, parameters and seed into the shared runner. Mapped
    // parameters all take their value from the region's one fill percentage, each through its own
    // mapping.
    void MapRegionsWelder::SetupGraphRunner(const MapRegionData& mapSegment,
                                            const WorldGraph::RegionRuntimeData& runtimeData)
    {
        GraphRunner->SetGraph(mapSegment.Definition->MapGraph);
        GraphRunner->SetInput("Size", mapSegment.Size);
        for (const auto& param : mapSegment.Definition->FloatParams)
            GraphRunner->SetInput(param.Name, param.Value);
        for (const auto& param : mapSegment.Definition->IntParams)
            GraphRunner->SetInput(param.Name, param.Value);
        for (const auto& param : mapSegment.Definition->InputParamsWithMapping)
            GraphRunner->SetInput(param.ParameterMapping->ParameterName,
                                  param.GetParameterValue(runtimeData.FillPercentageParameter));
        GraphRunner->SetFixedSeed(mapSegment.Seed);
    }

    // Runs the regions one at a time on the shared runner and appends one output for each. It
    // stops at the first failure, with the error recorded against that region, so false means the
    // outputs are incomplete and must not be merged.
    bool MapRegionsWelder::ProcessSegments(const std::vector<MapRegionData>& mapSegments,
                                           WorldGraph::RuntimeGraphData& runtimeData,
                                           std::vector<GenerationError>& errors)
    {
        for (size_t i = 0; i < mapSegments.size(); ++i)
        {
            const auto& segment = mapSegments[i];
            Engine::Delegate<void(const MapGraph::GraphValues&)> processed(
                [this, &segment, &errors](const MapGraph::GraphValues& outputs)
                {
                    MapSegmentOutput output;
                    output.TextureData = std::any_cast<MapGraph::PixelBuffer>(outputs.at("WalkableShape"));
                    const auto area = outputs.find("SegmentArea");
                    // The pointer form of any_cast gives null for a wrong type instead of
                    // throwing, so a missing output, a wrong type and an empty list all take the
                    // same error path.
                    const auto* areas =
                        area != outputs.end() ? std::any_cast<std::vector<MapGraph::Area>>(&area->second) : nullptr;
                    if (areas == nullptr || areas->empty())
                    {
                        const std::string message = "No areas found in segment " + segment.Definition->MapGraph;
                        errors.emplace_back(message, segment.Id);
                        throw std::runtime_error(message);
                    }
                    // The first area stands for the whole region; further ones are ignored.
                    output.Area = areas->front();
                    MapSegmentOutputs.push_back(std::move(output));
                });
            // The handler holds a reference to this round's segment, so it is removed on success
            // and on failure alike. Left in place, it would run again for the next region and
            // store its output twice.
            GraphRunner->Processed.Add(processed);
            try
            {
                const auto* node = m_WorldGraph->GetRegionNode(segment.Id);
                SetupGraphRunner(segment, runtimeData[node]);
                Common::TimeTracker scope(Engine::Text::Format("Generating Region {0}", {static_cast<int32_t>(i + 1)}));
                GraphRunner->Run();
                GraphRunner->Processed.Remove(processed);
            }
            catch (const std::exception& error)
            {
                GraphRunner->Processed.Remove(processed);
                errors.emplace_back(error.what(), segment.Id);
                return false;
            }
        }
        // Replaces the last region's fixed seed, so the combine run does not inherit it.
        GraphRunner->SetRandomSeed();
        return true;
    }

    void MapRegionsWelder::Weld(const std::vector<MapRegionData>& regions,
                                const std::vector<MapConnectionData>& connections,
                                WorldGraph::RuntimeGraphData& runtimeData, std::vector<GenerationError>& errors)
    {
        // Outputs are matched to regions by index, so leftovers from an earlier weld would shift
        // every entry.
        MapSegmentOutputs.clear();
        const bool ok = ProcessSegments(regions, runtimeData, errors);
        // Set even when a region failed, so the runner is not left holding that region's graph.
        GraphRunner->SetGraph(_combineGraph);
        if (!ok)
            return;

        // The lists built from here on are parallel: entry i in each belongs to region i. This
        // relies on each region run having added exactly one output.
        std::vector<MapGraph::PixelBuffer> segments;
        std::vector<Engine::Vector2Int> positions;
        std::vector<Engine::Color32> colors;
        std::vector<float> rotations;
        std::vector<int32_t> priorities;
        for (const auto& output : MapSegmentOutputs)
            segments.push_back(output.TextureData);
        for (const auto& region : regions)
        {
            positions.push_back(region.Position);
            colors.push_back(WorldGraph::GraphColors::ToColor32(region.Color));
            rotations.push_back(region.Rotation);
            priorities.push_back(region.OverlapPriority);
        }
        // Stays empty without a setup but is still passed on, as MergeSegmentsNode refuses to run
        // when that input is not connected.
        std::vector<ConnectionAreaShape> shapes;
        if (runtimeData.Setup != nullptr)
            for (const auto& definition : runtimeData.Setup->ConnectionAreaShapeDefinitions)
                shapes.push_back(ConnectionAreaShape{
                    definition->GridMask.ShapeOffsets, {}, definition->GridMask.ClearOffsets, definition->Type});
        std::vector<MapGraph::Area> areas;
        for (const auto& output : MapSegmentOutputs)
            areas.emplace_back(output.Area.Cells());
        GraphRunner->SetInput("Size", runtimeData.Size);
        GraphRunner->SetInput("Segments", segments);
        GraphRunner->SetInput("SegmentPositions", positions);
        GraphRunner->SetInput("SegmentColors", colors);
        GraphRunner->SetInput("Rotations", rotations);
        GraphRunner->SetInput("OverlapPriorities", priorities);
        GraphRunner->SetInput("ConnectionAreaShapes", shapes);
        GraphRunner->SetInput("Connections", connections);
        GraphRunner->SetInput("Areas", areas);

        try
        {
            Common::TimeTracker scope("Merging Regions");
            GraphRunner->Run();
        }
        catch (const MergeSegmentsException& error)
        {
            // The index counts regions in the order they were welded, which is this same list. A
            // negative index turns into a huge one in the cast, so it fails the bounds test and
            // the error is recorded without a region.
            const auto ordered = m_WorldGraph->Regions();
            const auto index = static_cast<size_t>(error.SegmentIndex);
            errors.emplace_back(error.what(), index < ordered.size() ? std::optional<std::string>(ordered[index]->Guid)
                                                                     : std::nullopt);
        }
        const auto& outputs = GraphRunner->LatestOutputs();
        // Either output may be absent, in which case its member stays as it was; Execute checks
        // the placements before using them.
        if (const auto shape = outputs.find("WalkableShape"); shape != outputs.end())
            RegionsShape = ToTexture(std::any_cast<const MapGraph::PixelBuffer&>(shape->second));
        if (const auto placements = outputs.find("ConnectionPlacements"); placements != outputs.end())
            ConnectionPlacements =
                ProcessConnectionPlacements(std::any_cast<const std::vector<ConnectionPlacement>&>(placements->second));
    }
} // namespace Geodrift::Experiments::DovenForge::Scripts
