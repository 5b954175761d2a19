#pragma once

#include "game/AbilityEffects/UnitAbilityDefenseEffectBase.h"
#include "game/Spells/SpellCardStats.h"

#include <memory>
#include <vector>

namespace Scripts::AI::Brains
{
    class ISpellTargetSelector;
}

namespace Scripts::Runtime::Spells
{
    class HeroSpell;
}

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    // At the unit's turn start, by chance, casts its spells on the unit's behalf: every spell
    // in turn, or one picked at random. Targeted spells go where the selector says (or to the
    // unit itself with self-cast); the fired feedback comes before each cast. These casts cost
    // no mana and are not the side's cast of the turn.
    class CastSpellDefenseEffect final : public UnitAbilityDefenseTriggerEffectBase
    {
    public:
        CastSpellDefenseEffect(const UnitAbilityStats& abilityValues,
                               std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                               bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* mRandom);

        // One numbers record per spell, in the same order. Usable only after it.
        void Setup(std::vector<std::shared_ptr<Spells::HeroSpell>> spells,
                   std::vector<Scripts::Cards::Spells::SpellCardStats> stats,
                   std::shared_ptr<Scripts::AI::Brains::ISpellTargetSelector> targetSelector, bool allSpells,
                   bool basedOnStack, bool selfCast);
        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;
        // The numbers for a cast; based on the stack, a copy whose value is multiplied by the
        // unit's average damage times its count.
        Scripts::Cards::Spells::SpellCardStats GetStats(size_t index, IUnit* myselfUnit) const;
        Engine::Task<void> CastSpell(std::shared_ptr<Spells::HeroSpell> spell,
                                     Scripts::Cards::Spells::SpellCardStats stats, BattleContext& battleContext,
                                     IUnit* myselfUnit, Engine::CancellationToken ct, bool selfCast);

    private:
        std::vector<std::shared_ptr<Spells::HeroSpell>> m_Spells;
        std::vector<Scripts::Cards::Spells::SpellCardStats> m_SpellStats;
        std::shared_ptr<Scripts::AI::Brains::ISpellTargetSelector> m_TargetSelector;
        bool m_AllSpells = false;
        bool m_BasedOnStack = false;
        bool m_SelfCast = false;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
