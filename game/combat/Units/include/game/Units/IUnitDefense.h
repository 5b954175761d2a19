#pragma once

#include "game/Units/CombatTypes.h"
#include "game/Units/IUnitDefenseEffect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;

    enum class DamageSource : int32_t
    {
        Melee = 0,
        Ranged = 1,
        Magic = 2,
    };

    class IResistance
    {
    public:
        virtual ~IResistance() = default;
    };

    class ISpellResistance : public virtual IResistance
    {
    public:
        // Percentage of the spell resisted.
        virtual float GetResistance(const Spells::ISpell* spell) const = 0;
    };

    class IDamageResistance : public virtual IResistance
    {
    public:
        virtual const std::vector<DamageSource>& Sources() const = 0;
        // Rewrites the damage modifier of an attack or spell.
        virtual float AdjustDamageModificator(float modificator, IUnit* damageTarget, bool preview) = 0;
    };

    class IDebuffResistance : public virtual IResistance
    {
    public:
        // The unit cannot receive buffs of this template.
        virtual UnitBuffTemplate* ResistingBuff() const = 0;
    };

    // A unit's defense behaviour: one copy per battle unit.
    class IUnitDefense
    {
    public:
        virtual ~IUnitDefense() = default;

        virtual Engine::Task<void> OnUnitEnteredBattle(BattleContext& battleContext, IUnit* unit) = 0;
        virtual Engine::Task<void> OnUnitStartToPlay(BattleContext& battleContext, IUnit* myself,
                                                     Engine::CancellationToken ct) = 0;
        virtual Engine::Task<void> OnUnitFinished(BattleContext& battleContext, IUnit* myself,
                                                  Engine::CancellationToken ct) = 0;
        // One blow; `attacker` is none for spells and damage over time.
        virtual Engine::Task<void> Defend(BattleContext& battleContext, AttackResultPtr attackResult, IUnit* myself,
                                          IUnit* attacker, Engine::CancellationToken ct) = 0;
        virtual float GetMagicResistance(const Spells::ISpell* spell) = 0;
        virtual bool IsDebuffResistant(const IUnitBuff* buff) = 0;
        // The damage resistances that cover the source, or none.
        virtual const std::vector<std::shared_ptr<IDamageResistance>>* GetDamageResistance(DamageSource source) = 0;
    };

    // A defense that holds ability effects and resistance lists; effects add to them.
    class IHaveDefenseEffects
    {
    public:
        virtual ~IHaveDefenseEffects() = default;
        virtual std::vector<std::shared_ptr<ISpellResistance>>& SpellResistance() = 0;
        virtual std::vector<std::shared_ptr<IDamageResistance>>& DamageResistance() = 0;
        virtual std::vector<std::shared_ptr<IDebuffResistance>>& DebuffResistance() = 0;
        // The unit's defense ability effects, in the order the defense calls them.
        virtual std::vector<UnitDefenseEffectPtr>& Effects() = 0;
    };
} // namespace Scripts::Runtime::Units
