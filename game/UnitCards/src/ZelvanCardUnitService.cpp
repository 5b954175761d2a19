/*
 * Looks up unit cards and builds battle templates from a card, its level and its variant.
 * Initialize must run first, as it prepares the repository and indexes the definitions by card id.
 * CreateUnitTemplate then joins the card reference from the repository with the definition from
 * that index. GetFutureAbilities works apart from the service, on a single card, and uses
 * SameAbility to drop repeats.
 */
#include "game/UnitCards/ZelvanCardUnitService.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/UnitCards/UnitCardAbility.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Cards::Units
{
    using Scripts::Cards::UnitCardReference;
    using Scripts::Runtime::Units::UnitAbilityStats;

    const Scripts::Runtime::Units::UnitStats* UnitCardsRepositoryService::GetAttributes(
        const UnitCardReference& reference, int32_t level)
    {
        const auto card = reference.Asset();
        return card != nullptr ? &card->GetLevelAttributes(level) : nullptr;
    }

    bool SameAbility(const UnitAbilityStats& a, const UnitAbilityStats& b)
    {
        // Chances of 0.5 and 0.5004 count as equal, 0.5 and 0.502 do not. An ability that keeps
        // its id but grows stronger is therefore a different one.
        return Scripts::Runtime::Units::AbilityId(a) == Scripts::Runtime::Units::AbilityId(b) && std::fabs(a.Chance - b.Chance) < 0.001f &&
               std::fabs(a.Value - b.Value) < 0.001f && std::fabs(a.Power - b.Power) < 0.001f;
    }

    std::vector<LockedAbility> GetFutureAbilities(const Scripts::Cards::UnitCard& card, int32_t currentLevel,
                                                  int32_t maxLevel)
    {
        std::vector<LockedAbility> result;
        if (card.Levels() == 0 || maxLevel - currentLevel < 1)
            return result;
        const auto& current = card.GetLevelAttributes(currentLevel).Abilities;
        // The projection lets one search serve both lists, since a LockedAbility wraps its stats
        // and the current list holds them directly.
        const auto held = [](const auto& list, const UnitAbilityStats& ability, auto project)
        { return std::any_of(list.begin(), list.end(), [&](const auto& e) { return SameAbility(project(e), ability); }); };
        // The current level itself adds nothing, because its abilities are all in the current
        // list. If level 1 grants value 5 and level 3 the same ability with value 10, the second
        // is listed with unlock level 3.
        for (int32_t level = currentLevel; level <= maxLevel; ++level)
        {
            const auto& attributes = card.GetLevelAttributes(level);
            for (const UnitAbilityStats& ability : attributes.Abilities)
            {
                if (held(result, ability, [](const LockedAbility& l) -> const UnitAbilityStats& { return l.AbilityStats; }) ||
                    held(current, ability, [](const UnitAbilityStats& s) -> const UnitAbilityStats& { return s; }))
                    continue;
                // The level comes from the stats entry and not from the loop, as the two can
                // differ once a requested level is clamped to those the card has.
                result.push_back({ability, attributes.level});
            }
        }
        return result;
    }

    void ZelvanCardUnitService::Initialize(std::shared_ptr<UnitCardsRepositoryService> repository)
    {
        auto logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanCardUnitService>();
        m_CardRepository = std::move(repository);
        if (m_CardRepository != nullptr)
            m_CardRepository->Initialize();
        // Clearing first lets Initialize run again without its own earlier entries looking like
        // duplicates.
        m_DefinitionsLookup.clear();
        for (size_t i = 0; i < m_Definitions.size(); ++i)
        {
            const auto& definition = m_Definitions[i];
            if (definition == nullptr)
            {
                logger.Error("Unit definition at index {} is null!", i);
                continue;
            }
            // emplace keeps the first entry and reports false for a taken id, so a clash stops the
            // setup instead of silently choosing one.
            if (!m_DefinitionsLookup.emplace(definition->Id(), definition).second)
                throw std::runtime_error("Two unit definitions with id " + std::to_string(definition->Id()));
        }
    }

    void ZelvanCardUnitService::DeInitialize()
    {
        // m_Definitions is kept, so a later Initialize can rebuild the index from it.
        m_DefinitionsLookup.clear();
        m_CardRepository.reset();
    }

    const UnitCardReference* ZelvanCardUnitService::GetCard(int32_t cardId) const
    {
        return m_CardRepository != nullptr ? m_CardRepository->GetCardReference(cardId) : nullptr;
    }

    const std::vector<UnitCardReference>& ZelvanCardUnitService::GetAllUnitCards() const
    {
        // Static, so the returned reference stays valid when there is no repository.
        static const std::vector<UnitCardReference> none;
        return m_CardRepository != nullptr ? m_CardRepository->GetAllCardReferences() : none;
    }

    std::shared_ptr<ZelvanUnitTemplate> ZelvanCardUnitService::CreateUnitTemplate(int32_t cardId, int32_t level,
                                                                                   int32_t variant) const
    {
        // A service without a repository also gets null here and takes the same logged path as an
        // unknown card.
        const UnitCardReference* reference = GetCard(cardId);
        if (reference == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanCardUnitService>().Error(
                "No valid repositoty card found for unit {}", cardId);
            return nullptr;
        }
        UnitCardReference variantCard;
        // The result is ignored on purpose of the fallback: for a missing variant, variantCard
        // becomes the base reference and the template is still built.
        reference->TryGetVariant(variant, variantCard);

        // Definitions are searched by the base card's id, not the variant's; the variant
        // definition is then taken from the one found.
        const auto found = m_DefinitionsLookup.find(reference->Id());
        if (found == m_DefinitionsLookup.end())
            throw std::out_of_range("No unit definition for card " + std::to_string(reference->Id()));
        std::shared_ptr<const UnitDefinition> chosen = found->second;
        std::shared_ptr<const UnitDefinition> variantDefinition;
        if (found->second->TryGetVariant(variant, variantDefinition))
            chosen = variantDefinition;
        // The cast is unchecked and relies on Clone returning a UnitDefinition. Cloning also turns
        // the shared const definition into one the template may change without affecting other
        // units.
        auto copy = std::static_pointer_cast<UnitDefinition>(chosen->Clone());
        return std::make_shared<ZelvanUnitTemplate>(std::move(copy), std::move(variantCard), level);
    }
} // namespace Scripts::Runtime::Cards::Units
