#pragma once

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
}

namespace Scripts::Runtime::Spells
{
    // A unit a spell may hit, with its resistance to the spell in percent.
    class SpellTarget
    {
    public:
        External_Assets::HexCombat::Scripts::Core::IUnit* Target = nullptr;
        float Resistance = 0.0f;
        // True when Resistance is below 100.
        bool CanBeTragetted = false;
    };
} // namespace Scripts::Runtime::Spells
