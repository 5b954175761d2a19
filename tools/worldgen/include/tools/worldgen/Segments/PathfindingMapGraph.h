#pragma once

#include "engine/core/Random.h"
#include "engine/core/Vector2Int.h"

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Geodrift
{
    // One grid cell of the search.
    struct HeapElement
    {
        static constexpr int32_t Unvisited = std::numeric_limits<int32_t>::max();

        HeapElement() = default;
        HeapElement(int32_t index_, bool isWalkable_, int32_t movementPenalty_)
            : isWalkable(isWalkable_), index(index_), movementPenalty(movementPenalty_)
        {
        }

        int32_t heapIndex = 0;
        bool isWalkable = false;
        int32_t index = 0;
        int32_t movementPenalty = 0;
        int32_t gCost = Unvisited;
        int32_t hCost = Unvisited;
        int32_t parentIndex = 0;

        // Wraps as 32-bit arithmetic does.
        int32_t fCost() const;
        friend bool operator==(const HeapElement& a, const HeapElement& b) { return a.index == b.index; }
    };

    // A binary min-heap by fCost that knows where each cell sits, so a cheaper route updates it in place.
    class Heap
    {
    public:
        explicit Heap(int32_t capacity);

        int32_t Size = 0;

        // std::logic_error "Heap is empty" when empty.
        const HeapElement& Peek() const;
        HeapElement Poll();
        // std::logic_error "Heap is full" at capacity.
        void Add(HeapElement item);
        void UpdateItem(const HeapElement& item);
        bool Contains(const HeapElement& element) const;
        void ClearHeapTracker();

    private:
        void SiftUp(int32_t position);
        void SiftDown();
        void Swap(int32_t a, int32_t b);
        HeapElement& At(int32_t position);

        std::vector<HeapElement> heap;
        std::unordered_map<int32_t, int32_t> heapTracker;
        int32_t capacity;
    };

    // The A* search over a grid of tiles with movement penalties. Run it on a worker and join
    // before reading the outputs; the caller owns the three arrays.
    class PathfindingMapGraph
    {
    public:
        struct CountedArray
        {
            std::vector<HeapElement>* array = nullptr;
            int32_t capacity = 0;
            int32_t size = 0;
        };

        PathfindingMapGraph(int32_t width, int32_t height, bool noDiagonals, std::vector<HeapElement>& tileMap,
                            HeapElement startTile, HeapElement targetTile, std::vector<HeapElement>& waypoints,
                            std::vector<int32_t>& waypointCount);

        void Execute();
        void FindPath();
        CountedArray GetNeighbours(const HeapElement& mapTile, std::vector<HeapElement>& neighbourArray) const;
        int32_t GetDistance(const HeapElement& mapTileA, const HeapElement& mapTileB) const;
        const HeapElement& GetTile(int32_t x, int32_t y) const;
        int32_t TilePositionToIndex(int32_t x, int32_t y) const { return x + y * width; }
        Engine::Vector2Int IndexToPosition(int32_t index) const { return {index % width, index / width}; }
        void RetracePath();

        // Runs the search on a thread of its own and waits for it; its failure comes back here.
        static void RunAndWait(PathfindingMapGraph& job);

    private:
        std::vector<HeapElement>& tileMap;
        int32_t width;
        int32_t height;
        HeapElement startTile;
        HeapElement targetTile;
        std::vector<HeapElement>& waypoints;
        std::vector<int32_t>& waypointCount;
        bool noDiagonals;
    };

    // A set of integers with constant-time insert, remove and random pick.
    class FastDataStructure
    {
    public:
        FastDataStructure();

        void Add(int32_t item);
        void AddRange(const std::vector<int32_t>& items);
        bool Remove(int32_t item);
        void RemoveAll(const std::vector<int32_t>& items);
        // std::logic_error "The data structure is empty" without members.
        int32_t GetRandomElement();
        int32_t Count() const { return static_cast<int32_t>(dataList.size()); }
        // The members in slot order.
        const std::vector<int32_t>& Members() const { return dataList; }

    private:
        std::vector<int32_t> dataList;
        std::unordered_map<int32_t, size_t> dataDict;
        Engine::RandomGenerator sysRandom;
    };
} // namespace Geodrift
