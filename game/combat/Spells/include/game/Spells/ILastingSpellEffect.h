#pragma once

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
}

namespace Scripts::Runtime::Spells
{
    // A spell whose effect stays on the unit for a while (its buff or buffs).
    class ILastingSpellEffect
    {
    public:
        virtual ~ILastingSpellEffect() = default;
        // True when the effect already lasts on the unit.
        virtual bool IsAffected(const External_Assets::HexCombat::Scripts::Core::IUnit* unit) const = 0;
    };
} // namespace Scripts::Runtime::Spells
