#pragma once

#include "tools/worldgen/MapGraph/Area.h"
#include "tools/worldgen/WorldGraph/GridMask.h"
#include "tools/worldgen/WorldGraph/WorldGraphNodes.h"

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/RenderTypes.h"
#include "engine/world2d/Tile.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Geodrift::WorldGraph
{
    class BiomeDefinition;

    // The kinds of passage the merge of regions knows.
    enum class Connection : int32_t
    {
        None = 0,
        ChokePoint = 1,
        Free = 2,
        Gate = 3,
    };

    // A generated picture; (x, y) counts y upward from the bottom row.
    using Texture = std::shared_ptr<Engine::Render::PixelImage>;

    // The points and connection points of a connection's area.
    class ConnectionAreaShapeDefinition
    {
    public:
        ::Geodrift::WorldGraph::GridMask GridMask;
        Connection Type = Connection::None;
    };

    // The graphs and colours one map is built with.
    class WorldGraphSetup
    {
    public:
        std::string CombineGraph;
        std::string BiomeMapGraph;
        Engine::Color LandTypeWalkableColor = Engine::Color::White();
        Engine::Color LandTypeNonWalkableColor{0.0f, 0.0f, 0.0f, 1.0f};
        Engine::Color LandTypeWaterColor{0.0f, 0.0f, 1.0f, 1.0f};
        Engine::Color MainRoadColor;
        Engine::Color SideRoadColor;
        Engine::Color WallColor;
        Engine::Color InvisibleWallColor;
        std::vector<Engine::Color32> BiomesColorPalette;
        std::vector<std::shared_ptr<ConnectionAreaShapeDefinition>> ConnectionAreaShapeDefinitions;
    };

    struct RegionRuntimeData
    {
        const RegionGraphNode* Node = nullptr;
        // The placed corner in cells, y counted from the top; unplaced until set.
        Engine::Vector2 Position{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
        int32_t Rotation = 0;
        float FillPercentageParameter = 0.5f;
        int32_t OverlapPriority = 0;
        bool Locked = false;
        const ::Geodrift::WorldGraph::BiomeDefinition* BiomeDefinition = nullptr;
        // -1: no stored seed.
        int32_t GeneralSeed = 0;
        int32_t PlacementSeed = 0;
        bool PlacementLocked = false;
        std::vector<int32_t> PartialSeeds;
    };

    struct ConnectionRuntimeData
    {
        const ConnectionGraphNode* Node = nullptr;
        int32_t BorderSize = 1;
        float ChokePointPositionAlongConnection = 0.5f;
        Engine::Vector2Int ChokePointPosition;
        int32_t InteractableId = -1;
        const ::Geodrift::WorldGraph::ConnectionAreaShapeDefinition* ConnectionAreaShapeDefinition = nullptr;
    };

    struct ConnectionPlacementPosition
    {
        Engine::Vector2Int Position;
        int32_t Area1Index = 0;
        int32_t Area2Index = 0;
    };

    struct InputData
    {
        // Stable addresses: connections and steps keep pointers to entries.
        std::vector<std::shared_ptr<RegionRuntimeData>> RegionData;
        std::vector<std::shared_ptr<ConnectionRuntimeData>> ConnectionData;
        std::vector<const BiomeDefinition*> BiomeDefinitions;
        std::shared_ptr<Engine::World2D::Tile> WaterTile;
        float LandTypeMaskFillPercentage = 50.0f;
        float LandTypeMaskNoiseScale = 10.0f;
        int32_t LandTypeMaskWidth = 10;
    };

    enum class PropertyChangeType : int32_t
    {
        HardChange = 0,
        SoftChange = 1,
    };

    struct OutputPropertyChangedEventArgs
    {
        OutputPropertyChangedEventArgs(std::string propertyName, PropertyChangeType changeType)
            : PropertyName(std::move(propertyName)), ChangeType(changeType)
        {
        }

        std::string PropertyName;
        PropertyChangeType ChangeType;
    };

    class OutputData
    {
    public:
        Engine::Event<const OutputData*, const OutputPropertyChangedEventArgs&> PropertyChanged;

        const Texture& RegionsShape() const { return m_RegionsShape; }
        const Texture& BiomeShape() const { return m_BiomeShape; }
        const Texture& BasicLandTypesMap() const { return m_BasicLandTypesMap; }
        const Texture& RoadsShape() const { return m_RoadsShape; }
        const Texture& WallsShape() const { return m_WallsShape; }
        const Texture& PlacementsShape() const { return m_PlacementsShape; }

        void SetRegionsShape(Texture value);
        void SetBiomeShape(Texture value);
        void SetBasicLandTypesMap(Texture value);
        void SetRoadsShape(Texture value);
        void SetWallsShape(Texture value);
        void SetPlacementsShape(Texture value);

        void SetRegionShapeSoft(Texture texture);
        // Only for "PlacementsShape", "BiomeShape", "RegionsShape" and "BasicLandTypesMap".
        void SetPropertyWithoutNotify(const std::string& propertyName, Texture texture);
        void NotifyPropertyChanged(const std::string& propertyName);

    private:
        void Raise(const std::string& propertyName, PropertyChangeType changeType);

        Texture m_RegionsShape;
        Texture m_BiomeShape;
        Texture m_BasicLandTypesMap;
        Texture m_RoadsShape;
        Texture m_WallsShape;
        Texture m_PlacementsShape;
    };

    class IModuleDataEditor
    {
    public:
        virtual ~IModuleDataEditor() = default;
        virtual std::vector<std::shared_ptr<void>>& ModulesData() = 0;
    };

    // What one map scene's generation reads and writes.
    class RuntimeGraphData final : public IModuleDataEditor
    {
    public:
        Engine::Vector2Int Size;
        std::shared_ptr<WorldGraphSetup> Setup;
        InputData Input;
        OutputData Output;
        std::vector<std::shared_ptr<void>> ModuleData;

        std::vector<std::shared_ptr<void>>& ModulesData() override { return ModuleData; }

        // The node's entry, made (with the defaults) when it has none.
        RegionRuntimeData& operator[](const RegionGraphNode* node);
        ConnectionRuntimeData& operator[](const ConnectionGraphNode* node);
        void Set(const RegionGraphNode* node, const RegionRuntimeData& value);
        void Set(const ConnectionGraphNode* node, const ConnectionRuntimeData& value);

        // One area per region entry: the regions shape's pixels of that region's colour.
        // std::logic_error without a regions shape, or when a node has no entry.
        std::vector<MapGraph::Area> ExtractAreas(const std::vector<RegionGraphNode*>& regionNodes) const;

        void AddModuleData(std::shared_ptr<void> asset) { ModuleData.push_back(std::move(asset)); }
        void RemoveModuleData(const std::shared_ptr<void>& asset);

        // The regions shape with black cells transparent and every other cell the walkable colour
        // (the set-up's, its alpha replaced, when none is given).
        Texture GetWalkableShape(std::optional<Engine::Color> color, float alpha) const;
    };

    struct RegionConnection
    {
        const RegionGraphNode* From = nullptr;
        const RegionGraphNode* To = nullptr;
        ConnectionRuntimeData* Connection = nullptr;
    };

    class WorldGraph;

    // Binds one world graph to the runtime data of one map scene.
    class WorldGraphScene
    {
    public:
        std::shared_ptr<WorldGraph> Graph;
        RuntimeGraphData RuntimeData;

        // Keep one input entry per node.
        void NodeCreated(const WorldGraphNode* node);
        void NodeRemoved(const WorldGraphNode* node);

        // The regions each outgoing edge of the region reaches, through its chain of
        // connection nodes. std::logic_error for a connection without an outgoing edge or a
        // chain that comes back to a node it passed.
        std::vector<RegionConnection> GetRegionConnections(const RegionGraphNode* regionNode);
    };
} // namespace Geodrift::WorldGraph
