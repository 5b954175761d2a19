#pragma once

#include "game/Combat/Players/Hero.h"

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    // Moves the hero's Luck by the amount while it is applied.
    class LuckHeroStatModifier final : public External_Assets::HexCombat::Scripts::Core::Players::HeroStatModifier
    {
    public:
        explicit LuckHeroStatModifier(int32_t mAmount) { m_Amount = mAmount; }
        void Apply(External_Assets::HexCombat::Scripts::Core::Players::HeroStats& stats) override;
        void Undo(External_Assets::HexCombat::Scripts::Core::Players::HeroStats& stats) override;
    };

    // Moves the hero's Leadership, its morale, by the amount while it is applied.
    class MoraleHeroStatModifier final : public External_Assets::HexCombat::Scripts::Core::Players::HeroStatModifier
    {
    public:
        explicit MoraleHeroStatModifier(int32_t mAmount) { m_Amount = mAmount; }
        void Apply(External_Assets::HexCombat::Scripts::Core::Players::HeroStats& stats) override;
        void Undo(External_Assets::HexCombat::Scripts::Core::Players::HeroStats& stats) override;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
