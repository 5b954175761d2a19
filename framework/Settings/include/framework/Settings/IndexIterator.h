#pragma once

#include <cstddef>
#include <iterator>

namespace Korvel::Framework::Settings
{
    // Walks a collection by position through its indexer, so a walk yields what the
    // indexer yields (null for a child of another class).
    template <typename TCollection, typename TSetting> class IndexIterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TSetting*;
        using difference_type = std::ptrdiff_t;

        IndexIterator(TCollection* collection, int index) : m_Collection(collection), m_Index(index) {}
        TSetting* operator*() const { return (*m_Collection)[m_Index]; }
        IndexIterator& operator++()
        {
            ++m_Index;
            return *this;
        }
        friend bool operator==(const IndexIterator& a, const IndexIterator& b) { return a.m_Index == b.m_Index; }

    private:
        TCollection* m_Collection;
        int m_Index;
    };
} // namespace Korvel::Framework::Settings
