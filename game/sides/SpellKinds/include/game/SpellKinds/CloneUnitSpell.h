#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpellKinds/SpellVisuals.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Units/UnitBuffTemplate.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
    namespace Grid
    {
        class Cell;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Spells
{
    // Copies one of the caster's own stacks onto the free cell nearest to it and puts a buff on
    // the copy. The copy never plays in the turn it is made.
    class CloneUnitSpell : public HeroSpell, public virtual ITargetedSpell, public SpellVisuals
    {
    public:
        KORVEL_SETTING(CloneUnitSpell, HeroSpell);

        // The units of side `playerNumber`, in battle order.
        std::vector<External_Assets::HexCombat::Scripts::Core::IUnit*> GetTargets(
            External_Assets::HexCombat::Scripts::Core::BattleContext& context, int playerNumber);
        // Resistance does not protect a stack from being cloned: every one is targetable.
        std::vector<SpellTarget> GetAvailableTargets(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                                     int playerNumber) override;
        Engine::Task<void> CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                     bool silent) override;
        // The free cell nearest to the origin by scene distance (the first of equals); none.
        static External_Assets::HexCombat::Scripts::Core::Grid::Cell* FindClosestEmptyPosition(
            External_Assets::HexCombat::Scripts::Core::Grid::Cell* originCell,
            const std::vector<External_Assets::HexCombat::Scripts::Core::Grid::Cell*>& cells);
        // The copy's creatures: a percentage of the stack or a number, truncated, at least 1.
        int32_t CloneCount(int32_t stackCount, float value) const;

        // Designer fields. ActsAfterSummon is not consulted.
        bool ActsAfterSummon = false;
        bool ScaleUnitCount = true;
        std::shared_ptr<Units::UnitBuffTemplate> CloneDebuff;
        int32_t BuffValue = 0;
        // Otherwise the copy's buff lasts 99 turns.
        bool UseSpellStatsBuffDuration = false;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<CloneUnitSpell>("CloneUnitSpell")
                .Base<HeroSpell>()
                .Field("ActsAfterSummon", &CloneUnitSpell::ActsAfterSummon)
                .Field("ScaleUnitCount", &CloneUnitSpell::ScaleUnitCount)
                .Field("CloneDebuff", &CloneUnitSpell::CloneDebuff)
                .Field("BuffValue", &CloneUnitSpell::BuffValue)
                .Field("UseSpellStatsBuffDuration", &CloneUnitSpell::UseSpellStatsBuffDuration)
                .Field("SpellEffect", &CloneUnitSpell::SpellEffect);
        }
    };
} // namespace Scripts::Runtime::Spells
