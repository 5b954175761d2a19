#pragma once

#include "engine/core/Delegate.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine
{
    // A multicast event: listeners run in the order they were added. An invocation
    // walks the list it read when it began, so listeners may add or remove listeners
    // (or destroy their targets) while it runs.
    template <typename... Args> class Event
    {
    public:
        using Handler = Delegate<void(Args...)>;

        // Appends the handler; an empty handler is ignored. Like a C# event, the same
        // handler may be added twice and then runs twice.
        void Add(Handler handler)
        {
            if (!handler)
                return;
            auto next = std::make_shared<List>(*m_Listeners);
            next->push_back(std::move(handler));
            m_Listeners = std::move(next);
        }

        // Removes the last listener equal to the handler; false when there was none.
        bool Remove(const Handler& handler)
        {
            const auto& list = *m_Listeners;
            auto found = std::find(list.rbegin(), list.rend(), handler);
            if (found == list.rend())
                return false;
            auto next = std::make_shared<List>(list);
            next->erase(next->begin() + (std::distance(found, list.rend()) - 1));
            m_Listeners = std::move(next);
            return true;
        }

        bool Contains(const Handler& handler) const
        {
            return std::find(m_Listeners->begin(), m_Listeners->end(), handler) != m_Listeners->end();
        }

        // Appends the other event's listeners as they are now, in their order.
        void AddListenersOf(const Event& other)
        {
            const auto snapshot = other.m_Listeners;
            for (const auto& listener : *snapshot)
                Add(listener);
        }

        // Removes one of each of the other event's listeners.
        void RemoveListenersOf(const Event& other)
        {
            const auto snapshot = other.m_Listeners;
            for (const auto& listener : *snapshot)
                Remove(listener);
        }

        void Clear() { m_Listeners = std::make_shared<List>(); }
        size_t Count() const { return m_Listeners->size(); }
        bool Empty() const { return m_Listeners->empty(); }

        void Invoke(Args... args) const
        {
            auto snapshot = m_Listeners;
            for (const auto& listener : *snapshot)
                listener(args...);
        }

        Event& operator+=(Handler handler)
        {
            Add(std::move(handler));
            return *this;
        }

        Event& operator-=(const Handler& handler)
        {
            Remove(handler);
            return *this;
        }

    private:
        using List = std::vector<Handler>;
        std::shared_ptr<const List> m_Listeners = std::make_shared<List>();
    };
} // namespace Engine
