#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
}

namespace Scripts::Runtime::Spells
{
    // A unit a spell may be aimed at, with its resistance to the spell in percent (0 none,
    // 100 or more immune). Targets are equal when their units are.
    class SpellTarget
    {
    public:
        // A unit is targetable while its resistance stays below 100: at exactly 100 it is immune.
        static bool IsTargetable(float resistance) { return resistance < 100.0f; }
        // The target with its resistance and the targetability that follows from it.
        static SpellTarget WithResistance(External_Assets::HexCombat::Scripts::Core::IUnit* unit, float resistance)
        {
            return SpellTarget{unit, resistance, IsTargetable(resistance)};
        }

        // "{0}, Resistance:{1}, CanBeTragetted:{2}" with the unit's name, the resistance and the flag.
        std::string ToString(const std::string& unitName) const;

        friend bool operator==(const SpellTarget& a, const SpellTarget& b) { return a.Target == b.Target; }
        size_t GetHashCode() const
        {
            return Target != nullptr ? std::hash<const void*>{}(static_cast<const void*>(Target)) : 0;
        }

        External_Assets::HexCombat::Scripts::Core::IUnit* Target = nullptr;
        float Resistance = 0.0f;
        bool CanBeTragetted = false;
    };
} // namespace Scripts::Runtime::Spells
