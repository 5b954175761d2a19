#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpellKinds/UnitTargetedSpell.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
}

namespace Scripts::Runtime::Spells
{
    // Strips the bad buffs from a friend (or only its damage over time) and the good ones from
    // an enemy.
    class DispelSpell : public UnitTargetedSpell
    {
    public:
        KORVEL_SETTING(DispelSpell, UnitTargetedSpell);

        // The units of side `playerNumber` that carry something to strip.
        std::vector<SpellTarget> GetAvailableTargets(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                                     int playerNumber) override;
        bool IsSuitableTarget(const External_Assets::HexCombat::Scripts::Core::IUnit* unit) const;
        // `stats` is not used.
        void ApplyDispel(External_Assets::HexCombat::Scripts::Core::IUnit* unit,
                         const ::Scripts::Cards::Spells::SpellCardStats& stats, int castingPlayer);

        // On friendly units remove only damage-over-time debuffs.
        bool m_DispelDotOnly = false;

    protected:
        Engine::Task<void> ApplyAsync(const TargetedSpellContext& context, Engine::CancellationToken token) override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<DispelSpell>("DispelSpell")
                .Base<HeroSpell>()
                .Field("m_DispelDotOnly", &DispelSpell::m_DispelDotOnly)
                .Field("SpellEffect", &DispelSpell::SpellEffect);
        }
    };
} // namespace Scripts::Runtime::Spells
