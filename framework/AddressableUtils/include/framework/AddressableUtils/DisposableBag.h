#pragma once

#include "framework/Addressables/IDisposable.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace Utils
{
    // Disposables kept until the bag is disposed, then given back in the order they came.
    // Storage starts at 4 and doubles. After Dispose, an added item is disposed at once.
    class DisposableBag
    {
    public:
        using Item = std::shared_ptr<Korvel::Framework::Addressables::IDisposable>;

        DisposableBag() = default;
        DisposableBag(DisposableBag&&) = default;
        DisposableBag& operator=(DisposableBag&&) = default;

        void Add(Item item)
        {
            if (m_IsDisposed)
            {
                if (item)
                    item->Dispose();
                return;
            }
            if (!m_Items)
            {
                m_Items = std::make_unique<Item[]>(4);
                m_Capacity = 4;
            }
            else if (m_Count == m_Capacity)
            {
                auto grown = std::make_unique<Item[]>(m_Capacity * 2);
                for (size_t i = 0; i < m_Count; ++i)
                    grown[i] = std::move(m_Items[i]);
                m_Items = std::move(grown);
                m_Capacity *= 2;
            }
            m_Items[m_Count++] = std::move(item);
        }

        // Disposes what it holds and forgets it; the bag stays open.
        void Clear()
        {
            if (!m_Items)
                return;
            // Taken first: an item may add to the bag while it is disposed.
            std::unique_ptr<Item[]> items = std::move(m_Items);
            const size_t count = m_Count;
            m_Count = 0;
            m_Capacity = 0;
            for (size_t i = 0; i < count; ++i)
                if (items[i])
                    items[i]->Dispose();
        }

        void Dispose()
        {
            Clear();
            m_IsDisposed = true;
        }

        size_t Count() const { return m_Count; }
        size_t Capacity() const { return m_Capacity; }
        bool IsDisposed() const { return m_IsDisposed; }

    private:
        std::unique_ptr<Item[]> m_Items;
        size_t m_Capacity = 0;
        size_t m_Count = 0;
        bool m_IsDisposed = false;
    };
} // namespace Utils
