/*
 * Places region areas on a shared picture, separates them, puts gate areas between linked pairs
 * and outputs the coloured picture with a graph of which areas touch. Process moves and rotates
 * the areas, draws a preview that also checks they fit, cuts each pair apart, stamps the gates,
 * and lets the gates cut into the rest. Areas share one numbering: regions come first, gates
 * follow, and colours and graph edges rely on it. The helpers find connected shapes by painting
 * cells white on a copy of the picture and flood filling. m_Input stays unpainted as the base for
 * those copies.
 */
#include "tools/worldgen/Segments/MergeSegmentsNode.h"

#include "tools/worldgen/Common/TimeTracker.h"
#include "tools/worldgen/Placement/LandTypes.h"
#include "tools/worldgen/Placement/MapRegions.h"

#include "engine/core/MathCs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace Geodrift::MapGraph
{
    using Engine::Color32;
    using Engine::Vector2Int;
    using Experiments::DovenForge::Scripts::ConnectionAreaShape;
    using Experiments::DovenForge::Scripts::ConnectionPlacement;
    using Experiments::DovenForge::Scripts::MapConnectionData;
    using WorldGraph::Connection;

    namespace
    {
        // Marks a cell as occupied in the working pictures. The match is exact, alpha included.
        const Color32 White{255, 255, 255, 255};

        // Hands back a reference to the input itself, so Process takes a copy of each input it
        // goes on to change.
        template <typename T> const T& Required(const ProcessorNode& node, const std::string& name)
        {
            const T* value = node.InputValue<T>(name);
            if (value == nullptr)
                throw std::invalid_argument("The input \"" + name + "\" is not connected.");
            return *value;
        }

        float Distance(Vector2Int a, Vector2Int b)
        {
            // Widened to 64 bits before subtracting, since coordinates can sit at the lowest
            // integer for an unplaced region.
            const auto dx = static_cast<float>(static_cast<int64_t>(a.x) - b.x);
            const auto dy = static_cast<float>(static_cast<int64_t>(a.y) - b.y);
            return std::sqrt(dx * dx + dy * dy);
        }

        Area Without(const Area& area, const CellSet& removed)
        {
            Area kept;
            for (const auto cell : area.Cells())
                if (removed.count(cell) == 0)
                    kept.Add(cell);
            return kept;
        }

        // By index, as the pictures are laid out: a row's overflow lands on the next row.
        void DrawWhite(PixelBuffer& texture, const Area& area)
        {
            // With a width of 10, cell (12, 3) has index 42 and is painted at (2, 4); cell (-1, 3)
            // has index 29 and lands at (9, 2). An index before the first or past the last pixel
            // throws.
            const int64_t width = texture.Width();
            const int64_t cells = width * texture.Height();
            for (const auto cell : area.Cells())
            {
                const int64_t index = static_cast<int64_t>(cell.y) * width + cell.x;
                if (index < 0 || index >= cells)
                    throw std::out_of_range("The cell lies outside the picture.");
                texture.Set(static_cast<int32_t>(index % width), static_cast<int32_t>(index / width), White);
            }
        }

        // Paints the area on a copy and keeps the biggest connected piece. White already present
        // in the picture counts too. On a tie the piece met first in the scan wins, and with no
        // white at all the result is empty.
        Area LargestPiece(const Area& area, const PixelBuffer& textureIn)
        {
            PixelBuffer texture = textureIn;
            DrawWhite(texture, area);
            const auto pieces = ExtractWhiteAreas(texture);
            const Area* largest = nullptr;
            for (const auto& piece : pieces)
                if (largest == nullptr || piece.Count() > largest->Count())
                    largest = &piece;
            return largest != nullptr ? *largest : Area();
        }

        bool IsWhite(const PixelBuffer& texture, int32_t x, int32_t y)
        {
            // The bounds test comes first, so neighbours beyond the edge simply count as not white
            // and the flood fill needs no edge cases.
            return texture.Contains(x, y) && texture.Get(x, y) == White;
        }

        // Finds the representative of a joined group, shortening the chain on the way. With
        // parents 0 to 1 to 2, looking up 0 points it straight at 2, so later lookups are quicker.
        int32_t Find(std::vector<int32_t>& parents, int32_t i)
        {
            while (parents[static_cast<size_t>(i)] != i)
                i = parents[static_cast<size_t>(i)] = parents[static_cast<size_t>(parents[static_cast<size_t>(i)])];
            return i;
        }
    } // namespace

    // Splits the white pixels into pieces joined along their sides; cells that touch just at a
    // corner belong to different pieces. Pieces come out in the order their first cell is met, row
    // by row from y 0.
    std::vector<Area> ExtractWhiteAreas(const PixelBuffer& texture)
    {
        std::vector<Area> pieces;
        std::vector<bool> seen(texture.Pixels().size(), false);
        const auto at = [&](int32_t x, int32_t y)
        { return static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x); };
        for (int32_t y = 0; y < texture.Height(); ++y)
            for (int32_t x = 0; x < texture.Width(); ++x)
            {
                if (seen[at(x, y)] || !IsWhite(texture, x, y))
                    continue;
                std::vector<Vector2Int> cells{{x, y}};
                seen[at(x, y)] = true;
                // The list is both the queue and the result, and it grows while it is walked,
                // hence the index loop. Cells are marked seen when queued, so none is added twice.
                for (size_t k = 0; k < cells.size(); ++k)
                {
                    // A copy, because adding to the list can move its storage.
                    const Vector2Int c = cells[k];
                    for (const auto next : {Vector2Int(c.x + 1, c.y), Vector2Int(c.x - 1, c.y),
                                            Vector2Int(c.x, c.y + 1), Vector2Int(c.x, c.y - 1)})
                        if (IsWhite(texture, next.x, next.y) && !seen[at(next.x, next.y)])
                        {
                            seen[at(next.x, next.y)] = true;
                            cells.push_back(next);
                        }
                }
                pieces.emplace_back(cells);
            }
        return pieces;
    }

    // Paints both ends and the cells between, skipping those off the picture. From (0, 0) to (3,
    // 1) it paints (0, 0), (1, 0), (2, 1) and (3, 1). Equal ends give a single cell.
    void DrawWhiteLine(PixelBuffer& texture, Vector2Int from, Vector2Int to)
    {
        // Bresenham, in 64 bits so far ends cannot overflow.
        int64_t x = from.x;
        int64_t y = from.y;
        const int64_t dx = std::abs(static_cast<int64_t>(to.x) - from.x);
        // Kept negative so one error term can serve both axes.
        const int64_t dy = -std::abs(static_cast<int64_t>(to.y) - from.y);
        const int64_t sx = from.x < to.x ? 1 : -1;
        const int64_t sy = from.y < to.y ? 1 : -1;
        int64_t error = dx + dy;
        while (true)
        {
            if (texture.Contains(static_cast<int32_t>(x), static_cast<int32_t>(y)))
                texture.Set(static_cast<int32_t>(x), static_cast<int32_t>(y), White);
            if (x == to.x && y == to.y)
                break;
            // Both tests use the value from before either step, so x and y can move in the same
            // round, which gives a diagonal step.
            const int64_t twice = 2 * error;
            if (twice >= dy)
            {
                error += dy;
                x += sx;
            }
            if (twice <= dx)
            {
                error += dx;
                y += sy;
            }
        }
    }

    namespace AreaOperations
    {
        // Turns the point about the centre by an angle in degrees and returns the four cells
        // around the exact result, so that rounding leaves fewer holes in a turned shape. Turning
        // (2, 0) about (0, 0) by 45 degrees gives about (1.41, 1.41), hence (1, 1), (1, 2), (2, 1)
        // and (2, 2). Some of the four coincide when a coordinate is whole.
        std::array<Vector2Int, 4> RotatePoint(Vector2Int point, Vector2Int center, float angle)
        {
            const float r = angle * 0.017453292f;
            const auto dx = static_cast<float>(static_cast<int64_t>(point.x) - center.x);
            const auto dy = static_cast<float>(static_cast<int64_t>(point.y) - center.y);
            const float x = std::cos(r) * dx - std::sin(r) * dy + static_cast<float>(center.x);
            const float y = std::sin(r) * dx + std::cos(r) * dy + static_cast<float>(center.y);
            using Engine::MathCs::CeilToInt;
            using Engine::MathCs::FloorToInt;
            return {Vector2Int(FloorToInt(x), FloorToInt(y)), Vector2Int(FloorToInt(x), CeilToInt(y)),
                    Vector2Int(CeilToInt(x), FloorToInt(y)), Vector2Int(CeilToInt(x), CeilToInt(y))};
        }

        void RotateAndOffset(Area& area, float rotation, Vector2Int offset, Vector2Int center,
                             const PixelBuffer& textureIn)
        {
            PixelBuffer texture = textureIn;
            Area moved;
            // A plain shift cannot split a shape, so nothing needs joining. Cells are not held to
            // the picture here; DrawFullSegments reports those that fall outside.
            if (rotation == 0.0f)
            {
                for (const auto cell : area.Cells())
                    moved.Add(Vector2Int(Engine::MathCs::WrappingAdd(cell.x, offset.x),
                                         Engine::MathCs::WrappingAdd(cell.y, offset.y)));
                area = moved;
                return;
            }
            // At least 0, so the clamp below has a valid range even for an empty picture.
            const int32_t lastX = std::max(0, texture.Width() - 1);
            const int32_t lastY = std::max(0, texture.Height() - 1);
            // Rotated cells are held to the picture, so overhanging parts pile up on its edge:
            // with a width of 100, x 90 plus offset 20 becomes 99.
            for (const auto cell : area.Cells())
                for (const auto q : RotatePoint(cell, center, rotation))
                {
                    const auto x =
                        static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(q.x) + offset.x, 0, lastX));
                    const auto y =
                        static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(q.y) + offset.y, 0, lastY));
                    moved.Add({x, y});
                }
            area = moved;
            // Rounding and clamping can leave loose pieces, so lines are drawn between them. The
            // work is done on the copy, leaving the caller's picture unpainted.
            ConnectAreas(area, texture);
        }

        // Draws lines between separate pieces along a minimum spanning tree, shortest gaps first,
        // painting into the picture passed in. With gaps of 2 between A and B, 3 between B and C
        // and 6 between A and C, it draws the first two and skips the third.
        void ConnectAreas(Area& area, PixelBuffer& areaTexture)
        {
            DrawWhite(areaTexture, area);
            const auto pieces = ExtractWhiteAreas(areaTexture);
            // Every pair of pieces is a candidate edge; the tree takes the cheapest that join.
            struct Edge
            {
                float weight;
                int32_t a;
                int32_t b;
            };
            std::vector<Edge> edges;
            for (size_t a = 0; a < pieces.size(); ++a)
                for (size_t b = a + 1; b < pieces.size(); ++b)
                {
                    // The weight of a pair is the shortest distance between their border cells,
                    // found by trying all combinations, so the cost grows with the product of
                    // border lengths.
                    float weight = std::numeric_limits<float>::max();
                    const auto borderB = pieces[b].BorderCells();
                    for (const auto p : pieces[a].BorderCells())
                        for (const auto q : borderB)
                            weight = std::min(weight, Distance(p, q));
                    edges.push_back({weight, static_cast<int32_t>(a), static_cast<int32_t>(b)});
                }
            // Stable, so equal gaps keep the order of the pairs and the same input gives the same
            // lines.
            std::stable_sort(edges.begin(), edges.end(),
                             [](const Edge& x, const Edge& y) { return x.weight < y.weight; });
            std::vector<int32_t> parents(pieces.size());
            std::iota(parents.begin(), parents.end(), 0);
            for (const auto& edge : edges)
            {
                const int32_t ra = Find(parents, edge.a);
                const int32_t rb = Find(parents, edge.b);
                // The two pieces already hang together through earlier lines, so another would be
                // redundant.
                if (ra == rb)
                    continue;
                parents[static_cast<size_t>(ra)] = rb;
                const auto [p, q] = MergeSegmentsNode::GetConnectedPoints(pieces[static_cast<size_t>(edge.a)],
                                                                          pieces[static_cast<size_t>(edge.b)]);
                DrawWhiteLine(areaTexture, p, q);
            }
            // The picture is scanned again because the lines themselves become part of the shape.
            // The area is replaced by the first piece in scan order, or by an empty one if nothing
            // is white.
            const auto joined = ExtractWhiteAreas(areaTexture);
            area = joined.empty() ? Area() : joined.front();
        }

        // Gives each shared cell to one area, then clears a gap around the winner. A negative
        // priority result favours the first area and a positive one the second. At zero a cell
        // stays with the area in which it lies deeper, and a tie goes to the second: 5 from the
        // first border and 2 from the other leaves it with the first.
        void MergeWithoutOverlap(Area& area, Area& area2, const PixelBuffer& textureIn, int32_t overlapPriorityResult,
                                 int32_t borderSize)
        {
            // Removals are collected first and applied afterwards, because the depth test reads
            // both borders and must see them uncut.
            CellSet removeA;
            CellSet removeB;
            for (const auto p : area.Cells())
            {
                if (!area2.Contains(p))
                    continue;
                if (overlapPriorityResult < 0)
                    removeB.insert(p);
                else if (overlapPriorityResult > 0)
                    removeA.insert(p);
                else if (GetDistanceFromBorder(p, area) > GetDistanceFromBorder(p, area2))
                    removeB.insert(p);
                else
                    removeA.insert(p);
            }
            area = Without(area, removeA);
            area2 = Without(area2, removeB);

            // At zero the first area counts as winner for the gap, even though single cells may
            // have gone to the second.
            const bool firstWins = overlapPriorityResult <= 0;
            const Area& winner = firstWins ? area : area2;
            Area& loser = firstWins ? area2 : area;
            // A square block around each of the winner's border cells, 5 by 5 for a border of 2.
            // It is built after the overlap is cut, as that moves the winner's border.
            CellSet gap;
            for (const auto cell : winner.BorderCells())
                for (int32_t dx = -borderSize; dx <= borderSize; ++dx)
                    for (int32_t dy = -borderSize; dy <= borderSize; ++dy)
                        gap.insert(Vector2Int(cell.x + dx, cell.y + dy));
            loser = Without(loser, gap);

            // The cuts can split either area, so each is reduced to its largest piece and the
            // smaller fragments are dropped.
            area = LargestPiece(area, textureIn);
            area2 = LargestPiece(area2, textureIn);
        }

        // Gives the largest float when the area has no border cells.
        float GetDistanceFromBorder(Vector2Int point, const Area& area)
        {
            float best = std::numeric_limits<float>::max();
            for (const auto cell : area.BorderCells())
                best = std::min(best, Distance(point, cell));
            return best;
        }
    } // namespace AreaOperations

    MergeSegmentsNode::MergeSegmentsNode()
    {
        // Process looks inputs up by these exact strings, odd spellings such as "Conncetions"
        // included, so a name has to change in both places together.
        AddInput("Texture", true);
        AddInput("Offsets", true);
        AddInput("Conncetions", true);
        AddInput("Areas", true);
        AddInput("AreasOverlapPriorities", true);
        AddInput("Segments", true);
        AddInput("Rotations", true);
        AddInput("SegmentColors", true);
        AddInput("ConnectionAreaShapes", true);
    }

    void MergeSegmentsNode::Process()
    {
        // The untouched picture is kept for the merges, which each paint on a fresh copy of it.
        // ConnectionAreaShapes is just checked for presence below; gate shapes come from the
        // links.
        m_Input = Required<PixelBuffer>(*this, "Texture");
        const auto& offsets = Required<std::vector<Vector2Int>>(*this, "Offsets");
        auto connections = Required<std::vector<MapConnectionData>>(*this, "Conncetions");
        auto areas = Required<std::vector<Area>>(*this, "Areas");
        const auto& priorities = Required<std::vector<int32_t>>(*this, "AreasOverlapPriorities");
        const auto& segments = Required<std::vector<PixelBuffer>>(*this, "Segments");
        const auto& rotations = Required<std::vector<float>>(*this, "Rotations");
        auto colors = Required<std::vector<Color32>>(*this, "SegmentColors");
        (void)Required<std::vector<ConnectionAreaShape>>(*this, "ConnectionAreaShapes");

        textureData = m_Input;
        // The number of offsets sets the number of regions. Shorter lists for the other per-region
        // inputs make at() throw.
        const size_t n = offsets.size();
        for (size_t i = 0; i < n; ++i)
        {
            // The region turns about the middle of its own picture, with halves rounded down: 41
            // by 30 gives (20, 15).
            const auto& segment = segments.at(i);
            AreaOperations::RotateAndOffset(areas.at(i), rotations.at(i), offsets[i],
                                            {segment.Width() / 2, segment.Height() / 2}, textureData);
        }
        {
            const Common::TimeTracker timing("DrawFullSegments");
            // Must come before the merges. It reports an area outside the picture with its region
            // index, while the painting inside a merge would throw without saying which region is
            // at fault.
            DrawFullSegments(areas, colors);
        }

        // Taken before overlaps are cut and not refreshed afterwards, so the masks describe the
        // regions as first placed.
        const auto masks = AStarAlgorithm::GenerateAreaMasks(areas, textureData.Width(), textureData.Height());
        const std::vector<Vector2Int> allWaypoints;
        std::vector<ConnectionArea> gates;
        std::vector<ConnectionOverride> overrides;
        std::vector<ConnectionPlacement> placements;
        {
            const Common::TimeTracker timing("MergeWithoutOverlap");
            // Each pair is handled once and works on areas already trimmed by earlier pairs, so
            // region order affects the final shapes.
            for (size_t i = 0; i < n; ++i)
                for (size_t j = i + 1; j < n; ++j)
                {
                    // The lower number wins: priorities 1 and 3 give -2, which keeps the shared
                    // cells in region i.
                    const int32_t d =
                        Engine::MathCs::WrappingAdd(priorities.at(i), Engine::MathCs::WrappingNegate(priorities.at(j)));
                    const auto a = static_cast<int32_t>(i);
                    const auto b = static_cast<int32_t>(j);
                    // Links have no direction here, and the first one that joins the pair is used.
                    const auto conn = std::find_if(
                        connections.begin(), connections.end(),
                        [&](const auto& c) { return (c.From == a && c.To == b) || (c.From == b && c.To == a); });
                    if (conn == connections.end())
                    {
                        // Regions without a link still get a gap of one cell, so they do not merge
                        // into one shape.
                        AreaOperations::MergeWithoutOverlap(areas.at(i), areas.at(j), m_Input, d, 1);
                        continue;
                    }
                    AreaOperations::MergeWithoutOverlap(areas.at(i), areas.at(j), m_Input, d, conn->BorderSize);
                    if (conn->Type != Connection::Gate)
                        continue;
                    Vector2Int half;
                    // Built right after this pair is cut, so the path runs between their new
                    // borders. Later pairs may trim these two again, which is why the stored areas
                    // are replaced further down.
                    gates.push_back(
                        CreateConnectionArea(areas, a, b, masks, allWaypoints, conn->BorderSize, conn->GatePosition,
                                             conn->AreaPoints.value_or(std::vector<Vector2Int>{}),
                                             conn->ConnectionPoints.value_or(std::vector<Vector2Int>{}), half));
                    // Appended in step with the gates, so with one colour per region the colour of
                    // gate g sits at n + g, as its area does.
                    colors.push_back(Color32::From(conn->Color));
                    placements.push_back({half, a, b});
                    // Removed so that the graph does not also link the two regions directly. This
                    // comes last because it invalidates conn.
                    connections.erase(conn);
                }
        }

        std::vector<Area> allAreas = areas;
        for (const auto& gate : gates)
            allAreas.push_back(gate.NewConnectionArea);
        // Each gate takes priority over all other areas, gates included, so its cells are cut out
        // of whatever it was stamped on.
        for (size_t g = 0; g < gates.size(); ++g)
        {
            const size_t own = n + g;
            const auto& gate = gates[g];
            for (size_t k = 0; k < allAreas.size(); ++k)
            {
                if (k == own)
                    continue;
                // The link's border applies, except that a gate at position 1 keeps no gap towards
                // its first region and one at 0 none towards its second. Shared cells are still
                // cut in those cases.
                int32_t border = gate.BorderSize;
                if (std::abs(gate.GatePosition - 1.0f) < 0.001f && static_cast<int32_t>(k) == gate.Area1Index)
                    border = 0;
                else if (std::abs(gate.GatePosition) < 0.001f && static_cast<int32_t>(k) == gate.Area2Index)
                    border = 0;
                AreaOperations::MergeWithoutOverlap(allAreas[own], allAreas[k], m_Input, -1, border);
            }
        }

        AreaGraph graph;
        {
            const Common::TimeTracker timing("Create AreaGraph");
            // Links of type None or Free do not become edges.
            for (const auto& connection : connections)
                if (connection.Type != Connection::None && connection.Type != Connection::Free)
                    graph.Edges.emplace_back(connection.From, connection.To);
            for (size_t g = 0; g < gates.size(); ++g)
            {
                auto gate = gates[g];
                // Brings the gate up to date with the final shapes, since the closest border cells
                // looked up next must still exist after all the cuts.
                gate.NewConnectionArea = allAreas[n + g];
                gate.Area1 = allAreas.at(static_cast<size_t>(gate.Area1Index));
                gate.Area2 = allAreas.at(static_cast<size_t>(gate.Area2Index));
                for (auto& item : GetConnectionOverrides(gate))
                    overrides.push_back(std::move(item));
                const auto own = static_cast<int32_t>(n + g);
                // The gate sits between its regions in the graph. With three regions, the first
                // gate between 0 and 2 is area 3 and gives the edges 0 to 3 and 3 to 2.
                graph.Edges.emplace_back(gate.Area1Index, own);
                graph.Edges.emplace_back(own, gate.Area2Index);
            }
        }
        {
            const Common::TimeTracker timing("DrawAreas");
            Experiments::DovenForge::Scripts::Extensions::DrawAreas(textureData, allAreas, colors);
        }
        const Common::TimeTracker timing("Set Output Data");
        Outputs["Texture"] = textureData;
        Outputs["AreaGraph"] = graph;
        // Regions first and gates after, the numbering that the graph's edges use.
        Outputs["Areas"] = allAreas;
        Outputs["ConnectedPointOverrides"] = overrides;
        Outputs["connectionPlacements"] = placements;
    }

    // Draws the regions as placed, before any cutting, in see-through colours. It also proves that
    // each one fits, turning any failure into an exception that carries the region's index, which
    // Weld uses to name the region.
    void MergeSegmentsNode::DrawFullSegments(const std::vector<Area>& areasData, const std::vector<Color32>& colors)
    {
        fullSegmentsTextureData = m_Input;
        const int64_t width = fullSegmentsTextureData.Width();
        const int64_t cells = width * fullSegmentsTextureData.Height();
        for (size_t i = 0; i < areasData.size(); ++i)
            try
            {
                auto color = colors.at(i).ToColor();
                color.a = 0.4f;
                // By index, as a row's overflow lands on the next row of the picture.
                Area wrapped;
                // All cells are converted before drawing starts, so a region with a cell outside
                // adds nothing to the preview.
                for (const auto cell : areasData[i].Cells())
                {
                    const int64_t index = static_cast<int64_t>(cell.y) * width + cell.x;
                    if (index < 0 || index >= cells)
                        throw std::out_of_range("The cell lies outside the picture.");
                    wrapped.Add(Vector2Int(static_cast<int32_t>(index % width), static_cast<int32_t>(index / width)));
                }
                Experiments::DovenForge::Scripts::Extensions::DrawArea(fullSegmentsTextureData, wrapped,
                                                                       Color32::From(color), true);
            }
            catch (...)
            {
                const auto index = static_cast<int32_t>(i);
                throw MergeSegmentsException(
                    index, "Segment " + std::to_string(index) + " DrawArea problem please alter size or position",
                    std::current_exception());
            }
    }

    // Finds a path between the closest borders of two regions and stamps the gate's shape at the
    // chosen fraction of it. The cell it picks goes back through halfwayPoint and becomes the
    // placement.
    ConnectionArea MergeSegmentsNode::CreateConnectionArea(
        const std::vector<Area>& areasData, int32_t area1Index, int32_t area2Index, const std::vector<Mask>& masks,
        const std::vector<Vector2Int>& allWaypoints, int32_t borderSize, float gatePosition,
        const std::vector<Vector2Int>& connectionAreaPoints,
        const std::vector<Vector2Int>& connectionAreaConnectionPoints, Vector2Int& halfwayPoint) const
    {
        const Area& area1 = areasData.at(static_cast<size_t>(area1Index));
        const Area& area2 = areasData.at(static_cast<size_t>(area2Index));
        const int32_t width = textureData.Width();
        const int32_t height = textureData.Height();
        const Mask other =
            AStarAlgorithm::GetOtherAreasMask(area1, area2, areasData, masks, allWaypoints, width, height);
        const auto [start, target] = GetConnectedPoints(area1, area2);
        // The first region both times: the path keeps the second region's target cell.
        const auto path = AStarAlgorithm::ConnectAreas(area1, area1, start, target, other, width, height);
        // A path of 11 cells at position 0.5 gives 5.5, so index 5; position 1 gives 11, held to
        // the last index, 10. An empty path makes the last index -1, the case the check below is
        // for.
        const auto last = static_cast<float>(static_cast<int64_t>(path.size()) - 1);
        const int32_t k = Engine::MathCs::TruncToInt(
            Engine::MathCs::Clamp(static_cast<float>(path.size()) * gatePosition, 0.0f, last));
        if (k < 0)
            throw std::out_of_range("The gate has no path to sit on.");
        halfwayPoint = path.at(static_cast<size_t>(k));

        ConnectionArea result;
        // Shape cells are offsets from the gate's centre: (-1, 0) with the centre at (20, 8)
        // becomes (19, 8).
        for (const auto cell : connectionAreaPoints)
            result.NewConnectionArea.Add(cell + halfwayPoint);
        result.Area1 = area1;
        result.Area2 = area2;
        result.Area1Index = area1Index;
        result.Area2Index = area2Index;
        // At least two connection points are needed; with fewer, at() throws and the merge stops.
        result.ConnectionPoint1 = connectionAreaConnectionPoints.at(0) + halfwayPoint;
        result.ConnectionPoint2 = connectionAreaConnectionPoints.at(1) + halfwayPoint;
        result.GatePosition = gatePosition;
        result.BorderSize = borderSize;
        return result;
    }

    // Finds the closest pair of border cells. Among equally close pairs it prefers the one nearer
    // both centroids, so two blocks with long facing sides are joined near the middle, not at a
    // corner. If either border is empty, both points are (0, 0).
    CellPair MergeSegmentsNode::GetConnectedPoints(const Area& area1, const Area& area2)
    {
        float best = std::numeric_limits<float>::max();
        float bestSum = std::numeric_limits<float>::max();
        CellPair result{{0, 0}, {0, 0}};
        const auto centre1 = area1.Centroid();
        const auto centre2 = area2.Centroid();
        const auto border2 = area2.BorderCells();
        for (const auto p1 : area1.BorderCells())
            for (const auto p2 : border2)
            {
                const float d = Distance(p1, p2);
                if (d > best)
                    continue;
                const float s = Distance(p1, centre1) + Distance(p2, centre2);
                // Distances within 0.001 count as equal, so float rounding does not decide a tie.
                // If the sums match too, the later pair replaces the earlier.
                if (std::abs(d - best) < 0.001f && s > bestSum)
                    continue;
                result = {p1, p2};
                best = d;
                bestSum = s;
            }
        return result;
    }

    // On a tie the last border cell wins. An area without a border yields (0, 0) and the largest
    // float.
    void MergeSegmentsNode::CalculateAreaClosestPoint(const Area& area, Vector2Int connectionPoint, float& distance,
                                                      Vector2Int& closestAreaPoint)
    {
        distance = std::numeric_limits<float>::max();
        closestAreaPoint = {0, 0};
        for (const auto cell : area.BorderCells())
        {
            const float d = Distance(cell, connectionPoint);
            if (d <= distance)
            {
                distance = d;
                closestAreaPoint = cell;
            }
        }
    }

    // Decides which of the gate's two connection points serves which region, then pairs each with
    // the nearest border cell there. The entry for the first point comes first in either case.
    std::vector<ConnectionOverride> MergeSegmentsNode::GetConnectionOverrides(const ConnectionArea& gate)
    {
        float d11 = 0.0f;
        float d12 = 0.0f;
        Vector2Int q11;
        Vector2Int q12;
        CalculateAreaClosestPoint(gate.Area1, gate.ConnectionPoint1, d11, q11);
        CalculateAreaClosestPoint(gate.Area1, gate.ConnectionPoint2, d12, q12);
        float unused = 0.0f;
        // Distances to the first region alone decide: with 2 for point one and 5 for point two,
        // point one goes to the first region and point two to the second. A tie takes the swapped
        // pairing below.
        if (d11 < d12)
        {
            Vector2Int q22;
            CalculateAreaClosestPoint(gate.Area2, gate.ConnectionPoint2, unused, q22);
            return {{q11, gate.ConnectionPoint1, gate.Area1, gate.NewConnectionArea},
                    {q22, gate.ConnectionPoint2, gate.Area2, gate.NewConnectionArea}};
        }
        Vector2Int q21;
        CalculateAreaClosestPoint(gate.Area2, gate.ConnectionPoint1, unused, q21);
        return {{q21, gate.ConnectionPoint1, gate.Area2, gate.NewConnectionArea},
                {q12, gate.ConnectionPoint2, gate.Area1, gate.NewConnectionArea}};
    }
} // namespace Geodrift::MapGraph
