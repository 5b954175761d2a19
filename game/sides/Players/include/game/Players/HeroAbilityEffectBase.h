/*
 * Holds what hero ability effects have in common: their definition, ability, level and value, plus
 * battle hooks that do nothing until overridden. Two further templates add a filter, one for
 * spells and one for units, whose rules are read from the definition at each call rather than
 * copied into the effect. ShouldApply answers whether a target qualifies and Apply does the work;
 * Apply is left to the concrete effect, and nothing here makes it ask ShouldApply first.
 */
#pragma once

#include "game/Combat/IHeroAbilityEffect.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/Heroes/HeroAbilityEffectDefinition.h"
#include "game/Spells/SpellCondition.h"
#include "game/Units/UnitConditions.h"

#include <algorithm>
#include <memory>

namespace Scripts::Runtime::Spells
{
    class DynamicHeroSpell;
}

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // The base of every concrete hero ability effect; T is its definition (a
    // HeroAbilityEffectDefinition). The battle hooks do nothing; an effect overrides those it
    // needs.
    template <typename T> class HeroAbilityEffectBase : public IHeroAbilityEffect
    {
    public:
        HeroAbilityEffectBase(std::shared_ptr<const T> settings, std::shared_ptr<HeroAbilitySetup> ability, int level,
                              float value)
            : m_Settings(std::move(settings)), m_Ability(std::move(ability)), m_Level(level), m_Value(value)
        {
        }

        std::string GetDescription(IPlayerHero* hero) override
        {
            // The text comes from the definition, filled in with this effect's own value and
            // level; without a definition it is empty.
            return m_Settings != nullptr ? m_Settings->GetDescription(hero, m_Value, m_Level) : std::string();
        }
        Engine::Task<void> OnCombatStart(BattleContext&, IZelvanPlayer*) override { return {}; }
        Engine::Task<void> OnCombatEnd(BattleContext&, IZelvanPlayer*) override { return {}; }
        Engine::Task<void> OnTurnStart(BattleContext&, IZelvanPlayer*, Engine::CancellationToken) override
        {
            return {};
        }
        Engine::Task<void> OnTurnEnd(BattleContext&, IZelvanPlayer*) override { return {}; }
        Engine::Task<void> OnUnitEnteredBattle(IUnit*, IZelvanPlayer*) override { return {}; }
        Engine::Task<void> OnUnitDied(BattleContext&, IUnit*) override { return {}; }

    protected:
        // Held as const, so effects sharing one definition cannot change it through this pointer.
        std::shared_ptr<const T> m_Settings;
        std::shared_ptr<HeroAbilitySetup> m_Ability;
        int m_Level;
        float m_Value;
    };

    // For effects that act on the spells meeting their definition's conditions.
    template <typename T> class HeroSpellConditionalAbilityEffectBase : public HeroAbilityEffectBase<T>
    {
    public:
        using HeroAbilityEffectBase<T>::HeroAbilityEffectBase;

        // And: every condition holds (an empty list holds); Or: at least one (an empty list fails).
        virtual bool ShouldApply(const ::Scripts::Runtime::Spells::DynamicHeroSpell* target, IPlayerHero*)
        {
            const auto& definition = ConditionDef();
            // A null entry counts as a condition not met: it fails an And list, while an Or list
            // can still pass through another entry. A null target meets no condition, so it passes
            // only an And list that is empty.
            const auto met = [target](const auto& condition)
            { return condition != nullptr && target != nullptr && condition->IsConditionMet(*target); };
            if (definition.ConditionType == ::Scripts::Runtime::Heroes::ConditionType::And)
                return std::all_of(definition.Conditions.begin(), definition.Conditions.end(), met);
            // Every mode other than And ends here.
            return std::any_of(definition.Conditions.begin(), definition.Conditions.end(), met);
        }

        // The same mode, as many conditions, and each of these among the other's.
        bool HaveSameCondition(const HeroSpellConditionalAbilityEffectBase& other) const
        {
            const auto& mine = ConditionDef();
            const auto& theirs = other.ConditionDef();
            // Without the size check a shorter list would match a longer one that contains it,
            // such as [A] against [A, B].
            if (mine.ConditionType != theirs.ConditionType || mine.Conditions.size() != theirs.Conditions.size())
                return false;
            // Order plays no part: [A, B] matches [B, A]. Entries are compared with their own ==.
            return std::all_of(mine.Conditions.begin(), mine.Conditions.end(),
                               [&theirs](const auto& condition) {
                                   return std::find(theirs.Conditions.begin(), theirs.Conditions.end(), condition) !=
                                          theirs.Conditions.end();
                               });
        }

        virtual Engine::Task<void> Apply(::Scripts::Runtime::Spells::DynamicHeroSpell* target, IPlayerHero* hero) = 0;

    protected:
        const ::Scripts::Runtime::Heroes::HeroSpellConditionalAbilityEffectDefinition& ConditionDef() const
        {
            // The base depends on T, so the member is found only through this->. The return
            // converts T to the conditional definition, so a T not derived from it fails to
            // compile once this is used. The settings must not be null here.
            return *this->m_Settings;
        }
    };

    // For effects that act on the units meeting their definition's conditions.
    template <typename T> class HeroUnitConditionalAbilityEffectBase : public HeroAbilityEffectBase<T>
    {
    public:
        using HeroAbilityEffectBase<T>::HeroAbilityEffectBase;

        virtual bool ShouldApply(IUnit* target, IPlayerHero*) { return Conditions().IsConditionMet(target); }

        bool HaveSameCondition(const HeroUnitConditionalAbilityEffectBase& other) const
        {
            // Compares the condition lists themselves, not the pointers to them; two definitions
            // without conditions both yield the same empty list.
            return Conditions() == other.Conditions();
        }

        virtual Engine::Task<void> Apply(IUnit* target, IPlayerHero* hero) = 0;

    protected:
        const ::Scripts::Runtime::Heroes::HeroUnitConditionalAbilityEffectDefinition& ConditionDef() const
        {
            return *this->m_Settings;
        }

    private:
        // A definition without conditions holds for every unit.
        const ::Scripts::Runtime::Units::UnitConditions& Conditions() const
        {
            // Static because a reference to it is returned; a plain local would be gone by the
            // time the caller used it.
            static const ::Scripts::Runtime::Units::UnitConditions none;
            const auto& conditions = ConditionDef().Conditions;
            return conditions != nullptr ? *conditions : none;
        }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
