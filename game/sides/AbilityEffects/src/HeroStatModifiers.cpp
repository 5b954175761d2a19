/*
 * Changes a hero's Luck or Leadership by adding a stored amount and takes it back by subtracting
 * the same amount. No earlier value is saved, so other changes made in between survive, provided
 * each Undo follows one Apply.
 */
#include "game/AbilityEffects/HeroStatModifiers.h"

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    void LuckHeroStatModifier::Apply(External_Assets::HexCombat::Scripts::Core::Players::HeroStats& stats)
    {
        stats.Luck += m_Amount;
    }

    void LuckHeroStatModifier::Undo(External_Assets::HexCombat::Scripts::Core::Players::HeroStats& stats)
    {
        stats.Luck -= m_Amount;
    }

    void MoraleHeroStatModifier::Apply(External_Assets::HexCombat::Scripts::Core::Players::HeroStats& stats)
    {
        stats.Leadership += m_Amount;
    }

    void MoraleHeroStatModifier::Undo(External_Assets::HexCombat::Scripts::Core::Players::HeroStats& stats)
    {
        stats.Leadership -= m_Amount;
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
