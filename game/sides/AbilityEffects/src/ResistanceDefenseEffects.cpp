/*
 * Provides three kinds of resistance. Debuff resistances are added to the unit's defense lists as
 * it enters battle, damage resistance scales a damage modifier after a chance roll, and spell
 * resistance answers a lookup by spell id. For the damage roll, EnteredBattle should run first so
 * that the draw comes from the battle's random stream.
 */
#include "game/AbilityEffects/ResistanceDefenseEffects.h"

#include "framework/Core/Randomization/SeedRandom.h"
#include "game/Combat/BattleContext.h"
#include "game/Spells/ISpell.h"
#include "game/Units/AttackEffectCalculations.h"

#include <algorithm>

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    namespace
    {
        // Null covers three cases: no unit, no defense, or a defense that does not implement
        // IHaveDefenseEffects.
        IHaveDefenseEffects* ListsOf(IUnit* unit)
        {
            return unit != nullptr ? dynamic_cast<IHaveDefenseEffects*>(unit->Defense()) : nullptr;
        }
    } // namespace

    AddDebuffResistanceEffect::AddDebuffResistanceEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        Korvel::Framework::Core::Randomization::IRandom* mRandom, BuffTemplateList debuffs)
        : UnitAbilityDefenseTriggerEffectBase(abilityValues, std::move(abilityEffectService), false, mRandom),
          m_Debuffs(std::move(debuffs))
    {
    }

    Engine::Task<void> AddDebuffResistanceEffect::OnUnitEnteredBattle(BattleContext&, IUnit* unit)
    {
        std::vector<std::shared_ptr<IDebuffResistance>> resistances;
        for (const auto& debuff : m_Debuffs)
            resistances.push_back(std::make_shared<DebuffResistance>(debuff));
        // The entries are appended to those already there without a check for duplicates, so a
        // second call adds them again.
        if (IHaveDefenseEffects* lists = ListsOf(unit))
            lists->DebuffResistance().insert(lists->DebuffResistance().end(), resistances.begin(), resistances.end());
        TriggeredAbility(unit);
        return Engine::Task<void>::CompletedTask();
    }

    // The value is the fraction of damage to remove and is stored as the factor that remains: 0.3
    // becomes 0.7. The chance, in contrast, comes as a percentage.
    DamageResistanceDefenseEffect::DamageResistanceDefenseEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        std::vector<DamageSource> sources, Korvel::Framework::Core::Randomization::IRandom* random)
        : UnitAbilityDefenseEffectBase(abilityValues, std::move(abilityEffectService)), m_Sources(std::move(sources)),
          m_Value(1.0f - abilityValues.Value), m_Chance(abilityValues.Chance / 100.0f), m_Random(random)
    {
    }

    float DamageResistanceDefenseEffect::AdjustDamageModificator(float modificator, IUnit* damageTarget, bool preview)
    {
        // A preview must leave before the check and the draw; otherwise merely showing expected
        // damage would advance the random stream and change later results.
        if (preview)
            return modificator;
        AbilityCheck(damageTarget);
        // The battle's stream is held weakly, so it has to be locked for the length of the draw.
        // If it was never set or is already gone, m_Random is used.
        const std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> stream = m_BattleStream.lock();
        if (!AttackEffectCalculations::Fires(stream != nullptr ? stream.get() : m_Random, m_Chance))
            return modificator;
        // This method returns its number at once and cannot await, so the visual is started
        // without waiting for it.
        TriggeredAbility(damageTarget);
        // With a stored factor of 0.7, a modifier of 1.5 becomes 1.05.
        return m_Value * modificator;
    }

    void DamageResistanceDefenseEffect::EnteredBattle(const BattleContext& battle)
    {
        // Kept because AdjustDamageModificator receives no battle context from which it could
        // fetch the stream.
        m_BattleStream = battle.Random;
    }

    // With m_AllSpells set, the id list is ignored and even a null spell gets the full value.
    // Otherwise an unlisted or null spell gets 0.
    float SpellResistanceDefenseEffect::GetResistance(const Spells::ISpell* spell) const
    {
        if (m_AllSpells)
            return m_Value;
        if (spell == nullptr)
            return 0.0f;
        return std::find(m_SpellIDs.begin(), m_SpellIDs.end(), spell->Id()) != m_SpellIDs.end() ? m_Value : 0.0f;
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
