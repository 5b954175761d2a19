#pragma once

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // One pending input (a tapped cell, unit or spell) that lasts for a number of
    // consumptions. An input the current state does not consume stays pending and is
    // offered again at the next tick, possibly to another state.
    template <typename T> class Input
    {
    public:
        Input() = default;
        // A pending input that lasts for one consumption.
        Input(T value) : Value(value), m_Lifetime(1) {}

        // None when nothing is pending.
        T Value{};

        void Set(T value, int consumes)
        {
            Value = value;
            m_Lifetime = consumes;
        }

        bool HasValue() const { return Value != T{}; }

        // One consumption; the last one leaves `vat` (callers pass none, so the slot empties).
        void Consume(T vat = T{})
        {
            --m_Lifetime;
            if (m_Lifetime <= 0)
                Value = vat;
        }

        void Flush()
        {
            Value = T{};
            m_Lifetime = 0;
        }

        int Lifetime() const { return m_Lifetime; }

        operator T() const { return Value; }

    private:
        int m_Lifetime = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
