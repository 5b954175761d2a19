#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // The smallest priority leaves first.
    template <typename T> class IPriorityQueue
    {
    public:
        virtual ~IPriorityQueue() = default;
        virtual int Count() const = 0;
        virtual void Enqueue(T item, int priority) = 0;
        virtual T Dequeue() = 0;
    };

    template <typename T> class PriorityQueueNode
    {
    public:
        PriorityQueueNode(T item, float priority) : Item(std::move(item)), Priority(priority) {}

        int CompareTo(const PriorityQueueNode& other) const
        {
            if (Priority < other.Priority)
                return -1;
            if (Priority > other.Priority)
                return 1;
            return 0;
        }

        T Item;
        float Priority;
    };

    // A binary min-heap in array form. The order among equal priorities is whatever
    // these exact sift steps produce; the path finders' tie-breaks depend on it. A sift
    // holds the moving node aside and writes it once where it stops, which leaves every
    // node where swapping it along step by step would. The sifts compare priorities
    // by an integer key kept in place of the float priority: the key orders as the float does
    // (a priority converted from an int is never NaN nor -0), so the answers are CompareTo's,
    // and an integer compare is the shorter step in the chain of reads a sift is.
    template <typename T> class HeapPriorityQueue final : public IPriorityQueue<T>
    {
    public:
        int Count() const override { return static_cast<int>(_queue.size()); }

        // Empties the queue and keeps its room for the next use.
        void Clear() { _queue.clear(); }

        // The item Dequeue gives next; the queue must not be empty.
        const T& Top() const { return _queue.front().Item; }

        void Enqueue(T item, int priority) override
        {
            Node node{std::move(item), KeyOf(static_cast<float>(priority))};
            _queue.push_back(node);
            Node* queue = _queue.data();
            size_t i = _queue.size() - 1;
            while (i > 0)
            {
                const size_t parent = (i - 1) / 2;
                if (!(node.Key < queue[parent].Key))
                    break;
                queue[i] = std::move(queue[parent]);
                i = parent;
            }
            Put(queue[i], std::move(node));
        }

        T Dequeue() override
        {
            if (_queue.empty())
                throw std::out_of_range("Index was out of range.");
            T result = std::move(_queue[0].Item);
            Node node = std::move(_queue.back());
            _queue.pop_back();
            const size_t count = _queue.size();
            if (count == 0)
                return result;

            // Where both children exist (every level but the last), the lesser is picked
            // without a branch and the node goes down while it is greater. While all four
            // grandchildren exist, two levels go in a step: the lesser of each pair of
            // grandchildren is picked beside the lesser child, so the second pick does not
            // wait for the first (the descent is a chain of dependent reads otherwise).
            Node* queue = _queue.data();
            size_t p = 0;
            while (4 * p + 6 < count)
            {
                const size_t first = 2 * p + 1;
                const size_t grand = 2 * first + 1;
                const size_t child = first + (queue[first + 1].Key < queue[first].Key ? 1 : 0);
                const size_t ofFirst = grand + (queue[grand + 1].Key < queue[grand].Key ? 1 : 0);
                const size_t ofSecond = grand + 2 + (queue[grand + 3].Key < queue[grand + 2].Key ? 1 : 0);
                const size_t grandchild = child == first ? ofFirst : ofSecond;
                if (!(node.Key > queue[child].Key))
                {
                    Put(queue[p], std::move(node));
                    return result;
                }
                queue[p] = std::move(queue[child]);
                if (!(node.Key > queue[grandchild].Key))
                {
                    Put(queue[child], std::move(node));
                    return result;
                }
                queue[child] = std::move(queue[grandchild]);
                p = grandchild;
            }
            size_t c = 2 * p + 1;
            while (c + 1 < count)
            {
                c += queue[c + 1].Key < queue[c].Key ? 1 : 0;
                if (!(node.Key > queue[c].Key))
                {
                    Put(queue[p], std::move(node));
                    return result;
                }
                queue[p] = std::move(queue[c]);
                p = c;
                c = 2 * p + 1;
            }
            if (c < count && node.Key > queue[c].Key)
            {
                queue[p] = std::move(queue[c]);
                p = c;
            }
            Put(queue[p], std::move(node));
            return result;
        }

    private:
        struct Node
        {
            T Item;
            int32_t Key;
        };

        // The float's bits as a signed int, the negative ones' magnitude bits turned over so
        // that a greater float has a greater key.
        static int32_t KeyOf(float priority)
        {
            int32_t bits = 0;
            std::memcpy(&bits, &priority, sizeof bits);
            return bits >= 0 ? bits : bits ^ 0x7FFFFFFF;
        }

        // A node the size of a machine word is written as one: written as its two fields, the
        // next sift, which soon reads it back whole, would wait for both halves to land.
        static void Put(Node& at, Node&& node)
        {
            if constexpr (std::is_trivially_copyable_v<Node> && sizeof(Node) == sizeof(uint64_t))
            {
                uint64_t word = 0;
                std::memcpy(&word, &node, sizeof word);
                std::memcpy(static_cast<void*>(&at), &word, sizeof word);
            }
            else
            {
                at = std::move(node);
            }
        }

        std::vector<Node> _queue;
    };

    // Insertion order; a dequeue scans for the first node of least priority.
    template <typename T> class ListPriorityQueue final : public IPriorityQueue<T>
    {
    public:
        int Count() const override { return static_cast<int>(_queue.size()); }

        void Enqueue(T item, int priority) override
        {
            _queue.emplace_back(std::move(item), static_cast<float>(priority));
        }

        T Dequeue() override
        {
            if (_queue.empty())
                throw std::out_of_range("Index was out of range.");
            size_t best = 0;
            for (size_t i = 1; i < _queue.size(); ++i)
                if (_queue[i].CompareTo(_queue[best]) < 0)
                    best = i;
            T result = std::move(_queue[best].Item);
            _queue.erase(_queue.begin() + static_cast<long>(best));
            return result;
        }

    private:
        std::vector<PriorityQueueNode<T>> _queue;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
