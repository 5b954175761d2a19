#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Korvel::Framework::Core::ObjectPooling
{
    // A plain (non-scene) object that a PoolFast hands out.
    class PoolObject
    {
    public:
        virtual ~PoolObject() = default;
        virtual void Clean() {}
        virtual bool InPool() const { return m_InPool; }
        virtual void SetInPool(bool inPool) { m_InPool = inPool; }

    private:
        bool m_InPool = false;
    };

    // Plain objects handed out from a list that grows by a fixed step. The list works as
    // a stack of interchangeable slots: positions below the pointer are out, the others
    // free. Items are shared, so a slot taken over by a returned item never frees an
    // item that is still out.
    template <typename T> class PoolFast
    {
        static_assert(std::is_base_of_v<PoolObject, T> && std::is_default_constructible_v<T>,
                      "pooled items are PoolObjects made without arguments");

    public:
        PoolFast(int32_t size, int32_t addSize) : m_sizeAdd(addSize)
        {
            for (int32_t i = 0; i < size; ++i)
                m_pool.push_back(std::make_shared<T>());
            m_size = static_cast<int32_t>(m_pool.size());
        }

        // std::out_of_range when every item is out and the growth step is 0.
        std::shared_ptr<T> GetInstance()
        {
            if (m_pointer == m_size)
            {
                for (int32_t i = 0; i < m_sizeAdd; ++i)
                    m_pool.push_back(std::make_shared<T>());
                m_size += std::max(m_sizeAdd, 0);
            }
            if (m_pointer >= static_cast<int32_t>(m_pool.size()))
                throw std::out_of_range("Every pooled item is out and the pool does not grow.");
            std::shared_ptr<T> item = m_pool[static_cast<size_t>(m_pointer)];
            ++m_pointer;
            item->SetInPool(false);
            return item;
        }

        // Takes the item back. An item already in the pool, or any item while nothing
        // is out, is ignored.
        void SetToPool(const std::shared_ptr<T>& obj)
        {
            if (!obj || obj->InPool() || m_pointer <= 0)
                return;
            obj->SetInPool(true);
            obj->Clean();
            --m_pointer;
            m_pool[static_cast<size_t>(m_pointer)] = obj;
        }

        int32_t Created() const { return m_size; }
        int32_t HandedOut() const { return m_pointer; }
        const std::type_index poolType = typeid(T);

    private:
        int32_t m_pointer = 0;
        int32_t m_sizeAdd = 0;
        int32_t m_size = 0;
        std::vector<std::shared_ptr<T>> m_pool;
    };
} // namespace Korvel::Framework::Core::ObjectPooling
