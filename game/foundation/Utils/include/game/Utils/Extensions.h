#pragma once

#include "engine/core/BoundsInt.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"
#include "engine/text/DateTime.h"
#include "game/Utils/IReadOnlyListExtension.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Utils::Extensions
{
    // The lazy sequence of DistinctBy: the source's items in order, keeping the first item of
    // each key. Every enumeration starts with no key seen and reads the source as it goes, so
    // the source must outlive the sequence.
    template <typename TSource, typename TKeySelector> class DistinctBySequence
    {
        using SourceIterator = decltype(std::begin(std::declval<const TSource&>()));
        using Item = std::remove_cvref_t<decltype(*std::declval<SourceIterator>())>;
        using Key = std::remove_cvref_t<std::invoke_result_t<const TKeySelector&, const Item&>>;

    public:
        class Iterator
        {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = Item;
            using difference_type = std::ptrdiff_t;
            using pointer = const Item*;
            using reference = const Item&;

            Iterator() = default;
            Iterator(const DistinctBySequence* sequence, SourceIterator current)
                : m_Sequence(sequence), m_Current(current), m_Seen(std::make_shared<std::vector<Key>>())
            {
                SkipSeen();
            }

            reference operator*() const { return *m_Current; }
            pointer operator->() const { return &*m_Current; }
            Iterator& operator++()
            {
                ++m_Current;
                SkipSeen();
                return *this;
            }
            void operator++(int) { ++*this; }
            friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_Current == b.m_Current; }

        private:
            // Stops at the next item whose key is new and records that key.
            void SkipSeen()
            {
                const auto end = std::end(*m_Sequence->m_Source);
                for (; m_Current != end; ++m_Current)
                {
                    Key key = m_Sequence->m_KeySelector(*m_Current);
                    if (std::find(m_Seen->begin(), m_Seen->end(), key) == m_Seen->end())
                    {
                        m_Seen->push_back(std::move(key));
                        return;
                    }
                }
            }

            const DistinctBySequence* m_Sequence = nullptr;
            SourceIterator m_Current{};
            std::shared_ptr<std::vector<Key>> m_Seen;
        };

        DistinctBySequence(const TSource& source, TKeySelector keySelector)
            : m_Source(&source), m_KeySelector(std::move(keySelector))
        {
        }

        Iterator begin() const { return Iterator(this, std::begin(*m_Source)); }
        Iterator end() const { return Iterator(this, std::end(*m_Source)); }

    private:
        const TSource* m_Source;
        TKeySelector m_KeySelector;
    };

    // Keys are compared with their ==.
    template <typename TSource, typename TKeySelector>
    DistinctBySequence<TSource, TKeySelector> DistinctBy(const TSource& source, TKeySelector keySelector)
    {
        return DistinctBySequence<TSource, TKeySelector>(source, std::move(keySelector));
    }

    // Adds every item to the set; items already there are ignored.
    template <typename TSet, typename TItems> void AddRange(TSet& set, const TItems& items)
    {
        for (const auto& item : items)
            set.insert(item);
    }

    namespace detail
    {
        template <typename T> int32_t RankOf(const T& entry)
        {
            if constexpr (IReadOnlyListExtension::detail::IsNullable<T>)
            {
                if (entry == nullptr)
                    throw std::invalid_argument("Trying to get rewards for rank where an entry is missing");
                return entry->GetRank();
            }
            else
            {
                return entry.GetRank();
            }
        }
    } // namespace detail

    // The entry of a table in ascending rank order that applies to `rank`: each entry applies
    // from its rank up to the next entry's, and a rank below every threshold gets the first.
    // An empty table raises std::invalid_argument naming the caller.
    template <typename TList> const auto& GetForRank(const TList& rewards, int32_t rank, std::string_view caller)
    {
        if (rewards.size() == 0)
            throw std::invalid_argument("Trying to get rewards for rank where rewards are empty " +
                                        std::string(caller));
        for (size_t i = 0; i < rewards.size(); ++i)
            if (detail::RankOf(rewards[i]) > rank)
                return rewards[i == 0 ? 0 : i - 1];
        return rewards[rewards.size() - 1];
    }

    // x <= value <= y.
    inline bool InRange(const Engine::Vector2Int& vector, int32_t value)
    {
        return vector.x <= value && value <= vector.y;
    }

    // The length of the polyline through the points; 0 for fewer than two.
    float GetTotalLenght(const std::vector<Engine::Vector3>& points);

    // Grows the box so that its minimum corner is at or below the point and its maximum
    // corner at or above it. A point above the box becomes the maximum corner, which lies
    // just outside the box.
    void Encapsulate(Engine::BoundsInt& bounds, const Engine::Vector3Int& point);
    // Encapsulates the other box's minimum corner, then its maximum corner.
    void Encapsulate(Engine::BoundsInt& bounds, const Engine::BoundsInt& newBounds);

    // "yyyy-MM-dd'T'HH:mm:ss.fff'Z'" in the invariant culture, with no conversion to UTC:
    // callers pass a UTC time.
    std::string ToIsoString(const Engine::DateTime& dateTime);

    // The text without any white-space character (the regular expression "\s": the ASCII
    // controls tab to carriage return, U+0085 and the Unicode space, line and paragraph
    // separators).
    std::string WithoutWhiteSpaces(std::string_view data);
} // namespace Scripts::Runtime::Utils::Extensions
