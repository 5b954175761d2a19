#pragma once

#include "tools/worldgen/Common/GenerationError.h"
#include "tools/worldgen/MapGraph/Area.h"
#include "tools/worldgen/MapGraph/GraphRunner.h"
#include "tools/worldgen/MapGraph/PixelBuffer.h"
#include "tools/worldgen/WorldGraph/RuntimeGraphData.h"

#include "engine/core/Color.h"
#include "engine/core/Vector2Int.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Geodrift::WorldGraph
{
    class WorldGraph;

    // Maps a designer's 0 .. 1 parameter onto a graph input's range.
    class IValueMapper
    {
    public:
        virtual ~IValueMapper() = default;
        virtual float Map(float min, float max, float value) const = 0;
    };

    class LinearValueMapper final : public IValueMapper
    {
    public:
        // min + (max - min) x value, the value clamped to [0, 1].
        float Map(float min, float max, float value) const override;
    };

    // The stored class name named no known value mapper.
    class InvalidCastError : public std::runtime_error
    {
    public:
        InvalidCastError() : std::runtime_error("Specified cast is not valid.") {}
    };

    class InputParameterMapping
    {
    public:
        std::string ParameterName;
        // The class of the value mapper, by its stored name ("LinearValueMapper").
        std::string m_ValueMapper;

        // A fresh mapper of the named class each time; InvalidCastError for an unknown name.
        float Map(float min, float max, float value) const;
    };

    struct FloatParam
    {
        std::string Name;
        float Value = 0.0f;
    };

    struct IntParam
    {
        std::string Name;
        int32_t Value = 0;
    };

    struct InputParamWithMapping
    {
        float Min = 0.0f;
        float Max = 1.0f;
        std::shared_ptr<InputParameterMapping> ParameterMapping;

        float GetParameterValue(float value) const { return ParameterMapping->Map(Min, Max, value); }
    };

    // How one region is drawn: the name of its segment graph and the graph's parameters.
    class MapSegmentDefinition
    {
    public:
        std::string MapGraph;
        std::vector<FloatParam> FloatParams;
        std::vector<IntParam> IntParams;
        std::vector<InputParamWithMapping> InputParamsWithMapping;
        std::string Description;
    };
} // namespace Geodrift::WorldGraph

namespace Geodrift::Experiments::DovenForge::Scripts
{
    using WorldGraph::Connection;

    struct MapRegionData
    {
        std::string Id;
        Engine::Vector2Int Size;
        const WorldGraph::MapSegmentDefinition* Definition = nullptr;
        // The corner in map cells, y from the bottom.
        Engine::Vector2Int Position;
        float Rotation = 0.0f;
        int32_t OverlapPriority = 0;
        int32_t Seed = 0;
        Engine::Color Color;
    };

    struct MapConnectionData
    {
        int32_t From = 0;
        // -1 when the link ends at no region.
        int32_t To = 0;
        Connection Type = Connection::None;
        int32_t BorderSize = 1;
        Engine::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
        float GatePosition = 0.0f;
        std::optional<std::vector<Engine::Vector2Int>> AreaPoints;
        Engine::Vector2Int Origin;
        std::optional<std::vector<Engine::Vector2Int>> ConnectionPoints;
    };

    struct ConnectionAreaShape
    {
        std::vector<Engine::Vector2Int> AreaPoints;
        Engine::Vector2Int Origin;
        std::vector<Engine::Vector2Int> ConnectionPoints;
        Connection Type = Connection::None;
    };

    struct ConnectionPlacement
    {
        Engine::Vector2Int Position;
        int32_t Area1Index = 0;
        int32_t Area2Index = 0;
    };

    struct MapSegmentOutput
    {
        int32_t Id = 0;
        MapGraph::PixelBuffer TextureData;
        MapGraph::Area Area;
    };

    // The merge could not place a segment.
    class MergeSegmentsException : public std::runtime_error
    {
    public:
        MergeSegmentsException(int32_t segmentIndex, const std::string& message)
            : std::runtime_error(message), SegmentIndex(segmentIndex)
        {
        }

        int32_t SegmentIndex;
    };

    class SegmentException : public std::runtime_error
    {
    public:
        SegmentException(int32_t segmentId, const std::string& errorMsg)
            : std::runtime_error(errorMsg), SegmentId(segmentId)
        {
        }

        int32_t SegmentId;
    };

    // Draws every region with its segment graph, then merges them with the combine graph.
    class MapRegionsWelder
    {
    public:
        MapRegionsWelder(MapGraph::GraphRunner* graphRunner, std::string inputCombineGraph,
                         const WorldGraph::WorldGraph* worldGraph);

        void Weld(const std::vector<MapRegionData>& regions, const std::vector<MapConnectionData>& connections,
                  WorldGraph::RuntimeGraphData& runtimeData, std::vector<Common::GenerationError>& errors);
        bool ProcessSegments(const std::vector<MapRegionData>& mapSegments, WorldGraph::RuntimeGraphData& runtimeData,
                             std::vector<Common::GenerationError>& errors);
        void SetupGraphRunner(const MapRegionData& mapSegment, const WorldGraph::RegionRuntimeData& runtimeData);
        static std::vector<WorldGraph::ConnectionPlacementPosition> ProcessConnectionPlacements(
            const std::vector<ConnectionPlacement>& placements);

        WorldGraph::Texture RegionsShape;
        std::optional<std::vector<WorldGraph::ConnectionPlacementPosition>> ConnectionPlacements;
        MapGraph::GraphRunner* GraphRunner;
        std::vector<MapSegmentOutput> MapSegmentOutputs;

    private:
        std::string _combineGraph;
        const WorldGraph::WorldGraph* m_WorldGraph;
    };

    // A pixel buffer as a picture and back (same pixels, y upward in both).
    WorldGraph::Texture ToTexture(const MapGraph::PixelBuffer& buffer);
    MapGraph::PixelBuffer FromTexture(const Engine::Render::PixelImage& texture);
} // namespace Geodrift::Experiments::DovenForge::Scripts
