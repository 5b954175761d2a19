/*
 * Turns a JSON description of a world into a scene ready for generation, and supplies three small
 * sample graphs to generate it with. The text is parsed into plain records, which ReadWorldInput
 * checks and converts: first the definitions, then the nodes that refer to them by name, then the
 * edges that refer to nodes by Guid. The returned input owns the segment and biome definitions to
 * which the scene holds raw pointers, so it has to outlive any use of the scene. Problems found in
 * the description are reported as InputError.
 */
#include "tools/worldgen/Cli/WorldInput.h"

#include "tools/worldgen/Cli/WorldgenInputs.h"
#include "tools/worldgen/MapGraph/PixelBuffer.h"
#include "tools/worldgen/Segments/ConnectionNodes.h"
#include "tools/worldgen/Segments/MergeSegmentsNode.h"
#include "tools/worldgen/WorldGraph/GraphColors.h"
#include "tools/worldgen/WorldGraph/WorldGraph.h"

#include "engine/core/MathCs.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/VectorJson.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Geodrift::Cli::WorldRecords
{
    using Engine::Vector2Int;

    // A region as written in the file. Segment and Biome are names of records in the same file; an
    // empty name means none, and an unknown one is an error.
    struct Region
    {
        std::string Guid;
        int32_t NodeId = 0;
        int32_t Width = 0;
        int32_t Height = 0;
        std::string Color = "#FFFFFF";
        // Optional so that a missing position can be told from one at the origin. Without it the
        // runtime entry keeps its own default.
        std::optional<Engine::Vector2> Position;
        int32_t Rotation = 0;
        int32_t OverlapPriority = 0;
        std::string Segment;
        std::string Biome;
        float FillPercentage = 0.5f;
        int32_t Seed = -1;
        bool Locked = false;
    };

    // A connection node as written in the file. Its Guid shares one set of names with the regions,
    // since an edge can end at either kind.
    struct Connection
    {
        std::string Guid;
        int32_t NodeId = 0;
        // Must lie between 0 and 3, as ReadWorldInput casts it to ConnectionType after checking
        // that range.
        int32_t Type = 1;
        std::string Color = "#FFFFFF";
        int32_t BorderSize = 1;
        float ChokePointPositionAlongConnection = 0.5f;
        std::string Shape;
    };

    // A directed link between two Guids. To join two regions through a connection, the file needs
    // one edge into the connection and one out of it.
    struct Edge
    {
        std::string From;
        std::string To;
    };

    // Serves float and integer parameters alike. A float holds whole numbers exactly only up to
    // 16777216, which also limits what an integer parameter can carry.
    struct Param
    {
        std::string Name;
        float Value = 0.0f;
    };

    struct Mapped
    {
        std::string Parameter;
        float Min = 0.0f;
        float Max = 1.0f;
        std::string Mapper = "LinearValueMapper";
    };

    struct Segment
    {
        std::string Name;
        std::string Graph;
        std::vector<Param> FloatParams;
        std::vector<Param> IntParams;
        // The type is written with its namespace because the field has the same name; inside the
        // struct a bare Mapped would change its meaning, which the language forbids.
        std::vector<WorldRecords::Mapped> Mapped;
    };

    struct Biome
    {
        std::string Name;
        std::string Color = "#FFFFFF";
    };

    struct Shape
    {
        std::string Name;
        // Starts as the single cell at the origin, so a default shape still covers one cell.
        std::vector<Vector2Int> AreaPoints{Vector2Int(0, 0)};
        std::vector<Vector2Int> ConnectionPoints;
        int32_t Type = 0;
    };

    // The two graph names must exist in the graph library. The defaults are names that
    // RegisterSampleGraphs registers, so renaming a graph there means changing it here too.
    struct Setup
    {
        std::string CombineGraph = "Combine";
        std::string BiomeMapGraph = "LandTypes";
        std::string Walkable = "#FFFFFF";
        std::string NonWalkable = "#000000";
        std::string Water = "#2060C0";
        std::vector<std::string> Palette{"#808080"};
    };

    // The root record of the file. The other records are declared above it because its members
    // need their complete types.
    struct World
    {
        Vector2Int Size{64, 64};
        std::vector<Region> Regions;
        std::vector<Connection> Connections;
        std::vector<Edge> Edges;
        std::vector<Segment> Segments;
        std::vector<Biome> Biomes;
        std::vector<Shape> Shapes;
        WorldRecords::Setup Setup;
    };
} // namespace Geodrift::Cli::WorldRecords

namespace W = Geodrift::Cli::WorldRecords;

// Pairs each key with the member it belongs to. A member added to the struct has to be listed here
// as well to be part of the record. These specialisations stand ahead of ReadWorldInput because
// they must be declared before FromJson is instantiated for the world.
template <> constexpr auto Engine::Reflect::Describe<W::Region>()
{
    return Record<W::Region>("Region")
        .Field("Guid", &W::Region::Guid)
        .Field("NodeId", &W::Region::NodeId)
        .Field("Width", &W::Region::Width)
        .Field("Height", &W::Region::Height)
        .Field("Color", &W::Region::Color)
        .Field("Position", &W::Region::Position)
        .Field("Rotation", &W::Region::Rotation)
        .Field("OverlapPriority", &W::Region::OverlapPriority)
        .Field("Segment", &W::Region::Segment)
        .Field("Biome", &W::Region::Biome)
        .Field("FillPercentage", &W::Region::FillPercentage)
        .Field("Seed", &W::Region::Seed)
        .Field("Locked", &W::Region::Locked);
}

template <> constexpr auto Engine::Reflect::Describe<W::Connection>()
{
    return Record<W::Connection>("Connection")
        .Field("Guid", &W::Connection::Guid)
        .Field("NodeId", &W::Connection::NodeId)
        .Field("Type", &W::Connection::Type)
        .Field("Color", &W::Connection::Color)
        .Field("BorderSize", &W::Connection::BorderSize)
        .Field("ChokePointPositionAlongConnection", &W::Connection::ChokePointPositionAlongConnection)
        .Field("Shape", &W::Connection::Shape);
}

template <> constexpr auto Engine::Reflect::Describe<W::Edge>()
{
    return Record<W::Edge>("Edge").Field("From", &W::Edge::From).Field("To", &W::Edge::To);
}

template <> constexpr auto Engine::Reflect::Describe<W::Param>()
{
    return Record<W::Param>("Param").Field("Name", &W::Param::Name).Field("Value", &W::Param::Value);
}

template <> constexpr auto Engine::Reflect::Describe<W::Mapped>()
{
    return Record<W::Mapped>("Mapped")
        .Field("Parameter", &W::Mapped::Parameter)
        .Field("Min", &W::Mapped::Min)
        .Field("Max", &W::Mapped::Max)
        .Field("Mapper", &W::Mapped::Mapper);
}

// FloatParams and IntParams are both lists of Param, so only the key decides how ReadWorldInput
// converts the values.
template <> constexpr auto Engine::Reflect::Describe<W::Segment>()
{
    return Record<W::Segment>("Segment")
        .Field("Name", &W::Segment::Name)
        .Field("Graph", &W::Segment::Graph)
        .Field("FloatParams", &W::Segment::FloatParams)
        .Field("IntParams", &W::Segment::IntParams)
        .Field("Mapped", &W::Segment::Mapped);
}

template <> constexpr auto Engine::Reflect::Describe<W::Biome>()
{
    return Record<W::Biome>("Biome").Field("Name", &W::Biome::Name).Field("Color", &W::Biome::Color);
}

template <> constexpr auto Engine::Reflect::Describe<W::Shape>()
{
    return Record<W::Shape>("Shape")
        .Field("Name", &W::Shape::Name)
        .Field("AreaPoints", &W::Shape::AreaPoints)
        .Field("ConnectionPoints", &W::Shape::ConnectionPoints)
        .Field("Type", &W::Shape::Type);
}

template <> constexpr auto Engine::Reflect::Describe<W::Setup>()
{
    return Record<W::Setup>("Setup")
        .Field("CombineGraph", &W::Setup::CombineGraph)
        .Field("BiomeMapGraph", &W::Setup::BiomeMapGraph)
        .Field("Walkable", &W::Setup::Walkable)
        .Field("NonWalkable", &W::Setup::NonWalkable)
        .Field("Water", &W::Setup::Water)
        .Field("Palette", &W::Setup::Palette);
}

// Ties the other records together: each list is made of a record type described above.
template <> constexpr auto Engine::Reflect::Describe<W::World>()
{
    return Record<W::World>("World")
        .Field("Size", &W::World::Size)
        .Field("Regions", &W::World::Regions)
        .Field("Connections", &W::World::Connections)
        .Field("Edges", &W::World::Edges)
        .Field("Segments", &W::World::Segments)
        .Field("Biomes", &W::World::Biomes)
        .Field("Shapes", &W::World::Shapes)
        .Field("Setup", &W::World::Setup);
}

namespace Geodrift::Cli
{
    using Engine::Color32;
    using Engine::Vector2Int;
    using namespace Geodrift::WorldGraph;

    namespace
    {
        // A map larger than this on a side is refused.
        constexpr int32_t MaxWorldSide = 1024;

        // Resolves an optional reference by name. An empty name gives nullptr, while an unknown
        // one throws with the owner in the message, as in: The region "r1" names an unknown
        // segment "hills".
        template <typename T>
        const T* Named(const std::map<std::string, T>& items, const std::string& name, const std::string& what,
                       const std::string& owner)
        {
            if (name.empty())
                return nullptr;
            const auto found = items.find(name);
            if (found == items.end())
                throw InputError(owner + " names an unknown " + what + " \"" + name + "\".");
            // Points at the value inside the map. The maps used here hold pointers themselves, so
            // callers dereference once and copy the result before the map goes out of scope.
            return &found->second;
        }
    } // namespace

    // Builds the scene step by step and throws on the first problem, in which case the half-built
    // input is released and nothing reaches the caller.
    std::unique_ptr<WorldInput> ReadWorldInput(std::string_view json)
    {
        W::World file;
        try
        {
            file = Engine::Reflect::FieldJson::FromJson<W::World>(json);
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            // The place is added only when the error carries a path, which keeps the message
            // readable when it does not.
            throw InputError("The world graph is not valid" +
                             (error.Path().empty() ? std::string() : " at " + error.Path()) + ": " + error.Reason());
        }
        // Both bounds are included: 1024 a side is accepted, 0 and 1025 are not. The check comes
        // before anything is built from the size.
        if (file.Size.x < 1 || file.Size.y < 1 || file.Size.x > MaxWorldSide || file.Size.y > MaxWorldSide)
            throw InputError("The map size must lie between 1 and " + std::to_string(MaxWorldSide) + " a side.");

        auto input = std::make_unique<WorldInput>();
        auto& scene = input->Scene;
        scene.Graph = std::make_shared<WorldGraph::WorldGraph>();
        auto& data = scene.RuntimeData;
        data.Size = file.Size;
        data.Setup = std::make_shared<WorldGraphSetup>();
        data.Setup->CombineGraph = file.Setup.CombineGraph;
        data.Setup->BiomeMapGraph = file.Setup.BiomeMapGraph;
        data.Setup->LandTypeWalkableColor = ParseColor(file.Setup.Walkable);
        data.Setup->LandTypeNonWalkableColor = ParseColor(file.Setup.NonWalkable);
        data.Setup->LandTypeWaterColor = ParseColor(file.Setup.Water);
        for (const auto& colour : file.Setup.Palette)
            data.Setup->BiomesColorPalette.push_back(GraphColors::ToColor32(ParseColor(colour)));

        // The name maps live only during this call and serve to resolve references. The
        // definitions themselves are owned by the input.
        std::map<std::string, const MapSegmentDefinition*> segments;
        for (const auto& record : file.Segments)
        {
            auto segment = std::make_unique<MapSegmentDefinition>();
            segment->MapGraph = record.Graph;
            for (const auto& param : record.FloatParams)
                segment->FloatParams.push_back({param.Name, param.Value});
            // Fractions are cut off towards zero: 2.9 becomes 2 and -2.9 becomes -2.
            for (const auto& param : record.IntParams)
                segment->IntParams.push_back({param.Name, Engine::MathCs::TruncToInt(param.Value)});
            for (const auto& mapped : record.Mapped)
            {
                auto mapping = std::make_shared<InputParameterMapping>();
                mapping->ParameterName = mapped.Parameter;
                mapping->m_ValueMapper = mapped.Mapper;
                segment->InputParamsWithMapping.push_back({mapped.Min, mapped.Max, mapping});
            }
            // The address is taken before the move, since the local pointer is null afterwards.
            // The object itself does not move, even when the list grows. If a name is repeated,
            // the later record replaces the earlier one for lookups, though both stay owned.
            segments[record.Name] = segment.get();
            input->Segments.push_back(std::move(segment));
        }
        std::map<std::string, const BiomeDefinition*> biomes;
        for (const auto& record : file.Biomes)
        {
            auto biome = std::make_unique<BiomeDefinition>();
            biome->BiomeColor = GraphColors::ToColor32(ParseColor(record.Color));
            biomes[record.Name] = biome.get();
            input->Biomes.push_back(std::move(biome));
        }
        std::map<std::string, const ConnectionAreaShapeDefinition*> shapes;
        for (const auto& record : file.Shapes)
        {
            // Shared and not unique, because the input and the setup's list both hold the shape.
            auto shape = std::make_shared<ConnectionAreaShapeDefinition>();
            shape->GridMask.ShapeOffsets = record.AreaPoints;
            shape->GridMask.ClearOffsets = record.ConnectionPoints;
            // Called once both offset lists are in place, so the mask never reacts to only one of
            // them.
            shape->GridMask.OnShapeChanged();
            // The range is checked before the cast, which would accept any number and yield a
            // value that names no enumerator.
            if (record.Type < 0 || record.Type > 3)
                throw InputError("The shape \"" + record.Name + "\" has an unknown type.");
            shape->Type = static_cast<WorldGraph::Connection>(record.Type);
            shapes[record.Name] = shape.get();
            input->Shapes.push_back(shape);
            data.Setup->ConnectionAreaShapeDefinitions.push_back(shape);
        }

        // One set covers regions and connections, because edges find their nodes by Guid alone.
        // With a repeated Guid, GetNode would return the first node and the second could not be
        // reached.
        std::map<std::string, bool> guids;
        const auto claim = [&guids](const std::string& guid)
        {
            // The empty test comes first, so an empty Guid is never stored. After it, emplace
            // reports false when the Guid is already present.
            if (guid.empty() || !guids.emplace(guid, true).second)
                throw InputError("Every node needs a Guid of its own; \"" + guid + "\" is empty or repeated.");
        };
        for (const auto& record : file.Regions)
        {
            claim(record.Guid);
            auto node = std::make_shared<RegionGraphNode>();
            node->Guid = record.Guid;
            node->NodeId = record.NodeId;
            node->Width = record.Width;
            node->Height = record.Height;
            node->Color = GraphColors::ToColor32(ParseColor(record.Color));
            // An empty segment name leaves the definition null. An unknown one throws from the
            // first lookup, before the result is dereferenced.
            node->Definition = Named(segments, record.Segment, "segment", "The region \"" + record.Guid + "\"")
                                   ? *Named(segments, record.Segment, "segment", "The region \"" + record.Guid + "\"")
                                   : nullptr;
            scene.Graph->Nodes.push_back(node);
            // Creates the runtime entry that the indexer finds on the next line. Calling it after
            // that lookup would leave two entries for one node.
            scene.NodeCreated(node.get());
            auto& entry = data[node.get()];
            if (record.Position)
                entry.Position = *record.Position;
            entry.Rotation = record.Rotation;
            entry.OverlapPriority = record.OverlapPriority;
            entry.FillPercentageParameter = record.FillPercentage;
            entry.GeneralSeed = record.Seed;
            entry.Locked = record.Locked;
            const auto* biome = Named(biomes, record.Biome, "biome", "The region \"" + record.Guid + "\"");
            // The entry keeps a raw pointer to a definition owned by the input, or null when the
            // region names no biome.
            entry.BiomeDefinition = biome != nullptr ? *biome : nullptr;
        }
        // Handled after the shapes, which are looked up here by name, and before the edges, which
        // need these nodes in the graph.
        for (const auto& record : file.Connections)
        {
            claim(record.Guid);
            if (record.Type < 0 || record.Type > 3)
                throw InputError("The connection \"" + record.Guid + "\" has an unknown type " +
                                 std::to_string(record.Type) + " (0 free, 1 guard, 2 teleport, 3 gate).");
            auto node = std::make_shared<ConnectionGraphNode>();
            node->Guid = record.Guid;
            node->NodeId = record.NodeId;
            node->Type = static_cast<ConnectionType>(record.Type);
            node->Color = GraphColors::ToColor32(ParseColor(record.Color));
            scene.Graph->Nodes.push_back(node);
            // As with regions, the entry has to be added before the indexer is used.
            scene.NodeCreated(node.get());
            auto& entry = data[node.get()];
            entry.BorderSize = record.BorderSize;
            entry.ChokePointPositionAlongConnection = record.ChokePointPositionAlongConnection;
            const auto* shape = Named(shapes, record.Shape, "shape", "The connection \"" + record.Guid + "\"");
            entry.ConnectionAreaShapeDefinition = shape != nullptr ? *shape : nullptr;
        }
        // Edges come last so that both ends can be found whatever order the file lists its nodes
        // in. Either end may be a region or a connection, and repeated edges are kept as they are.
        for (const auto& edge : file.Edges)
        {
            const auto* from = scene.Graph->GetNode(edge.From);
            const auto* to = scene.Graph->GetNode(edge.To);
            if (from == nullptr || to == nullptr)
                throw InputError("An edge names an unknown node (\"" + edge.From + "\" to \"" + edge.To + "\").");
            scene.Graph->AddEdge(*from, *to);
        }
        return input;
    }

    namespace
    {
        constexpr Color32 White{255, 255, 255, 255};

        // A blob of the segment's size: an ellipse whose rows wobble with the seed.
        void Blob(MapGraph::GraphRun& run)
        {
            const auto size = run.Input<Vector2Int>("Size");
            // Without a Fill input the blob reaches about 0.8 of the way from the centre to the
            // edge.
            const float fill = run.HasInput("Fill") ? run.Input<float>("Fill") : 0.8f;
            MapGraph::PixelBuffer shape(size.x, size.y, {0, 0, 0, 0});
            std::vector<Vector2Int> cells;
            // The centre is measured in cell indices, so an even width falls between two cells:
            // width 9 gives 4, width 10 gives 4.5.
            const float cx = static_cast<float>(size.x - 1) / 2.0f;
            const float cy = static_cast<float>(size.y - 1) / 2.0f;
            for (int32_t y = 0; y < size.y; ++y)
            {
                // Drawn once for each row, outside the column loop, so a run takes exactly as many
                // random numbers as the blob has rows. Moving it would change the shapes a given
                // seed produces.
                const float wobble = 0.85f + 0.15f * run.NextFloat();
                for (int32_t x = 0; x < size.x; ++x)
                {
                    // Distance from the centre in units of the row's radius. With width 9, fill
                    // 0.8 and wobble 1 the radius is 4 * 0.8 + 0.5 = 3.7, so on the centre row x =
                    // 1 gives -0.81 and is inside, while x = 0 gives -1.08 and is outside. The
                    // lower limit of 0.5 keeps the divisor above zero, even when fill is 0.
                    const float dx = (static_cast<float>(x) - cx) / std::max(0.5f, cx * fill * wobble + 0.5f);
                    // The wobble is left out here, so it makes the rows wider or narrower without
                    // changing the height.
                    const float dy = (static_cast<float>(y) - cy) / std::max(0.5f, cy * fill + 0.5f);
                    if (dx * dx + dy * dy <= 1.0f)
                    {
                        // The pixel and the cell list are filled together, so the mask and the
                        // area describe the same cells.
                        shape.Set(x, y, White);
                        cells.emplace_back(x, y);
                    }
                }
            }
            run.SetOutput("WalkableShape", shape);
            // The output is a list of areas, although the blob makes up just one.
            run.SetOutput("SegmentArea", std::vector<MapGraph::Area>{MapGraph::Area(cells)});
        }

        // The regions merged apart with their gaps and gates, each link's passage drawn around
        // the other regions, as a designer's combine graph joins the nodes.
        void Combine(MapGraph::GraphRun& run)
        {
            using Experiments::DovenForge::Scripts::ConnectionAreaShape;
            using Experiments::DovenForge::Scripts::MapConnectionData;
            const auto size = run.Input<Vector2Int>("Size");
            // Three nodes run in turn, each fed by the outputs of those before it, so each Process
            // has to finish before its outputs are read. Port names are plain strings, and a
            // misspelt one is not caught by the compiler.
            MapGraph::MergeSegmentsNode merge;
            merge.Run = &run;
            // The canvas starts as opaque black, the exact value that LandTypes later takes for
            // empty ground.
            merge.Connect("Texture", MapGraph::PixelBuffer(size.x, size.y, {0, 0, 0, 255}));
            merge.Connect("Offsets", run.Input<std::vector<Vector2Int>>("SegmentPositions"));
            merge.Connect("Conncetions", run.Input<std::vector<MapConnectionData>>("Connections"));
            merge.Connect("Areas", run.Input<std::vector<MapGraph::Area>>("Areas"));
            merge.Connect("AreasOverlapPriorities", run.Input<std::vector<int32_t>>("OverlapPriorities"));
            merge.Connect("Segments", run.Input<std::vector<MapGraph::PixelBuffer>>("Segments"));
            merge.Connect("Rotations", run.Input<std::vector<float>>("Rotations"));
            merge.Connect("SegmentColors", run.Input<std::vector<Color32>>("SegmentColors"));
            merge.Connect("ConnectionAreaShapes", run.Input<std::vector<ConnectionAreaShape>>("ConnectionAreaShapes"));
            merge.Process();

            MapGraph::CustomConnectAreaGraphNode links;
            links.Run = &run;
            // Works on the areas as they came out of the merge, not on the run's own Areas input,
            // so the links fit the merged layout.
            links.Connect("Area Graph", merge.Outputs.at("AreaGraph"));
            links.Connect("Areas", merge.Outputs.at("Areas"));
            links.Connect("Connections Overrides", merge.Outputs.at("ConnectedPointOverrides"));
            links.Process();

            MapGraph::DrawConnectionsAvoidingAreas passages;
            passages.Run = &run;
            // Draws onto the merged texture, so the result holds the regions and the passages
            // together. Passages are drawn in white, whatever the colours of the segments.
            passages.Connect("Texture", merge.Outputs.at("Texture"));
            passages.Connect("Connected Points", links.Outputs.at("Connected Points"));
            passages.Connect("Connected Areas", links.Outputs.at("Connected Areas"));
            passages.Connect("Areas", merge.Outputs.at("Areas"));
            passages.Connect("Draw Color", White);
            passages.Connect("Connections", run.Input<std::vector<MapConnectionData>>("Connections"));
            passages.Connect("connectionPlacements", merge.Outputs.at("connectionPlacements"));
            passages.Process();

            run.SetOutput("WalkableShape", passages.Outputs.at("Texture"));
            // The placements pass through both the merge and the passages node, so the output is
            // taken from the last one.
            run.SetOutput("ConnectionPlacements", passages.Outputs.at("connectionPlacements"));
        }

        // Region cells walkable, everything else water (no land).
        void LandTypes(MapGraph::GraphRun& run)
        {
            const auto& shape = run.Input<MapGraph::PixelBuffer>("WalkableShape");
            const auto walkable = run.Input<Color32>("LandTypeWalkableColor");
            // Starts fully transparent, so cells that are not walkable need no write of their own.
            MapGraph::PixelBuffer map(shape.Width(), shape.Height(), {0, 0, 0, 0});
            // A pixel counts as empty only when it is exactly opaque black. Any other value,
            // transparent black included, is marked walkable.
            for (int32_t y = 0; y < shape.Height(); ++y)
                for (int32_t x = 0; x < shape.Width(); ++x)
                    if (shape.Get(x, y) != Color32{0, 0, 0, 255})
                        map.Set(x, y, walkable);
            run.SetOutput("BasicLandTypesMap", map);
        }
    } // namespace

    // The names registered here are what a world file uses: Combine and LandTypes as the setup's
    // defaults, and Blob as a segment's Graph.
    void RegisterSampleGraphs(MapGraph::GraphLibrary& library)
    {
        library.Register("Blob", Blob);
        library.Register("Combine", Combine);
        library.Register("LandTypes", LandTypes);
    }
} // namespace Geodrift::Cli
