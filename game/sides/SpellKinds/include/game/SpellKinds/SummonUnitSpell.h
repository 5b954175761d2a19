#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpellKinds/SpellVisuals.h"
#include "game/Spells/HeroSpell.h"
#include "game/UnitCards/UnitFilter.h"

namespace Scripts::Runtime::Spells
{
    // Calls a random unit out of the cards the player has access to onto the caster's spawn
    // area: the level's Value is its number of creatures, its duration range the unit's level.
    class SummonUnitSpell : public HeroSpell, public SpellVisuals
    {
    public:
        KORVEL_SETTING(SummonUnitSpell, HeroSpell);

        // Any context.
        Engine::Task<void> CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                     bool silent) override;
        // Value truncated, at least 1; 1 for no number; the largest int (with the overflow error)
        // above it.
        static int32_t CreatureCount(float value);

        // Designer fields. ActsAfterSummon is not consulted.
        Units::UnitFilter m_UnitFilter;
        bool ActsAfterSummon = false;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<SummonUnitSpell>("SummonUnitSpell")
                .Base<HeroSpell>()
                .Field("m_UnitFilter", &SummonUnitSpell::m_UnitFilter)
                .Field("ActsAfterSummon", &SummonUnitSpell::ActsAfterSummon)
                .Field("SpellEffect", &SummonUnitSpell::SpellEffect);
        }
    };
} // namespace Scripts::Runtime::Spells
