#pragma once

#include <stdexcept>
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
    // directly: the same answers as CompareTo (NaN included) with one comparison each.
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
            _queue.emplace_back(std::move(item), static_cast<float>(priority));
            size_t i = _queue.size() - 1;
            PriorityQueueNode<T> node = std::move(_queue[i]);
            while (i > 0)
            {
                const size_t parent = (i - 1) / 2;
                if (!(node.Priority < _queue[parent].Priority))
                    break;
                _queue[i] = std::move(_queue[parent]);
                i = parent;
            }
            _queue[i] = std::move(node);
        }

        T Dequeue() override
        {
            if (_queue.empty())
                throw std::out_of_range("Index was out of range.");
            T result = std::move(_queue[0].Item);
            PriorityQueueNode<T> node = std::move(_queue.back());
            _queue.pop_back();
            const size_t count = _queue.size();
            if (count == 0)
                return result;

            // Where both children exist (every level but the last), the lesser is picked
            // without a branch and the node goes down while it is greater.
            PriorityQueueNode<T>* queue = _queue.data();
            size_t p = 0;
            size_t c = 1;
            while (c + 1 < count)
            {
                c += queue[c + 1].Priority < queue[c].Priority ? 1 : 0;
                if (!(node.Priority > queue[c].Priority))
                {
                    queue[p] = std::move(node);
                    return result;
                }
                queue[p] = std::move(queue[c]);
                p = c;
                c = 2 * p + 1;
            }
            if (c < count && node.Priority > queue[c].Priority)
            {
                queue[p] = std::move(queue[c]);
                p = c;
            }
            _queue[p] = std::move(node);
            return result;
        }

    private:
        std::vector<PriorityQueueNode<T>> _queue;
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
