/*
 * Compile-time numbers for heroes, read straight from the type without an instance; a changed
 * value reaches only code that is compiled again.
 */
#pragma once

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    struct HeroConstants
    {
        static constexpr int BaseHeroArmySize = 4;
        // Keep minimum <= base <= maximum: here 3 <= 4 <= 6.
        static constexpr int MinHeroArmySize = 3;
        static constexpr int MaxHeroArmySize = 6;
        static constexpr int HeroArmyLevelGrow = 3;
        static constexpr int HeroBaseSpellCount = 2;
        static constexpr int HeroMaxSpellCount = 8;
        static constexpr int HeroSpellCountGrow = 2;
        static constexpr int HeroUnitAttackBonus = 5;
        static constexpr int HeroUnitDefenseBonus = 5;
        static constexpr int HeroMagicToManaModifier = 2;
        static constexpr int HeroMagicBaseMana = 10;
        static constexpr int HeroLevelUpStats = 5;
        static constexpr float HeroStartingMorale = 0.0f;
        static constexpr float HeroStartingLuck = 0.0f;
        // A float, so multiplying a whole-number stat keeps the fraction: 25 * 0.01f gives about
        // 0.25, which an int would cut to 0.
        static constexpr float HeroLeadershipMoraleModifier = 0.01f;
        static constexpr float HeroLCriticalModifier = 0.01f;
        static constexpr int NoHeroId = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
