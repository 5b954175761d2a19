/*
 * Lays passages between the areas of a tile map, draws them into a texture and checks the result.
 * Graph edges first become two lists in step, one of end points and one of area pairs. The drawing
 * node walks them in order, masks foreign areas and earlier passages, and lets a pathfinding job
 * find each route, so the order of the pairs shapes the map. Validation works on the finished
 * picture: it floods out from each area and compares the areas it meets with the graph. In the
 * masks read for pathfinding, true means open and false means taken or blocked.
 */
#include "tools/worldgen/Segments/ConnectionNodes.h"

#include "tools/worldgen/Common/TimeTracker.h"
#include "tools/worldgen/Placement/LandTypes.h"
#include "tools/worldgen/Placement/MapRegions.h"
#include "tools/worldgen/Segments/MergeSegmentsNode.h"
#include "tools/worldgen/Segments/PathfindingMapGraph.h"

#include "engine/core/ColorHsv.h"
#include "engine/core/MathCs.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

namespace Geodrift::MapGraph
{
    using Engine::Color32;
    using Engine::Vector2Int;
    using Experiments::DovenForge::Scripts::ConnectionPlacement;
    using Experiments::DovenForge::Scripts::MapConnectionData;

    namespace
    {
        // Penalty of a tile that belongs to a foreign area or an earlier passage. Such tiles stay
        // walkable, so a route can still be found where no free way exists.
        constexpr int32_t OtherRegionPenalty = 100000;
        constexpr int32_t OccupiedEndPenalty = 1000;

        // Turns a missing input into an exception that names it, so the Process methods can use
        // the result without null checks. The reference leads to the value the node holds, so
        // callers that change it take a copy first.
        template <typename T> const T& Required(const ProcessorNode& node, const std::string& name)
        {
            const T* value = node.InputValue<T>(name);
            if (value == nullptr)
                throw std::invalid_argument("The input \"" + name + "\" is not connected.");
            return *value;
        }

        // Comparing the cells also recognises a copy of an area. The address test comes first to
        // spare that comparison when both are the same object.
        bool SameArea(const Area& a, const Area& b)
        {
            return &a == &b || a.Cells() == b.Cells();
        }

        // Gives the position of the first matching area, or -1 when there is none, so of two areas
        // with equal cells the lower index wins.
        int32_t IndexOf(const std::vector<Area>& areas, const Area& area)
        {
            for (size_t i = 0; i < areas.size(); ++i)
                if (SameArea(areas[i], area))
                    return static_cast<int32_t>(i);
            return -1;
        }

        // Numbers cells row by row: with width 10, cell (3, 2) becomes 23. The product is taken in
        // 64 bits so that large coordinates do not overflow. x is not checked against the width,
        // so (10, 2) gives 30, the same as (0, 3).
        int64_t CellIndex(Vector2Int cell, int32_t width)
        {
            return static_cast<int64_t>(cell.y) * width + cell.x;
        }

        // Indexes that do not fit a tile's 32-bit index are off the grid all the same.
        int32_t TileIndex(int64_t index)
        {
            return index < std::numeric_limits<int32_t>::min() || index > std::numeric_limits<int32_t>::max()
                       ? -1
                       : static_cast<int32_t>(index);
        }

        // Packs all four channels into one map key, so two colours match only when their alpha is
        // equal too; 1, 2, 3, 4 gives 0x01020304. The casts come before the shifts because a red
        // of 128 or more, shifted by 24, would not fit a signed 32-bit int.
        uint32_t ColorKey(Color32 color)
        {
            return (static_cast<uint32_t>(color.r) << 24) | (static_cast<uint32_t>(color.g) << 16) |
                   (static_cast<uint32_t>(color.b) << 8) | color.a;
        }

        Color32 DrawColor(const ProcessorNode& node)
        {
            // An unconnected colour input falls back to fully transparent black.
            const auto* color = node.InputValue<Color32>("Draw Color");
            return color != nullptr ? *color : Color32{0, 0, 0, 0};
        }

        // Reverses CellIndex: at width 10, index 23 is painted at x 3, y 2. The check comes first
        // because a zero width would divide by zero and a negative index would give a negative x.
        void Paint(PixelBuffer& texture, int64_t index, Color32 color)
        {
            if (texture.Width() <= 0 || index < 0)
                throw std::out_of_range("The cell lies outside the texture.");
            texture.Set(static_cast<int32_t>(index % texture.Width()), TileIndex(index / texture.Width()), color);
        }
    } // namespace

    // Builds one mask per area, in the order of the areas, so that a mask and its area share an
    // index. GetOtherAreasMask relies on this when it leaves out the two areas to be joined.
    std::vector<Mask> AStarAlgorithm::GenerateAreaMasks(const std::vector<Area>& areas, int32_t width, int32_t height)
    {
        static constexpr std::array<Vector2Int, 4> Directions{Vector2Int(1, 0), Vector2Int(-1, 0), Vector2Int(0, 1),
                                                              Vector2Int(0, -1)};
        std::vector<Mask> masks;
        masks.reserve(areas.size());
        for (const auto& area : areas)
        {
            Mask mask(width, height);
            for (const auto cell : area.Cells())
                mask.SetMasked(cell, false);
            // The cells next to the border are taken as well, which gives each area a margin of
            // one cell that foreign passages are steered away from. Neighbours past the edge of
            // the map are skipped: for a border cell at (0, 0), only (1, 0) and (0, 1) are marked.
            for (const auto cell : area.BorderCells())
                for (const auto direction : Directions)
                {
                    const Vector2Int next = cell + direction;
                    if (next.x >= 0 && next.x < width && next.y >= 0 && next.y < height)
                        mask.SetMasked(next, false);
                }
            masks.push_back(std::move(mask));
        }
        return masks;
    }

    // Merges the masks of all areas except the two being joined, then adds the cells of earlier
    // passages. The masks must have been made with the same width and height, since they are read
    // by plain cell index.
    Mask AStarAlgorithm::GetOtherAreasMask(const Area& area1, const Area& area2, const std::vector<Area>& areas,
                                           const std::vector<Mask>& masks, const std::vector<Vector2Int>& waypoints,
                                           int32_t width, int32_t height)
    {
        // An area that is not in the list gives -1, which equals no mask index, so nothing is left
        // out on its account.
        const int32_t i1 = IndexOf(areas, area1);
        const int32_t i2 = IndexOf(areas, area2);
        Mask result(width, height);
        const int64_t n = static_cast<int64_t>(result.Width()) * result.Height();
        for (size_t k = 0; k < masks.size(); ++k)
        {
            if (static_cast<int32_t>(k) == i1 || static_cast<int32_t>(k) == i2)
                continue;
            for (int64_t i = 0; i < n; ++i)
                if (!masks[k].IsMaskedAt(i))
                    result.SetMaskedAt(i, false);
        }
        // By index, so a neighbour past a row's end is the next row's first cell.
        for (const auto w : waypoints)
        {
            // An earlier passage gets a margin like that of an area: at width 10, a waypoint with
            // index 23 also takes 22, 24, 13 and 33.
            const int64_t index = CellIndex(w, width);
            result.SetMaskedAt(index + 1, false);
            result.SetMaskedAt(index - 1, false);
            result.SetMaskedAt(index + width, false);
            result.SetMaskedAt(index - width, false);
            result.SetMaskedAt(index, false);
        }
        return result;
    }

    // Returns the cells of the route that lie outside both areas, in the order the job reports
    // them. The result is empty when the start is off the map, when no path is found, and also
    // when the whole route runs inside the two areas, so an empty path is not always an error.
    std::vector<Vector2Int> AStarAlgorithm::ConnectAreas(const Area& area1, const Area& area2, Vector2Int start,
                                                         Vector2Int target, const Mask& walkableMask, int32_t width,
                                                         int32_t height)
    {
        const int64_t s = CellIndex(start, width);
        const int64_t t = CellIndex(target, width);
        const int64_t n = static_cast<int64_t>(std::max(0, width)) * std::max(0, height);
        // An end point on a taken cell does not stop the search; it only gives that end a penalty.
        const int32_t startPenalty = walkableMask.IsMaskedAt(s) ? 0 : OccupiedEndPenalty;
        const int32_t targetPenalty = walkableMask.IsMaskedAt(t) ? 0 : OccupiedEndPenalty;
        auto logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AStarAlgorithm>();
        std::vector<Vector2Int> path;
        if (s < 0 || s >= n)
        {
            logger.Error("Start out of bounds");
            return path;
        }

        std::vector<HeapElement> tileMap(static_cast<size_t>(n));
        // Every tile is walkable here; the mask only decides the penalty, unlike in AStarNode,
        // where it decides whether a tile can be entered at all.
        for (int64_t i = 0; i < n; ++i)
            tileMap[static_cast<size_t>(i)] =
                HeapElement(static_cast<int32_t>(i), true, walkableMask.IsMaskedAt(i) ? 0 : OtherRegionPenalty);
        // A route without repeated tiles has at most n cells, so n slots are enough. The job
        // reports through waypoints and the single entry of count, which are therefore read only
        // after RunAndWait.
        std::vector<HeapElement> waypoints(static_cast<size_t>(n));
        std::vector<int32_t> count{0};
        PathfindingMapGraph job(width, height, true, tileMap, HeapElement(static_cast<int32_t>(s), true, startPenalty),
                                HeapElement(TileIndex(t), true, targetPenalty), waypoints, count);
        PathfindingMapGraph::RunAndWait(job);

        if (count.at(0) == 0)
        {
            logger.Error("No path found");
            return path;
        }
        for (int32_t k = 0; k < count.at(0); ++k)
        {
            const int32_t index = waypoints.at(static_cast<size_t>(k)).index;
            const Vector2Int cell(index % width, index / width);
            // Cells inside the two areas are dropped, so that drawing the passage does not paint
            // over them and the gate is placed along the open stretch.
            if (!area1.Contains(cell) && !area2.Contains(cell))
                path.push_back(cell);
        }
        return path;
    }

    CustomConnectAreaGraphNode::CustomConnectAreaGraphNode()
    {
        AddInput("Area Graph", true);
        AddInput("Areas", true);
        AddInput("Connections Overrides", true);
    }

    // Adds one entry per edge to both lists, at the same index. An edge that names an area outside
    // the list makes at() throw.
    void CustomConnectAreaGraphNode::Process()
    {
        const auto& graph = Required<AreaGraph>(*this, "Area Graph");
        const auto& areas = Required<std::vector<Area>>(*this, "Areas");
        const auto& overrides = Required<std::vector<ConnectionOverride>>(*this, "Connections Overrides");
        std::vector<CellPair> points;
        std::vector<AreaPair> connected;
        points.reserve(graph.Edges.size());
        for (const auto& [source, target] : graph.Edges)
        {
            const Area& a = areas.at(static_cast<size_t>(source));
            const Area& b = areas.at(static_cast<size_t>(target));
            const ConnectionOverride* found = nullptr;
            // An override applies whichever way round it names the two areas, and the first match
            // wins. Without one, the end points are computed from the areas.
            for (const auto& candidate : overrides)
                if ((SameArea(candidate.Area1, a) && SameArea(candidate.Area2, b)) ||
                    (SameArea(candidate.Area1, b) && SameArea(candidate.Area2, a)))
                {
                    found = &candidate;
                    break;
                }
            points.push_back(found != nullptr ? CellPair{found->Point1, found->Point2}
                                              : MergeSegmentsNode::GetConnectedPoints(a, b));
            connected.emplace_back(a, b);
        }
        Outputs["Connected Points"] = points;
        Outputs["Connected Areas"] = connected;
    }

    DrawConnectionsAvoidingAreas::DrawConnectionsAvoidingAreas()
    {
        AddInput("Texture", true);
        AddInput("Connected Points", true);
        AddInput("Connected Areas", true);
        AddInput("Areas", true);
        AddInput("Draw Color");
        AddInput("Connections", true);
        AddInput("connectionPlacements", true);
    }

    // Draws the passages one after another and adds a gate position for each one that has a
    // matching connection. Texture and placements are copies, so the inputs stay as they were.
    void DrawConnectionsAvoidingAreas::Process()
    {
        const auto& texture = Required<PixelBuffer>(*this, "Texture");
        const auto& points = Required<std::vector<CellPair>>(*this, "Connected Points");
        const auto& connectedAreas = Required<std::vector<AreaPair>>(*this, "Connected Areas");
        const auto& areas = Required<std::vector<Area>>(*this, "Areas");
        const auto& connections = Required<std::vector<MapConnectionData>>(*this, "Connections");
        auto placements = Required<std::vector<ConnectionPlacement>>(*this, "connectionPlacements");
        const Color32 drawColor = DrawColor(*this);

        textureData = texture;
        const int32_t width = textureData.Width();
        const int32_t height = textureData.Height();
        m_Masks = AStarAlgorithm::GenerateAreaMasks(areas, width, height);
        std::vector<Vector2Int> pathCells;
        CellSet pathSet;
        // Both lists are read by the same index; at() throws if there are fewer area pairs than
        // point pairs.
        for (size_t k = 0; k < points.size(); ++k)
        {
            const auto& [a1, a2] = connectedAreas.at(k);
            const auto [p, q] = points[k];
            // The mask is built anew for each pair because pathCells has grown since the last one,
            // and because the two areas left out differ.
            const Mask other = AStarAlgorithm::GetOtherAreasMask(a1, a2, areas, m_Masks, pathCells, width, height);
            const auto path = AStarAlgorithm::ConnectAreas(a1, a2, p, q, other, width, height);

            const int32_t a = IndexOf(areas, a1);
            const int32_t b = IndexOf(areas, a2);
            Color32 color = drawColor;
            // The match has a direction: From must be the first area of the pair and To the
            // second. Without a match, the passage keeps the draw colour and gets no gate.
            for (const auto& connection : connections)
                if (connection.From == a && connection.To == b)
                {
                    // GatePosition is a fraction of the path's length. With 10 cells, 0.5 gives
                    // cell 5, while 1.0 gives 10 and is clamped to the last cell, 9. The size is
                    // made signed before the subtraction, so that an empty path gives -1 rather
                    // than a huge number.
                    const auto last = static_cast<float>(static_cast<int64_t>(path.size()) - 1);
                    const float raw = static_cast<float>(path.size()) * connection.GatePosition;
                    const int32_t gate = Engine::MathCs::TruncToInt(Engine::MathCs::Clamp(raw, 0.0f, last));
                    if (gate < 0)
                        throw std::out_of_range("The passage has no cell for its gate.");
                    placements.push_back({path.at(static_cast<size_t>(gate)), a, b});
                    color = Color32::From(connection.Color);
                    break;
                }
            for (const auto cell : path)
            {
                Paint(textureData, CellIndex(cell, width), color);
                // The set keeps each cell once in pathCells even where passages overlap, while the
                // vector keeps the order. On such an overlap the later passage's colour stays in
                // the texture.
                if (pathSet.insert(cell).second)
                    pathCells.push_back(cell);
            }
        }
        Outputs["connectionPlacements"] = placements;
        Outputs["Texture"] = textureData;
    }

    ShortestPathAvoidingAreas::ShortestPathAvoidingAreas()
    {
        AddInput("Texture", true);
        AddInput("Areas", true);
        AddInput("Connected Points");
        AddInput("edges areas indexes");
    }

    void ShortestPathAvoidingAreas::Process()
    {
        textureData = Required<PixelBuffer>(*this, "Texture");
        Outputs["Texture"] = textureData;
    }

    AStarNode::AStarNode()
    {
        AddInput("Penalties Texture", true);
        AddInput("Draw Color");
        AddInput("Start", true);
        AddInput("Target", true);
        AddInput("Unwalkable Mask", true);
        AddInput("No Diagonals");
        AddInput("Penalties");
    }

    // Searches one route between two cells, with tile penalties looked up by pixel colour, and
    // paints it into a fresh texture. The optional mask output marks the same cells with true.
    void AStarNode::Process()
    {
        const auto start = Required<Vector2Int>(*this, "Start");
        const auto target = Required<Vector2Int>(*this, "Target");
        const Color32 drawColor = DrawColor(*this);
        const auto* noDiagonals = InputValue<bool>("No Diagonals");
        std::map<uint32_t, int32_t> penalties;
        if (const auto* modifiers = InputValue<Modifiers>("Penalties"))
            for (const auto& modifier : modifiers->activeModifiers)
                penalties[ColorKey(modifier.namedColor.color)] = modifier.movementPenalty;

        textureData = Required<PixelBuffer>(*this, "Penalties Texture");
        const int32_t width = textureData.Width();
        const int32_t height = textureData.Height();
        const int64_t n = static_cast<int64_t>(width) * height;
        std::optional<Mask> maskOut;
        // The mask is built only when something is connected to that output. It starts all false,
        // so that just the path cells end up true.
        if (ConnectedOutputs.count("Mask") != 0)
        {
            maskOut.emplace(width, height);
            for (int64_t i = 0; i < n; ++i)
                maskOut->SetMaskedAt(i, false);
        }
        const auto* unwalkable = InputValue<Mask>("Unwalkable Mask");
        if (unwalkable == nullptr)
            return;

        const int64_t s = CellIndex(start, width);
        const int64_t t = CellIndex(target, width);
        // In this mask true means that a tile can be walked on, as the tile map below shows. If
        // either end is blocked, no search is run: the penalties texture goes out unchanged, with
        // an all-false mask if one was asked for.
        if (!unwalkable->IsMaskedAt(s) || !unwalkable->IsMaskedAt(t))
        {
            Outputs["Texture"] = textureData;
            if (maskOut)
                Outputs["Mask"] = *maskOut;
            return;
        }

        std::vector<HeapElement> tileMap(static_cast<size_t>(n));
        for (int64_t i = 0; i < n; ++i)
        {
            // The lookup needs an exact colour match, alpha included; pixels of any other colour
            // cost nothing extra.
            const auto found = penalties.find(ColorKey(textureData.Pixels()[static_cast<size_t>(i)]));
            tileMap[static_cast<size_t>(i)] = HeapElement(static_cast<int32_t>(i), unwalkable->IsMaskedAt(i),
                                                          found != penalties.end() ? found->second : 0);
        }
        std::vector<HeapElement> waypoints(static_cast<size_t>(n));
        std::vector<int32_t> count{0};
        PathfindingMapGraph job(width, height, noDiagonals != nullptr && *noDiagonals, tileMap,
                                HeapElement(TileIndex(s), true, 0), HeapElement(TileIndex(t), true, 0), waypoints,
                                count);
        PathfindingMapGraph::RunAndWait(job);

        // The buffer is replaced only now because the tile map was read from the old pixels. With
        // a count of 0, nothing is painted into the new one.
        textureData = PixelBuffer(width, height);
        for (int32_t k = 0; k < count.at(0); ++k)
        {
            const int32_t index = waypoints.at(static_cast<size_t>(k)).index;
            Paint(textureData, index, drawColor);
            if (maskOut)
                maskOut->SetMaskedAt(index, true);
        }
        Outputs["Texture"] = textureData;
        if (maskOut)
            Outputs["Mask"] = *maskOut;
    }

    ValidateConnectionsNode::ValidateConnectionsNode()
    {
        AddInput("Texture", true);
        AddInput("Areas", true);
        AddInput("AreaGraph", true);
        AddInput("ConnectionsOnlyTexture");
    }

    // Checks each area in turn and paints the offending cells red. The member textures must be set
    // before the loop, since CheckAreaConnections reads the connections texture and draws into the
    // debug texture. The position of an area in the list must be its number in the graph.
    void ValidateConnectionsNode::Process()
    {
        const Common::TimeTracker timing("ValidateConnections");
        const auto& texture = Required<PixelBuffer>(*this, "Texture");
        const auto& areas = Required<std::vector<Area>>(*this, "Areas");
        const auto& graph = Required<AreaGraph>(*this, "AreaGraph");
        textureData = texture;
        connectionsTextureData = Required<PixelBuffer>(*this, "ConnectionsOnlyTexture");
        debugTextureData = texture;

        std::vector<Vector2Int> invalid;
        CellSet seen;
        for (size_t k = 0; k < areas.size(); ++k)
            for (const auto cell : CheckAreaConnections(areas[k], areas, graph, static_cast<int32_t>(k)))
                if (seen.insert(cell).second)
                    invalid.push_back(cell);
        for (const auto cell : invalid)
            textureData.Set(cell.x, cell.y, Color32{255, 0, 0, 255});
        if (!invalid.empty())
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ValidateConnectionsNode>().Error(
                "Connection invalidity detected!");
        Outputs["Texture"] = textureData;
    }

    // Floods from the area's first cell through its own cells and white passage cells, and returns
    // the cells where it meets another area wrongly. The first contact with an area that shares an
    // edge in the graph is accepted; contact without an edge, or with an area already reached, is
    // reported. An empty area has nothing to flood and yields an empty set.
    CellSet ValidateConnectionsNode::CheckAreaConnections(const Area& area, const std::vector<Area>& areas,
                                                          const AreaGraph& areaGraph, int32_t arreaIndex)
    {
        CellSet visited;
        CellSet invalid;
        std::vector<int32_t> reached;
        std::vector<Vector2Int> visitedCells;
        std::vector<Vector2Int> stack;
        if (area.Count() > 0)
            stack.push_back(area.Cells().front());
        const auto isWhite = [](Color32 color)
        {
            const auto c = color.ToColor();
            // Squared distance to opaque white. One step of an 8-bit channel is 1/255, or about
            // 1.5e-5 squared, far above the limit, so only exact white with full alpha passes.
            const float d = (c.r - 1.0f) * (c.r - 1.0f) + (c.g - 1.0f) * (c.g - 1.0f) + (c.b - 1.0f) * (c.b - 1.0f) +
                            (c.a - 1.0f) * (c.a - 1.0f);
            return d < 1e-10f;
        };
        while (!stack.empty())
        {
            const Vector2Int c = stack.back();
            stack.pop_back();
            if (visited.insert(c).second)
                visitedCells.push_back(c);
            const std::array<Vector2Int, 4> neighbours{Vector2Int(c.x, c.y + 1), Vector2Int(c.x, c.y - 1),
                                                       Vector2Int(c.x - 1, c.y), Vector2Int(c.x + 1, c.y)};
            for (const auto q : neighbours)
            {
                if (visited.count(q) != 0)
                    continue;
                // The order of these tests matters. The area's own cells are followed whatever
                // their colour, the bounds check guards the pixel read, and a white cell is walked
                // through before it can count as contact with another area.
                if (area.Contains(q))
                {
                    stack.push_back(q);
                    continue;
                }
                if (!connectionsTextureData.Contains(q.x, q.y))
                    continue;
                if (isWhite(connectionsTextureData.Get(q.x, q.y)))
                {
                    stack.push_back(q);
                    continue;
                }
                for (size_t b = 0; b < areas.size(); ++b)
                {
                    const auto other = static_cast<int32_t>(b);
                    if (other == arreaIndex || !areas[b].Contains(q))
                        continue;
                    const bool wasReached = std::find(reached.begin(), reached.end(), other) != reached.end();
                    if (!areaGraph.HasEdge(arreaIndex, other) || wasReached)
                        invalid.insert(q);
                    else
                        reached.push_back(other);
                }
            }
        }
        // The palette depends only on the number of areas, so an area keeps its colour from call
        // to call.
        const auto colors = GenerateDistinctColors(static_cast<int32_t>(areas.size()), 0.45f);
        if (arreaIndex >= 0 && static_cast<size_t>(arreaIndex) < colors.size())
            Experiments::DovenForge::Scripts::Extensions::DrawArea(debugTextureData, Area(visitedCells),
                                                                   colors[static_cast<size_t>(arreaIndex)], true);
        return invalid;
    }

    std::vector<Color32> ValidateConnectionsNode::GenerateDistinctColors(int32_t n, float alpha)
    {
        std::vector<Color32> colors;
        for (int32_t i = 0; i < n; ++i)
        {
            // Hues are spread evenly round the colour circle: n = 4 gives 0, 0.25, 0.5 and 0.75.
            // Dividing by n and not n - 1 keeps the last hue off 1, which is the same red as 0.
            // With n at 0 the loop does not run, so nothing is divided by zero.
            auto color = Engine::ColorHsv::HSVToRGB(static_cast<float>(i) / static_cast<float>(n), 1.0f, 1.0f, false);
            color.a = alpha;
            colors.push_back(Color32::From(color));
        }
        return colors;
    }
} // namespace Geodrift::MapGraph
