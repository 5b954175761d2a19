#pragma once

#include "game/Map/MapState.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>

namespace Scripts::Runtime::Map
{
    // A lazy, single-pass sequence of map states: each state is made when the walk reaches it,
    // and what a state leaves to do (such as saving a placeholder record) is done when the
    // walk moves past it. A walk stopped early leaves the rest undone.
    class MapStateSequence
    {
    public:
        // One step: the next state, and what to do once the walk moves past it; nothing at
        // the end.
        struct Step
        {
            MapState State;
            std::function<void()> AfterReceived;
        };
        using Next = std::function<std::optional<Step>()>;

    private:
        struct Walk
        {
            explicit Walk(Next next) : Produce(std::move(next)) {}
            void Advance()
            {
                if (!Current)
                    return;
                std::function<void()> after = std::move(Current->AfterReceived);
                Current.reset();
                if (after)
                    after();
                Current = Produce();
            }
            Next Produce;
            std::optional<Step> Current;
            bool Started = false;
        };

    public:
        explicit MapStateSequence(Next next) : m_Walk(std::make_shared<Walk>(std::move(next))) {}

        class iterator
        {
        public:
            using value_type = MapState;
            using difference_type = std::ptrdiff_t;
            using iterator_category = std::input_iterator_tag;

            iterator() = default;
            const MapState& operator*() const { return m_Walk->Current->State; }
            const MapState* operator->() const { return &m_Walk->Current->State; }
            iterator& operator++()
            {
                m_Walk->Advance();
                return *this;
            }
            void operator++(int) { ++*this; }
            friend bool operator==(const iterator& it, std::default_sentinel_t)
            {
                return it.m_Walk == nullptr || !it.m_Walk->Current.has_value();
            }

        private:
            friend class MapStateSequence;
            explicit iterator(std::shared_ptr<MapStateSequence::Walk> walk) : m_Walk(std::move(walk)) {}
            std::shared_ptr<MapStateSequence::Walk> m_Walk;
        };

        // Single pass: a second begin goes on from where the first walk is.
        iterator begin()
        {
            if (!m_Walk->Started)
            {
                m_Walk->Started = true;
                m_Walk->Current = m_Walk->Produce();
            }
            return iterator(m_Walk);
        }
        std::default_sentinel_t end() const { return {}; }

    private:
        std::shared_ptr<Walk> m_Walk;
    };
} // namespace Scripts::Runtime::Map
