/*
 * Keeps the player's unit cards: migrates old records, builds displayable cards from a base card
 * plus its stored stats, splits cards into owned and unowned, and raises variants. Ownership is
 * decided by whether the card's id is in the database. Count, level and variant changes end in one
 * message on the unit card channel, sent by a shared helper. The unlock rank of unowned cards
 * comes from the unlocking table and is compared with the highest arena reached.
 */
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"

#include "framework/Core/Messages.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/UnitCards/CardUnlocking.h"
#include "game/UnitCards/UnitCardMigration.h"

#include <stdexcept>

namespace Scripts::Runtime::Cards::Units
{
    using Scripts::Cards::UnitCard;
    using Scripts::Cards::UnitCardReference;
    using Scripts::Cards::UnOwnedZelvanCard;
    using Scripts::Cards::UnOwnedZelvanUnitCard;

    namespace
    {
        // Sends one change message. Count and level are passed as differences, while newVariant is
        // the variant number now reached. A caller passes 0 for whatever its change does not
        // concern.
        void Publish(int32_t cardId, int32_t countChange, bool isNew, int32_t levelChange, int32_t newVariant)
        {
            Korvel::Framework::Core::Messages::Publish(
                Events::ChannelId::Cards::UNIT_CARD_CHANGED,
                Scripts::Events::CardChangeArgs{cardId, countChange, isNew, levelChange, newVariant});
        }
    } // namespace

    // Builds a new record from the old one and leaves saving to the caller. Both the repository
    // and the upgrade table must be present, since rarity comes from the first and level from the
    // second; otherwise it throws before converting anything.
    UnitCardsPlayerDatabaseService::State UnitCardsPlayerDatabaseService::MigrateData(
        const Korvel::Framework::MetaCards::MigrationCardData& data)
    {
        auto record = std::make_shared<Korvel::Framework::MetaCards::PlayerCards<UnitDynamicStats>>();
        const UnitCardsRepositoryService* repository = UnitsRepository.Get();
        const Korvel::Framework::MetaCards::CardsUgradeDetails* upgrades = upgradeCalculations.Get();
        if (repository == nullptr || upgrades == nullptr)
            throw std::logic_error("The unit card database needs its repository and upgrade table to migrate.");
        // The repository is initialized before the conversion, which looks up each old card in it
        // and drops those it does not find.
        const_cast<UnitCardsRepositoryService*>(repository)->Initialize();
        for (const UnitDynamicStats& stats : MigrateUnitCards(data.CardStats, *repository, *upgrades))
            record->CardStats.push_back(std::make_shared<UnitDynamicStats>(stats));
        return record;
    }

    // Combines a base card with the player's stats and the details of the next upgrade. A null
    // card gives null. The stored variant may replace the card that is shown, but not the id under
    // which the stats are kept.
    std::shared_ptr<ZelvanUnitCard> UnitCardsPlayerDatabaseService::GetConcreteCard(
        const std::shared_ptr<UnitCard>& card)
    {
        if (card == nullptr)
            return nullptr;
        auto instance = std::make_shared<ZelvanUnitCard>();
        // Stats are looked up by the base card's id, so count and level carry over when the
        // variant changes.
        std::shared_ptr<UnitDynamicStats> stats = GetCardCurrentStats(card->Id());
        auto details = UpgradeCalculations().GetNextLevelUpgradeDetails(*card, stats->level);
        std::shared_ptr<UnitCard> shown = card;
        std::optional<UnitCardReference> variant;
        // Variant 0 is the card itself; an out-of-range variant keeps the base card.
        if (stats->CardVariant >= 1 && card->TryGetVariant(stats->CardVariant, variant, false) && variant.has_value())
            if (auto variantCard = variant->Asset())
                shown = std::move(variantCard);
        // The stats pointer is moved away here, so the upgrade details and the variant have to be
        // read from it beforehand.
        instance->Setup(std::move(shown), std::move(stats), std::move(details));
        return instance;
    }

    // Keeps the order of the references and skips cards the player lacks. An owned reference
    // without an asset adds a null entry, because GetConcreteCard passes null through.
    std::vector<std::shared_ptr<ZelvanUnitCard>> UnitCardsPlayerDatabaseService::GetOwnedCards(
        const std::vector<UnitCardReference>& references)
    {
        std::vector<std::shared_ptr<ZelvanUnitCard>> owned;
        for (const UnitCardReference& reference : references)
            if (IsInDatabase(reference.Id()))
                owned.push_back(GetConcreteCard(reference.Asset()));
        return owned;
    }

    std::vector<UnitCardReference> UnitCardsPlayerDatabaseService::FilterOwnedCards(
        const std::vector<UnitCardReference>& references)
    {
        std::vector<UnitCardReference> owned;
        for (const UnitCardReference& reference : references)
            if (IsInDatabase(reference.Id()))
                owned.push_back(reference);
        return owned;
    }

    // Moves an owned card up by exactly one variant. It returns false, with nothing changed or
    // published, when the card is not owned, the repository does not know it, or no next variant
    // exists.
    bool UnitCardsPlayerDatabaseService::IncreaseCardVariant(int32_t cardId)
    {
        std::shared_ptr<UnitDynamicStats>* stored = playerCards.TryGet(cardId);
        if (stored == nullptr)
            return false;
        const UnitCardsRepositoryService* repository = UnitsRepository.Get();
        const UnitCardReference* reference = repository != nullptr ? repository->GetCardReference(cardId) : nullptr;
        UnitCardReference next;
        // The next variant is tested before the stored number is raised, so a card on its last
        // variant stays there.
        if (reference == nullptr || !reference->TryGetVariant((*stored)->CardVariant + 1, next))
            return false;
        // A shared pointer of its own keeps the stats alive through the save and the message,
        // whatever happens to the slot that stored points at.
        const std::shared_ptr<UnitDynamicStats> stats = *stored;
        ++stats->CardVariant;
        SaveCard(*stats);
        Publish(cardId, 0, false, 0, stats->CardVariant);
        return true;
    }

    std::vector<std::shared_ptr<UnOwnedZelvanCard>> UnitCardsPlayerDatabaseService::GetUnOwnedCards(
        const std::vector<std::shared_ptr<UnitCard>>& allCards, int32_t arenaRank)
    {
        return UnOwnedAtRank(allCards, arenaRank);
    }

    std::vector<std::shared_ptr<UnOwnedZelvanUnitCard>> UnitCardsPlayerDatabaseService::GetUnOwnedCards(
        const std::vector<UnitCardReference>& references)
    {
        std::vector<std::shared_ptr<UnOwnedZelvanUnitCard>> unowned;
        const Scripts::Cards::CardUnlocking* unlocking = m_Services.Unlocking();
        for (const UnitCardReference& reference : references)
        {
            const int32_t id = reference.Id();
            if (IsInDatabase(id))
                continue;
            auto item = std::make_shared<UnOwnedZelvanUnitCard>();
            item->CardReference = reference;
            // Without an unlocking table the rank falls back to NeverUnlocked. With rank 5, a
            // player whose highest arena is 4 sees the card locked, and at 5 it is unlocked.
            item->UnlockRank =
                unlocking != nullptr ? unlocking->GetUnlockUnitRank(id) : Scripts::Cards::CardUnlocking::NeverUnlocked;
            item->Unlocked = m_Services.MaxArenaReached() >= item->UnlockRank;
            unowned.push_back(std::move(item));
        }
        return unowned;
    }

    std::shared_ptr<Korvel::Framework::MetaCards::UnOwnedCard> UnitCardsPlayerDatabaseService::AddUnownedCardDetails(
        std::shared_ptr<Korvel::Framework::MetaCards::UnOwnedCard> card)
    {
        // Passes the unit lookup explicitly, because unit and spell ids are separate and the same
        // number can have a different rank in each.
        return m_Services.Describe(*card, [](const Scripts::Cards::CardUnlocking& unlocking, int32_t id)
                                   { return unlocking.GetUnlockUnitRank(id); });
    }

    void UnitCardsPlayerDatabaseService::OnCardCountChange(int32_t cardId, int32_t from, int32_t to)
    {
        // A card counts as new when its count rises from 0: 0 to 3 publishes +3 and new, 3 to 1
        // publishes -2 and not new.
        Publish(cardId, to - from, from == 0, 0, 0);
    }

    void UnitCardsPlayerDatabaseService::OnCardLevelChange(int32_t cardId, int32_t levelChange)
    {
        Publish(cardId, 0, false, levelChange, 0);
    }

} // namespace Scripts::Runtime::Cards::Units
