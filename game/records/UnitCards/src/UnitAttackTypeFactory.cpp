/*
 * Creates a unit's attack from its card and the abilities of its current stats. The stats overload
 * picks out the abilities of the attack category and passes them on to the list overload, which
 * chooses a template and gathers effects. Without such abilities the Default mapping supplies the
 * template. In both cases the card's Ranged flag selects the ranged or the melee side, and a
 * missing template gives null.
 */
#include "game/UnitCards/UnitAttackTypeFactory.h"

#include "game/UnitCards/AbilityEffects.h"
#include "game/Units/IUnitAttackEffect.h"

#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Units
{
    UnitAttackTypeFactory::UnitAttackTypeFactory()
        : m_Log(Korvel::Framework::Logging::LoggingConfiguration::GetLogger<UnitAttackTypeFactory>())
    {
    }

    // The game context is copied as well, so a copy builds effects with the context the original
    // held at that moment.
    UnitAttackTypeFactory::UnitAttackTypeFactory(const UnitAttackTypeFactory& other)
        : DataAssetOf<UnitAttackTypeFactory>(other), IInitializableContext(other),
          AttackAbilityType(other.AttackAbilityType), Default(other.Default), m_GameContext(other.m_GameContext),
          m_Log(other.m_Log)
    {
    }

    BasicAttack* UnitAttackTypeFactory::GetAttackTemplateFromMap(const Scripts::Cards::UnitCardReference& card,
                                                                 const AbilityToAttackMap& mapping)
    {
        return card.Ranged() ? mapping.RangedAttack.Get() : mapping.MelleAttack.Get();
    }

    std::shared_ptr<IUnitAttack> UnitAttackTypeFactory::GetAttack(const Scripts::Cards::UnitCardReference& card,
                                                                  const UnitStats& currentStats)
    {
        const std::vector<UnitAbilityStats> attackAbilities =
            AbilityEffects::SelectAbilities(currentStats.Abilities, AttackAbilityType.Get(), card.Id(), m_Log);
        if (!attackAbilities.empty())
            return GetAttack(card, attackAbilities);
        BasicAttack* attackTemplate = GetAttackTemplateFromMap(card, Default);
        return attackTemplate != nullptr ? attackTemplate->Create() : nullptr;
    }

    std::shared_ptr<UnitAttack> UnitAttackTypeFactory::GetAttack(const Scripts::Cards::UnitCardReference& card,
                                                                 const std::vector<UnitAbilityStats>& attackAbilities)
    {
        std::vector<UnitAttackEffectPtr> effects;
        BasicAttack* attackTemplate = nullptr;
        const UnitAbilityStats* namingAbility = nullptr;
        for (const UnitAbilityStats& entry : attackAbilities)
        {
            if (entry.Ability == nullptr)
                continue;
            if (entry.Ability->HasAttackOverride)
            {
                BasicAttack* overriding =
                    card.Ranged() ? entry.Ability->RangedAttack.Get() : entry.Ability->MeleeAttack.Get();
                // An override may lack a template for this card's side. A melee card then keeps
                // the choice made so far, even though the ability is flagged as overriding.
                if (overriding != nullptr)
                {
                    // The last usable override wins. Template and naming ability change together
                    // so that the attack is named after the ability that supplied it.
                    attackTemplate = overriding;
                    namingAbility = &entry;
                }
            }
            // Effects are gathered from overriding and other abilities alike, so an ability whose
            // template loses still contributes its effects.
            for (auto& effect : AbilityEffects::EffectsOf<IUnitAttackEffect>(entry, m_GameContext))
                effects.push_back(std::move(effect));
        }
        // Falling back after the loop leaves namingAbility null, so a default attack is not set as
        // an ability even when abilities add effects to it.
        if (attackTemplate == nullptr)
            attackTemplate = GetAttackTemplateFromMap(card, Default);
        if (attackTemplate == nullptr)
            return nullptr;
        std::shared_ptr<UnitAttack> attack = attackTemplate->Create();
        if (namingAbility != nullptr)
            attack->SetAsAbility(namingAbility);
        // Only attacks that implement IHaveAttackEffects receive the effects; for others the
        // gathered effects are dropped with the local list.
        if (auto* holder = dynamic_cast<IHaveAttackEffects*>(attack.get()))
            for (auto& effect : effects)
                holder->AddEffect(std::move(effect));
        return attack;
    }
} // namespace Scripts::Runtime::Units
