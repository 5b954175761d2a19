#pragma once

#include "tools/worldgen/MapGraph/Area.h"
#include "tools/worldgen/MapGraph/AreaGraph.h"
#include "tools/worldgen/MapGraph/Mask.h"
#include "tools/worldgen/MapGraph/PixelBuffer.h"
#include "tools/worldgen/MapGraph/ProcessorNode.h"
#include "tools/worldgen/Segments/ConnectionNodes.h"

#include "engine/core/Vector2Int.h"
#include "engine/render/Color32.h"

#include <array>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Geodrift::MapGraph
{
    // The opaque-white pieces of a picture, joined across edges, found row by row from the bottom left.
    std::vector<Area> ExtractWhiteAreas(const PixelBuffer& texture);
    // A white line of width 1; cells outside the picture are left out.
    void DrawWhiteLine(PixelBuffer& texture, Engine::Vector2Int from, Engine::Vector2Int to);

    namespace AreaOperations
    {
        // The four cells around the point turned about the centre by `angle` degrees: floor and
        // ceiling of each coordinate.
        std::array<Engine::Vector2Int, 4> RotatePoint(Engine::Vector2Int point, Engine::Vector2Int center, float angle);
        // Turned and moved; a turned area is kept inside the picture and its pieces joined again.
        void RotateAndOffset(Area& area, float rotation, Engine::Vector2Int offset, Engine::Vector2Int center,
                             const PixelBuffer& textureIn);
        // Joins the pieces of the area (white cells of the picture join them) along a spanning tree of
        // their closest border cells and keeps the first piece.
        void ConnectAreas(Area& area, PixelBuffer& areaTexture);
        // Makes the two disjoint with a gap of `borderSize` around the winner's border: a negative
        // priority result keeps disputed cells in `area`, a positive one in `area2`, zero by the
        // distance from each border (ties to `area2`). Each keeps its largest piece.
        void MergeWithoutOverlap(Area& area, Area& area2, const PixelBuffer& textureIn, int32_t overlapPriorityResult,
                                 int32_t borderSize);
        // The smallest distance to a border cell of the area; the largest float without one.
        float GetDistanceFromBorder(Engine::Vector2Int point, const Area& area);
    } // namespace AreaOperations

    // A carved gate between two regions.
    struct ConnectionArea
    {
        Area NewConnectionArea;
        Engine::Vector2Int ConnectionPoint1;
        Engine::Vector2Int ConnectionPoint2;
        Area Area1;
        Area Area2;
        int32_t Area1Index = 0;
        int32_t Area2Index = 0;
        int32_t BorderSize = 1;
        float GatePosition = 0.0f;
    };

    class MergeSegmentsException : public std::runtime_error
    {
    public:
        MergeSegmentsException(int32_t segmentIndex, const std::string& message, std::exception_ptr innerException)
            : std::runtime_error(message), SegmentIndex(segmentIndex), InnerException(std::move(innerException))
        {
        }

        const int32_t SegmentIndex;
        const std::exception_ptr InnerException;
    };

    // Places every segment's area, makes them disjoint with gaps, carves the gates, and draws them
    // with the graph of which area joins which.
    class MergeSegmentsNode final : public ProcessorNode
    {
    public:
        MergeSegmentsNode();
        // std::out_of_range for arrays shorter than the offsets or a gate without a path.
        void Process() override;

        // MergeSegmentsException naming the segment a cell of which lies past the picture.
        void DrawFullSegments(const std::vector<Area>& areasData, const std::vector<Engine::Color32>& colors);
        ConnectionArea CreateConnectionArea(const std::vector<Area>& areasData, int32_t area1Index, int32_t area2Index,
                                            const std::vector<Mask>& masks,
                                            const std::vector<Engine::Vector2Int>& allWaypoints, int32_t borderSize,
                                            float gatePosition,
                                            const std::vector<Engine::Vector2Int>& connectionAreaPoints,
                                            const std::vector<Engine::Vector2Int>& connectionAreaConnectionPoints,
                                            Engine::Vector2Int& halfwayPoint) const;
        // The closest pair of border cells, first in `area1`; near ties go to cells nearer their centroids.
        static CellPair GetConnectedPoints(const Area& area1, const Area& area2);
        static std::vector<ConnectionOverride> GetConnectionOverrides(const ConnectionArea& newConnectionArea);
        static void CalculateAreaClosestPoint(const Area& area, Engine::Vector2Int connectionPoint, float& distance,
                                              Engine::Vector2Int& closestAreaPoint);

        PixelBuffer textureData;
        PixelBuffer fullSegmentsTextureData;

    private:
        PixelBuffer m_Input;
    };
} // namespace Geodrift::MapGraph
