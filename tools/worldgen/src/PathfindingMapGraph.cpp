/*
 * Finds a route over a flat tile array, and keeps a set of integers that supports random picks.
 * FindPath polls the open tile with the lowest fCost from Heap, updates its neighbours, writes
 * their costs and parent links back to tileMap, and has RetracePath follow those links once the
 * target is polled. Heap pairs its array with heapTracker, a map from tile index to heap position,
 * and the two must change together. RunAndWait runs one job on a worker thread and blocks until it
 * ends. FastDataStructure pairs a list with a map of slots in the same manner, so its operations
 * need no scan.
 */
#include "tools/worldgen/Segments/PathfindingMapGraph.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <thread>

namespace Geodrift
{
    using Engine::MathCs::WrappingAdd;

    namespace
    {
        // Steps back from the target beyond this many mean the parents loop.
        constexpr int32_t MaxWaypoints = 10000;
    } // namespace

    int32_t HeapElement::fCost() const
    {
        return WrappingAdd(gCost, hCost);
    }

    // The storage has its full length from the start and Size marks how much of it is live, so At
    // also accepts positions past the last live item.
    Heap::Heap(int32_t capacity_) : heap(static_cast<size_t>(std::max(0, capacity_))), capacity(capacity_)
    {
        heapTracker.reserve(heap.size());
    }

    HeapElement& Heap::At(int32_t position)
    {
        return heap.at(static_cast<size_t>(position));
    }

    const HeapElement& Heap::Peek() const
    {
        if (Size == 0)
            throw std::logic_error("Heap is empty");
        return heap.front();
    }

    bool Heap::Contains(const HeapElement& element) const
    {
        return heapTracker.count(element.index) != 0;
    }

    void Heap::Add(HeapElement item)
    {
        if (Size == capacity)
            throw std::logic_error("Heap is full");
        // The tracker entry is written before sifting because SiftUp touches the tracker only when
        // it swaps. An item that stays in the last slot would otherwise be unknown to Contains.
        heapTracker[item.index] = Size;
        item.heapIndex = Size;
        At(Size) = item;
        ++Size;
        SiftUp(Size - 1);
    }

    HeapElement Heap::Poll()
    {
        if (Size == 0)
            throw std::logic_error("Heap is empty");
        // A copy is needed, since slot 0 is overwritten below.
        const HeapElement root = At(0);
        heapTracker.erase(root.index);
        // With a single item there is nothing to move up. Running this block anyway would put the
        // polled tile back into the tracker and make it look open.
        if (Size > 1)
        {
            At(0) = At(Size - 1);
            At(0).heapIndex = 0;
            heapTracker[At(0).index] = 0;
        }
        // Size shrinks before sifting so that the vacated last slot is not compared as a child.
        --Size;
        SiftDown();
        return root;
    }

    // Sifts only towards the root, so the new fCost must not be higher than the stored one.
    // FindPath keeps to this by calling it only after finding a smaller gCost. An index that is
    // not in the heap makes at() throw.
    void Heap::UpdateItem(const HeapElement& item)
    {
        const int32_t position = heapTracker.at(item.index);
        At(position) = item;
        SiftUp(position);
    }

    void Heap::SiftUp(int32_t position)
    {
        while (true)
        {
            // Integer division truncates towards zero, so position 0 gives parent 0. The root is
            // then compared with itself and the loop ends without a separate test.
            const int32_t parent = (position - 1) / 2;
            if (!(At(parent).fCost() > At(position).fCost()))
                return;
            Swap(parent, position);
            position = parent;
        }
    }

    void Heap::SiftDown()
    {
        int32_t position = 0;
        while (2 * position + 1 < Size)
        {
            const int32_t left = 2 * position + 1;
            const int32_t right = 2 * position + 2;
            // The bounds test must come first, because the slot at Size may hold an old item. On a
            // tie the left child is taken.
            const int32_t child = right < Size && At(right).fCost() < At(left).fCost() ? right : left;
            // Equal costs still swap. The heap stays valid, but this shapes the order in which
            // tiles of equal cost are polled, and so which of several equally good routes is
            // found.
            if (At(position).fCost() < At(child).fCost())
                return;
            Swap(position, child);
            position = child;
        }
    }

    void Heap::Swap(int32_t a, int32_t b)
    {
        // Both tracker entries are changed while the slots still hold their old items. After
        // std::swap these same two lines would record the old positions again.
        heapTracker[At(a).index] = b;
        heapTracker[At(b).index] = a;
        std::swap(At(a), At(b));
        At(a).heapIndex = a;
        At(b).heapIndex = b;
    }

    void Heap::ClearHeapTracker()
    {
        heap.clear();
        heapTracker.clear();
        Size = 0;
    }

    PathfindingMapGraph::PathfindingMapGraph(int32_t width_, int32_t height_, bool noDiagonals_,
                                             std::vector<HeapElement>& tileMap_, HeapElement startTile_,
                                             HeapElement targetTile_, std::vector<HeapElement>& waypoints_,
                                             std::vector<int32_t>& waypointCount_)
        : tileMap(tileMap_), width(width_), height(height_), startTile(startTile_), targetTile(targetTile_),
          waypoints(waypoints_), waypointCount(waypointCount_), noDiagonals(noDiagonals_)
    {
    }

    void PathfindingMapGraph::Execute()
    {
        FindPath();
    }

    void PathfindingMapGraph::RunAndWait(PathfindingMapGraph& job)
    {
        std::exception_ptr failure;
        std::thread worker(
            [&job, &failure]
            {
                try
                {
                    job.Execute();
                }
                catch (...)
                {
                    // An exception that leaves a thread's function ends the process through
                    // std::terminate, so it is held here and rethrown on the calling thread.
                    failure = std::current_exception();
                }
            });
        // Joining first makes the worker's write to failure visible here and keeps the captured
        // locals alive for as long as the worker uses them.
        worker.join();
        if (failure)
            std::rethrow_exception(failure);
    }

    const HeapElement& PathfindingMapGraph::GetTile(int32_t x, int32_t y) const
    {
        return tileMap.at(static_cast<size_t>(TilePositionToIndex(x, y)));
    }

    // Costs 14 for each diagonal step and 10 for each straight one. With dx = 3 and dy = 1 that is
    // 14 * 1 + 10 * 2 = 34. It serves both as the step cost between neighbours and as the estimate
    // to the target.
    int32_t PathfindingMapGraph::GetDistance(const HeapElement& a, const HeapElement& b) const
    {
        const auto pa = IndexToPosition(a.index);
        const auto pb = IndexToPosition(b.index);
        const int32_t dx = std::abs(pa.x - pb.x);
        const int32_t dy = std::abs(pa.y - pb.y);
        return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
    }

    // Overwrites the shared buffer from the front, so only the first found.size entries belong to
    // this tile. The rest may be left from an earlier call.
    PathfindingMapGraph::CountedArray PathfindingMapGraph::GetNeighbours(const HeapElement& mapTile,
                                                                         std::vector<HeapElement>& neighbourArray) const
    {
        CountedArray found{&neighbourArray, noDiagonals ? 4 : 8, 0};
        const auto position = IndexToPosition(mapTile.index);
        for (int32_t dx = -1; dx <= 1; ++dx)
            for (int32_t dy = -1; dy <= 1; ++dy)
            {
                if (dx == 0 && dy == 0)
                    continue;
                if (noDiagonals && std::abs(dx) + std::abs(dy) != 1)
                    continue;
                const int32_t x = position.x + dx;
                const int32_t y = position.y + dy;
                if (x < 0 || x >= width || y < 0 || y >= height)
                    continue;
                neighbourArray.at(static_cast<size_t>(found.size)) = GetTile(x, y);
                ++found.size;
            }
        return found;
    }

    void PathfindingMapGraph::FindPath()
    {
        std::unordered_set<int32_t> closedSet;
        std::vector<HeapElement> buffer(8);
        // Multiplied in 64 bits so that a large map does not overflow before the range checks.
        const int64_t n = static_cast<int64_t>(width) * height;
        auto logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PathfindingMapGraph>();
        if (startTile.index < 0 || startTile.index >= n)
        {
            logger.Error("Start out of bounce");
            return;
        }
        if (targetTile.index < 0 || targetTile.index >= n)
        {
            logger.Error("Target out of bounce");
            return;
        }
        Heap open(static_cast<int32_t>(n));
        open.Add(startTile);
        while (open.Size > 0)
        {
            const HeapElement current = open.Poll();
            closedSet.insert(current.index);
            // The search stops when the target is polled, not when it is first seen as a
            // neighbour, because a cheaper way in may turn up while it is still open.
            if (current.index == targetTile.index)
            {
                RetracePath();
                break;
            }
            const auto neighbours = GetNeighbours(current, buffer);
            for (int32_t i = 0; i < neighbours.size; ++i)
            {
                HeapElement t = buffer.at(static_cast<size_t>(i));
                // A blocked target is therefore never reached, unless it is also the start, whose
                // own isWalkable is not tested.
                if (!t.isWalkable || closedSet.count(t.index) != 0)
                    continue;
                // Unvisited start costs wrap here, as the costs of the original did.
                const int32_t cost =
                    WrappingAdd(WrappingAdd(current.gCost, t.movementPenalty), GetDistance(current, t));
                const bool inOpen = open.Contains(t);
                // A tile that is not open is accepted whatever gCost it carries, so leftover costs
                // in tileMap do not block it. An open tile is replaced only by a strictly cheaper
                // route.
                if (cost < t.gCost || !inOpen)
                {
                    t.gCost = cost;
                    t.hCost = GetDistance(t, targetTile);
                    t.parentIndex = current.index;
                    tileMap.at(static_cast<size_t>(t.index)) = t;
                    if (inOpen)
                        open.UpdateItem(t);
                    else
                        open.Add(t);
                }
            }
        }
        open.ClearHeapTracker();
    }

    // Fills waypoints from the target backwards and leaves the start out: a route 0, 1, 2 gives 2,
    // 1 and a count of 2. The count is written only when the start is reached, so after a failed
    // search or a detected loop waypointCount keeps its previous value. If start and target are
    // the same, the count is 0.
    void PathfindingMapGraph::RetracePath()
    {
        const HeapElement* tile = &tileMap.at(static_cast<size_t>(targetTile.index));
        int32_t i = 0;
        while (tile->index != startTile.index)
        {
            if (i == MaxWaypoints)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PathfindingMapGraph>().Warning(
                    "Retracing Path Error: Infinite Loop");
                return;
            }
            waypoints.at(static_cast<size_t>(i)) = *tile;
            ++i;
            tile = &tileMap.at(static_cast<size_t>(tile->parentIndex));
        }
        waypointCount.at(0) = i;
    }

    FastDataStructure::FastDataStructure() : sysRandom(Engine::RandomGenerator::FromEntropy()) {}

    void FastDataStructure::Add(int32_t item)
    {
        if (dataDict.count(item) != 0)
            return;
        dataDict[item] = dataList.size();
        dataList.push_back(item);
    }

    void FastDataStructure::AddRange(const std::vector<int32_t>& items)
    {
        for (const int32_t item : items)
            Add(item);
    }

    // Fills the gap with the last element instead of shifting the list, so element order is not
    // kept. Removing 5 from 5, 8, 9 leaves 9, 8 and maps 9 to slot 0.
    bool FastDataStructure::Remove(int32_t item)
    {
        const auto found = dataDict.find(item);
        if (found == dataDict.end())
            return false;
        const size_t slot = found->second;
        const int32_t last = dataList.back();
        dataList[slot] = last;
        dataList.pop_back();
        dataDict[last] = slot;
        // The erase must follow the slot update. When item is itself the last element, the line
        // above writes its entry again, and erasing earlier would leave a removed item in the map.
        dataDict.erase(item);
        return true;
    }

    void FastDataStructure::RemoveAll(const std::vector<int32_t>& items)
    {
        for (const int32_t item : items)
            Remove(item);
    }

    int32_t FastDataStructure::GetRandomElement()
    {
        if (dataList.empty())
            throw std::logic_error("The data structure is empty");
        return dataList[static_cast<size_t>(sysRandom.Range(0, Count()))];
    }
} // namespace Geodrift
