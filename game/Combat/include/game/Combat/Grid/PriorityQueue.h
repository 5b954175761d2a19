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
    // these exact sift steps produce; the path finders' tie-breaks depend on it.
    template <typename T> class HeapPriorityQueue final : public IPriorityQueue<T>
    {
    public:
        int Count() const override { return static_cast<int>(_queue.size()); }

        void Enqueue(T item, int priority) override
        {
            _queue.emplace_back(std::move(item), static_cast<float>(priority));
            size_t i = _queue.size() - 1;
            while (i > 0)
            {
                const size_t parent = (i - 1) / 2;
                if (_queue[i].CompareTo(_queue[parent]) >= 0)
                    break;
                std::swap(_queue[i], _queue[parent]);
                i = parent;
            }
        }

        T Dequeue() override
        {
            if (_queue.empty())
                throw std::out_of_range("Index was out of range.");
            const long n = static_cast<long>(_queue.size());
            T result = std::move(_queue[0].Item);
            _queue[0] = std::move(_queue[static_cast<size_t>(n - 1)]);
            _queue.pop_back();

            const long last = n - 2;
            long p = 0;
            long c = 1;
            while (c <= last)
            {
                if (c + 1 <= last && _queue[static_cast<size_t>(c + 1)].CompareTo(_queue[static_cast<size_t>(c)]) < 0)
                    c = c + 1;
                if (_queue[static_cast<size_t>(p)].CompareTo(_queue[static_cast<size_t>(c)]) <= 0)
                    break;
                std::swap(_queue[static_cast<size_t>(p)], _queue[static_cast<size_t>(c)]);
                p = c;
                c = 2 * p + 1;
            }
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
