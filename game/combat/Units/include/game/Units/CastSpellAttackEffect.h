#pragma once

#include "game/Spells/SpellCardStats.h"
#include "game/Units/UnitAbilityAttackEffectBase.h"

#include <memory>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Scripts::Runtime::Spells
{
    class HeroSpell;
}

namespace Scripts::Runtime::Units
{
    // By chance, after a strike that is not a counter, casts the ability's spell at the struck
    // unit (or at the attacker) on the attacker's behalf, without mana. The struck unit's
    // resistance decides, also for a spell that goes to the attacker.
    class CastSpellAttackEffect final : public UnitAbilityAttackEffectBase
    {
    public:
        CastSpellAttackEffect(const UnitAbilityStats& abilityValues,
                              std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs);

        // Keeps its own copy of the spell.
        void Setup(const std::shared_ptr<Spells::HeroSpell>& spell, Scripts::Cards::Spells::SpellCardStats stats,
                   bool targetSelf, bool powerBasedOnUnitStack,
                   Korvel::Framework::Core::Randomization::IRandom* random);
        Engine::Task<void> AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit, IUnit* target,
                                          AttackResultPtr attackResult, UnitAttack* unitAttack,
                                          Engine::CancellationToken ct) override;
        // The unit the spell goes to is present, on an active object and alive.
        bool IsTargetAlive(IUnit* target, IUnit* myself) const;

        const Spells::HeroSpell* Spell() const { return m_Spell.get(); }

    private:
        float m_Chance = 0.0f;
        std::shared_ptr<Spells::HeroSpell> m_Spell;
        Scripts::Cards::Spells::SpellCardStats m_Stats;
        bool m_TargetSelf = false;
        bool m_PowerBasedOnUnitStack = false;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
    };
} // namespace Scripts::Runtime::Units
