/*
 * Creates a unit's defense from its current abilities. Abilities that count as defensive are
 * selected first, their effects are collected, and these are put into a new instance made by the
 * default defense. The default is therefore the base of both paths, and without it the result is
 * null.
 */
#include "game/UnitCards/UnitDefenseTypeFactory.h"

#include "game/UnitCards/AbilityEffects.h"
#include "game/Units/IUnitDefenseEffect.h"

#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Units
{
    UnitDefenseTypeFactory::UnitDefenseTypeFactory()
        : m_Log(Korvel::Framework::Logging::LoggingConfiguration::GetLogger<UnitDefenseTypeFactory>())
    {
    }

    UnitDefenseTypeFactory::UnitDefenseTypeFactory(const UnitDefenseTypeFactory& other)
        : DataAssetOf<UnitDefenseTypeFactory>(other), IInitializableContext(other), Defense(other.Defense),
          DefaultDefense(other.DefaultDefense), m_GameContext(other.m_GameContext), m_Log(other.m_Log)
    {
    }

    std::shared_ptr<UnitDefense> UnitDefenseTypeFactory::GetDefense(const Scripts::Cards::UnitCardReference& card,
                                                                    const UnitStats& currentStats)
    {
        const std::vector<UnitAbilityStats> defenseAbilities =
            AbilityEffects::SelectAbilities(currentStats.Abilities, Defense.Get(), card.Id(), m_Log);
        // With no defensive ability the plain default is returned, without added effects.
        if (defenseAbilities.empty())
            return DefaultDefense ? DefaultDefense->Create() : nullptr;
        return GetDefense(card, defenseAbilities);
    }

    // Takes abilities that are already selected and does not filter them again. The card is not
    // used here.
    std::shared_ptr<UnitDefense> UnitDefenseTypeFactory::GetDefense(
        const Scripts::Cards::UnitCardReference&, const std::vector<UnitAbilityStats>& defenseAbilities)
    {
        std::vector<UnitDefenseEffectPtr> effects;
        for (const UnitAbilityStats& entry : defenseAbilities)
            for (auto& effect : AbilityEffects::EffectsOf<IUnitDefenseEffect>(entry, m_GameContext))
                effects.push_back(std::move(effect));
        if (!DefaultDefense)
            return nullptr;
        std::shared_ptr<UnitDefense> defense = DefaultDefense->Create();
        // Effects are moved in only if the created defense can hold them; another kind of defense
        // is returned as created, without them.
        if (auto* holder = dynamic_cast<IHaveDefenseEffects*>(defense.get()))
            for (auto& effect : effects)
                holder->Effects().push_back(std::move(effect));
        return defense;
    }
} // namespace Scripts::Runtime::Units
