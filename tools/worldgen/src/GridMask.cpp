/*
 * Describes an object's footprint as offsets from an origin, tests whether it fits at a cell, and
 * books or releases the cells it takes. Shape cells are used up, while clear cells must be
 * walkable but may be shared between objects. The bounding box and the ring around the shape are
 * derived from the shape offsets and cached, so OnShapeChanged must follow any change to them.
 */
#include "tools/worldgen/WorldGraph/GridMask.h"

#include "tools/worldgen/WorldGraph/GridHelper.h"

#include <algorithm>

namespace Geodrift::WorldGraph
{
    using Engine::Vector2Int;

    namespace
    {
        bool Holds(const std::vector<Vector2Int>& cells, Vector2Int cell)
        {
            return std::find(cells.begin(), cells.end(), cell) != cells.end();
        }

        // Removes one entry and leaves duplicates. A cell kept clear by two objects is listed
        // twice, so releasing one object leaves it occupied for the other.
        void RemoveFirst(std::vector<Vector2Int>& cells, Vector2Int cell)
        {
            const auto found = std::find(cells.begin(), cells.end(), cell);
            if (found != cells.end())
                cells.erase(found);
        }

        // The walk around a footprint ends after this many steps whatever its shape.
        constexpr int OuterEdgeStepLimit = 150;
    } // namespace

    bool GridMask::InShape(Vector2Int offset) const
    {
        return Holds(ShapeOffsets, offset);
    }

    void GridMask::OnShapeChanged()
    {
        if (ShapeOffsets.empty())
        {
            m_MinX = m_MaxX = m_MinY = m_MaxY = 0;
        }
        else
        {
            // The box starts from the origin, so it contains (0, 0) even if the shape does not:
            // offsets (2, 0) and (3, 0) give a width of 4.
            m_MinX = m_MaxX = m_MinY = m_MaxY = 0;
            for (const auto& offset : ShapeOffsets)
            {
                m_MinX = std::min(m_MinX, offset.x);
                m_MaxX = std::max(m_MaxX, offset.x);
                m_MinY = std::min(m_MinY, offset.y);
                m_MaxY = std::max(m_MaxY, offset.y);
            }
        }
        m_Width = m_MaxX - m_MinX + 1;
        m_Height = m_MaxY - m_MinY + 1;
        m_OuterEdge = GenerateOuterEdge(false);
    }

    // Walks round the shape with the shape on the right-hand side and collects the cells passed. A
    // single-cell shape gives 8 cells, or 4 with skipDiagonals. An empty shape gives an empty
    // ring.
    std::vector<Vector2Int> GridMask::GenerateOuterEdge(bool skipDiagonals) const
    {
        std::vector<Vector2Int> ring;
        if (ShapeOffsets.empty())
            return ring;

        // The lowest cell, the one on the origin's column when there is one.
        int32_t lowest = ShapeOffsets.front().y;
        for (const auto& offset : ShapeOffsets)
            lowest = std::min(lowest, offset.y);
        const Vector2Int* start = nullptr;
        for (const auto& offset : ShapeOffsets)
            if (offset.y == lowest && (start == nullptr || (offset.x == 0 && start->x != 0)))
                start = &offset;

        // No shape cell is lower than the start cell, so the cell beneath it is surely outside the
        // shape. Facing left there puts the shape on the right.
        const Vector2Int home = *start - Vector2Int(0, 1);
        const Vector2Int homeFacing(-1, 0);
        Vector2Int c = home;
        Vector2Int d = homeFacing;
        for (int step = 0; step < OuterEdgeStepLimit; ++step)
        {
            const Vector2Int e = GridHelper::Turn(d, false);
            const bool inShape = InShape(c + e);
            if (skipDiagonals && !inShape)
            {
                // Nothing on the right means the walk has reached an outer corner, which touches
                // the shape only diagonally. It rounds the corner without recording the cell.
                c = c + e;
                d = e;
            }
            else
            {
                const Vector2Int dir = inShape ? d : e;
                if (InShape(c + dir))
                {
                    // The way ahead is blocked by the shape, so the walker turns left on the spot
                    // and tries again in the next step.
                    d = GridHelper::Turn(dir, true);
                }
                else
                {
                    const auto seen = std::find(ring.begin(), ring.end(), c);
                    // Coming back to a recorded cell means the walk went into a dead end.
                    // Everything after that cell is cut: A, B, C and then B again leaves A, B.
                    if (seen != ring.end())
                        ring.erase(seen + 1, ring.end());
                    else
                        ring.push_back(c);
                    c = c + dir;
                    d = dir;
                }
            }
            // The facing has to match as well, because a narrow shape can lead the walk through
            // the home cell in another direction before the round is complete.
            if (c == home && d == homeFacing)
                break;
        }
        return ring;
    }

    // Builds the ring on first use if OnShapeChanged has not filled it yet.
    const std::vector<Vector2Int>& GridMask::OuterEdge() const
    {
        if (m_OuterEdge.empty())
            m_OuterEdge = GenerateOuterEdge(false);
        return m_OuterEdge;
    }

    // Tests whether the footprint fits with its origin at areaPoint. Shape cells must be walkable
    // and unoccupied; neither list is changed.
    bool GridMask::Evaluate(Vector2Int areaPoint, const std::vector<Vector2Int>& walkables,
                            const std::vector<Vector2Int>& occupied) const
    {
        for (const auto& offset : ShapeOffsets)
        {
            const Vector2Int cell = areaPoint + offset;
            if (!Holds(walkables, cell) || Holds(occupied, cell))
                return false;
        }
        // A clear cell may already be kept clear by another object.
        for (const auto& offset : ClearOffsets)
            if (!Holds(walkables, areaPoint + offset))
                return false;
        if (CheckOuterEdgeBasedWalls)
        {
            const auto& edge = OuterEdge();
            int changes = 0;
            for (size_t i = 0; i < edge.size(); ++i)
            {
                const Vector2Int a = areaPoint + edge[i];
                // The modulo pairs the last ring cell with the first, so the ring is examined as a
                // closed loop.
                const Vector2Int b = areaPoint + edge[(i + 1) % edge.size()];
                if (Holds(occupied, a))
                    return false;
                // Switches round a closed loop come in pairs, so a third one implies a fourth and
                // at least two separate walls. One wall beside the object gives 2 switches and
                // passes; walls on two opposite sides give 4 and fail.
                if (Holds(walkables, a) != Holds(walkables, b) && ++changes >= 3)
                    return false;
            }
        }
        return true;
    }

    // Books the footprint, or releases it with revert. Clear cells become occupied but stay
    // walkable, which is why Evaluate ignores occupancy for them. Revert belongs to an earlier
    // booking at the same origin, because it appends the shape cells to walkables without
    // checking. They go to the end, so the earlier order is not restored.
    void GridMask::RemoveWalkableTiles(std::vector<Vector2Int>& walkables, std::vector<Vector2Int>& occupied,
                                       Vector2Int origin, bool revert) const
    {
        if (!revert)
        {
            for (const auto& offset : ShapeOffsets)
            {
                RemoveFirst(walkables, origin + offset);
                occupied.push_back(origin + offset);
            }
            for (const auto& offset : ClearOffsets)
                occupied.push_back(origin + offset);
        }
        else
        {
            for (const auto& offset : ShapeOffsets)
            {
                walkables.push_back(origin + offset);
                RemoveFirst(occupied, origin + offset);
            }
            for (const auto& offset : ClearOffsets)
                RemoveFirst(occupied, origin + offset);
        }
    }

    // Takes a point relative to the mask origin and gives 0 inside the box. For a box of x 0..2
    // and y 0..1, the point (5, 3) is 3 and 2 away, so the result is 5 with verticalAsTwo and 3
    // without.
    int32_t GridMask::GetBoundingBoxDistance(Vector2Int point, bool verticalAsTwo) const
    {
        const int32_t dx = point.x < m_MinX ? m_MinX - point.x : (point.x > m_MaxX ? point.x - m_MaxX : 0);
        const int32_t dy = point.y < m_MinY ? m_MinY - point.y : (point.y > m_MaxY ? point.y - m_MaxY : 0);
        return verticalAsTwo ? dx + dy : std::max(dx, dy);
    }

    int32_t GridMask::GetBoundingBoxDistance(Vector2Int maskOrigin, Vector2Int point, bool verticalAsTwo) const
    {
        return GetBoundingBoxDistance(point - maskOrigin, verticalAsTwo);
    }
} // namespace Geodrift::WorldGraph
