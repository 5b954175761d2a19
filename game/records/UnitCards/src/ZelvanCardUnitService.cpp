/*
 * Serves as the front door to unit cards, joining the card repository, the player's card database
 * and the unit definitions. Initialize must run first, as it stores the three services and builds
 * the lookup from id to definition. Questions about ownership, counts and upgrades are passed to
 * the database, while card lookups go to the repository. Unit templates draw on both the
 * repository and the definitions. The helpers at the top compare abilities and list those a card
 * gains at later levels.
 */
#include "game/UnitCards/ZelvanCardUnitService.h"

#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/UnitCards/CardUnlocking.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Units/UnitCardAbility.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Cards::Units
{
    using Scripts::Cards::UnitCardReference;
    using Scripts::Runtime::Units::UnitAbilityStats;

    // Returns null when the reference has no asset. The result is a bare pointer that gives the
    // caller no share in the card.
    const Scripts::Runtime::Units::UnitStats* UnitCardsRepositoryService::GetAttributes(
        const UnitCardReference& reference, int32_t level)
    {
        const auto card = reference.Asset();
        return card != nullptr ? &card->GetLevelAttributes(level) : nullptr;
    }

    // Compares numbers with a tolerance, since they are floats: chances of 30 and 30.0005 are the
    // same, values of 0.25 and 0.26 are not. The ability id must match as well.
    bool SameAbility(const UnitAbilityStats& a, const UnitAbilityStats& b)
    {
        return Scripts::Runtime::Units::AbilityId(a) == Scripts::Runtime::Units::AbilityId(b) &&
               std::fabs(a.Chance - b.Chance) < 0.001f && std::fabs(a.Value - b.Value) < 0.001f &&
               std::fabs(a.Power - b.Power) < 0.001f;
    }

    // Lists abilities the card does not have at its current level, with the level that first
    // brings them. If Poison with chance 30 appears at levels 2 and 3, a level 1 card gets one
    // entry, for level 2; Poison with chance 40 at level 3 is a separate entry. No levels, or no
    // level left to gain, gives an empty list.
    std::vector<LockedAbility> GetFutureAbilities(const Scripts::Cards::UnitCard& card, int32_t currentLevel,
                                                  int32_t maxLevel)
    {
        std::vector<LockedAbility> result;
        if (card.Levels() == 0 || maxLevel - currentLevel < 1)
            return result;
        const auto& current = card.GetLevelAttributes(currentLevel).Abilities;
        // The project argument fetches the ability from a list element, so the same test serves
        // the plain abilities and the LockedAbility entries.
        const auto held = [](const auto& list, const UnitAbilityStats& ability, auto project) {
            return std::any_of(list.begin(), list.end(),
                               [&](const auto& e) { return SameAbility(project(e), ability); });
        };
        // The first pass covers the current level and adds nothing, since its abilities are found
        // in current.
        for (int32_t level = currentLevel; level <= maxLevel; ++level)
        {
            const auto& attributes = card.GetLevelAttributes(level);
            for (const UnitAbilityStats& ability : attributes.Abilities)
            {
                if (held(result, ability,
                         [](const LockedAbility& l) -> const UnitAbilityStats& { return l.AbilityStats; }) ||
                    held(current, ability, [](const UnitAbilityStats& s) -> const UnitAbilityStats& { return s; }))
                    continue;
                // Stores the level written in the attributes record, not the loop counter.
                result.push_back({ability, attributes.level});
            }
        }
        return result;
    }

    void ZelvanCardUnitService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        // A service of another concrete type casts to null and is not rejected here. It shows
        // later: Database() throws, while the card lookups answer with null or an empty list.
        auto* database = dynamic_cast<UnitCardsPlayerDatabaseService*>(locator.Get<IUnitCardsPlayerDatabase>());
        auto* repository = dynamic_cast<UnitCardsRepositoryService*>(locator.Get<UnitCardsRepositoryBase>());
        // The container owns the repository; this only refers to it.
        Initialize(std::shared_ptr<UnitCardsRepositoryService>(std::shared_ptr<void>(), repository), database,
                   locator.Get<Configuration::IZelvanConfiguration>());
    }

    // Can be called again, because the lookup is emptied and rebuilt from m_Definitions. Null
    // definitions are logged and skipped.
    void ZelvanCardUnitService::Initialize(std::shared_ptr<UnitCardsRepositoryService> repository,
                                           UnitCardsPlayerDatabaseService* database,
                                           Configuration::IZelvanConfiguration* configuration)
    {
        auto logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanCardUnitService>();
        m_CardRepository = std::move(repository);
        m_PlayerCardsDatabase = database;
        m_ZelvanConfiguration = configuration;
        if (m_CardRepository != nullptr)
            m_CardRepository->Initialize();
        m_DefinitionsLookup.clear();
        for (size_t i = 0; i < m_Definitions.size(); ++i)
        {
            const auto& definition = m_Definitions[i];
            if (definition == nullptr)
            {
                logger.Error("Unit definition at index {} is null!", i);
                continue;
            }
            // emplace does not replace an existing entry, so a false result means the id is taken.
            // Throwing stops one definition from silently hiding another.
            if (!m_DefinitionsLookup.emplace(definition->Id(), definition).second)
                throw std::runtime_error("Two unit definitions with id " + std::to_string(definition->Id()));
        }
    }

    // Drops the lookup and the services but leaves m_Definitions, from which Initialize can fill
    // the lookup again.
    void ZelvanCardUnitService::DeInitialize()
    {
        m_DefinitionsLookup.clear();
        m_CardRepository.reset();
        m_PlayerCardsDatabase = nullptr;
        m_ZelvanConfiguration = nullptr;
    }

    // Single access point to the database pointer, so that calls before Initialize or after
    // DeInitialize throw a clear error instead of using null.
    UnitCardsPlayerDatabaseService& ZelvanCardUnitService::Database() const
    {
        if (m_PlayerCardsDatabase == nullptr)
            throw std::logic_error("The unit card service has no unit card database.");
        return *m_PlayerCardsDatabase;
    }

    const UnitCardReference* ZelvanCardUnitService::GetCard(int32_t cardId) const
    {
        return m_CardRepository != nullptr ? m_CardRepository->GetCardReference(cardId) : nullptr;
    }

    const std::vector<UnitCardReference>& ZelvanCardUnitService::GetAllUnitCards() const
    {
        // The function returns a reference, so the empty answer needs an object that outlives the
        // call.
        static const std::vector<UnitCardReference> none;
        return m_CardRepository != nullptr ? m_CardRepository->GetAllCardReferences() : none;
    }

    bool ZelvanCardUnitService::PromoteUnit(const UnitCard& unit)
    {
        return Database().IncreaseCardVariant(unit.Id());
    }

    // Level and variant come from the player's stored stats. An id missing from the repository
    // throws in GetZelvanCard, whereas CreateUnitTemplate logs it and returns null.
    std::shared_ptr<ZelvanCardUnitService::IUnitTemplate> ZelvanCardUnitService::GetPlayerUnitTemplate(int32_t cardId)
    {
        const std::shared_ptr<ZelvanUnitCard> card = GetZelvanCard(cardId);
        return CreateUnitTemplate(cardId, card->CurrentStats()->level, card->CurrentStats()->CardVariant);
    }

    std::shared_ptr<ZelvanCardUnitService::IUnitTemplate> ZelvanCardUnitService::CreateUnitTemplate(int32_t cardId,
                                                                                                    int32_t level,
                                                                                                    int32_t variant)
    {
        return CreateCardUnitTemplate(cardId, level, variant);
    }

    // Resolves the variant twice, once for the card and once for the definition, and pairs the
    // results at the given level. An unknown card is logged and gives null, but a known card
    // without a definition throws.
    std::shared_ptr<ZelvanUnitTemplate> ZelvanCardUnitService::CreateCardUnitTemplate(int32_t cardId, int32_t level,
                                                                                      int32_t variant) const
    {
        const UnitCardReference* reference = GetCard(cardId);
        if (reference == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanCardUnitService>().Error(
                "No valid repositoty card found for unit {}", cardId);
            return nullptr;
        }
        UnitCardReference variantCard;
        reference->TryGetVariant(variant, variantCard);

        const auto found = m_DefinitionsLookup.find(reference->Id());
        if (found == m_DefinitionsLookup.end())
            throw std::out_of_range("No unit definition for card " + std::to_string(reference->Id()));
        std::shared_ptr<const UnitDefinition> chosen = found->second;
        std::shared_ptr<const UnitDefinition> variantDefinition;
        // If the definition lacks the variant, the base stays chosen: with two variants, asking
        // for 3 uses the base definition. The output is kept apart in variantDefinition, because
        // TryGetVariant writes to it even when it fails.
        if (found->second->TryGetVariant(variant, variantDefinition))
            chosen = variantDefinition;
        // The template receives a clone, so that changes made through it do not reach the
        // definition shared in the lookup.
        auto copy = std::static_pointer_cast<UnitDefinition>(chosen->Clone());
        return std::make_shared<ZelvanUnitTemplate>(std::move(copy), std::move(variantCard), level);
    }

    std::shared_ptr<ZelvanUnitCard> ZelvanCardUnitService::GetZelvanCard(const std::shared_ptr<UnitCard>& unitCard)
    {
        return Database().GetConcreteCard(unitCard);
    }

    // Resolves the id in the repository and throws if it is unknown, so the caller is not handed a
    // null for a wrong id.
    std::shared_ptr<ZelvanUnitCard> ZelvanCardUnitService::GetZelvanCard(int32_t unitCardId)
    {
        const UnitCardReference* reference = GetCard(unitCardId);
        if (reference == nullptr)
            throw std::out_of_range("Unit card with ID " + std::to_string(unitCardId) + " not found in the repository");
        return GetZelvanCard(reference->Asset());
    }

    Korvel::Framework::MetaCards::IConcreteCard& ZelvanCardUnitService::AddZelvanCard(
        Korvel::Framework::MetaCards::IConcreteCard& card, int32_t count)
    {
        return Database().AddCard(card, count);
    }

    ZelvanUnitCard& ZelvanCardUnitService::AddZelvanCard(ZelvanUnitCard& card, int32_t count)
    {
        return Database().AddCard(card, count);
    }

    void ZelvanCardUnitService::AddZelvanCard(int32_t card, int32_t count)
    {
        Database().AddCard(card, count);
    }

    Korvel::Framework::MetaCards::IConcreteCard& ZelvanCardUnitService::UpgradeZelvanCard(
        Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        return Database().UpgradeCard(card);
    }

    ZelvanUnitCard& ZelvanCardUnitService::UpgradeZelvanCard(ZelvanUnitCard& card)
    {
        return Database().UpgradeCard(card);
    }

    std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> ZelvanCardUnitService::GetUnOwnedCards()
    {
        return Database().GetUnOwnedCards(GetAllUnitCards());
    }

    // Returns unowned cards whose unlock rank has been reached, followed by the owned ones. The
    // two groups cannot overlap, as both are split by presence in the database.
    std::vector<UnitCardReference> ZelvanCardUnitService::GetUnlockedCards()
    {
        std::vector<UnitCardReference> unlocked;
        for (const auto& card : GetUnOwnedCards())
            if (card->Unlocked && card->CardReference)
                unlocked.push_back(*card->CardReference);
        for (const UnitCardReference& owned : Database().FilterOwnedCards(GetAllUnitCards()))
            unlocked.push_back(owned);
        return unlocked;
    }

    // Uses the given rank instead of the player's highest arena. Owned cards are added whatever
    // their unlock rank, and without an unlocking table they are the whole result.
    std::vector<UnitCardReference> ZelvanCardUnitService::GetUnlockedCards(int32_t arenaRank)
    {
        const Scripts::Cards::CardUnlocking* unlocking =
            m_ZelvanConfiguration != nullptr ? m_ZelvanConfiguration->CardUnlocks() : nullptr;
        std::vector<UnitCardReference> unlocked;
        if (unlocking != nullptr)
            for (const UnitCardReference& reference : GetAllUnitCards())
                if (unlocking->GetUnlockUnitRank(reference.Id()) <= arenaRank)
                    unlocked.push_back(reference);
        for (const UnitCardReference& owned : Database().FilterOwnedCards(GetAllUnitCards()))
            unlocked.push_back(owned);
        return unlocked;
    }

    std::shared_ptr<Korvel::Framework::MetaCards::IGameCardDynamicStats> ZelvanCardUnitService::GetCardCurrentState(
        int32_t cardId)
    {
        return Database().GetCardCurrentStats(cardId);
    }
} // namespace Scripts::Runtime::Cards::Units
