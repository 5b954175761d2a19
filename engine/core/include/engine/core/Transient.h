#pragma once

#include <utility>

namespace Engine
{
    // A member that belongs to one live object and is never copied with it: copying
    // (as cloning a template does) yields a default T. Moves keep the value.
    //
    //     Engine::Transient<std::vector<Row*>> m_SpawnedRows;
    template <typename T> class Transient
    {
    public:
        Transient() = default;
        Transient(T value) : m_Value(std::move(value)) {}
        Transient(const Transient&) : m_Value() {}
        Transient(Transient&&) = default;
        Transient& operator=(const Transient& other)
        {
            if (this != &other)
                m_Value = T();
            return *this;
        }
        Transient& operator=(Transient&&) = default;
        Transient& operator=(T value)
        {
            m_Value = std::move(value);
            return *this;
        }

        T& Get() { return m_Value; }
        const T& Get() const { return m_Value; }
        T& operator*() { return m_Value; }
        const T& operator*() const { return m_Value; }
        T* operator->() { return &m_Value; }
        const T* operator->() const { return &m_Value; }

    private:
        T m_Value{};
    };
} // namespace Engine
