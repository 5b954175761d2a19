/*
 * Implements the player's spell card database and also the repository's GetCards(). Migration
 * resolves each old card's rarity through the repository and lets the shared MigrateCardStats work
 * out the new records from the upgrade table. Count and level changes both end in Publish, which
 * sends them on the SPELL_CARD_CHANGED channel, so listeners get one message type for both and
 * tell them apart by which change is not zero.
 */
#include "game/SpellCards/SpellCardsPlayerDatabaseService.h"

#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/UnitCards/CardUnlocking.h"
#include "game/UnitCards/UnitCardMigration.h"

#include <optional>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Spells
{
    using Scripts::Cards::UnOwnedZelvanCard;
    using Scripts::Cards::Spells::SpellCard;
    using Scripts::Runtime::Cards::Units::UnitDynamicStats;

    namespace
    {
        // The last argument is 0 for every spell card message.
        void Publish(int32_t cardId, int32_t countChange, bool isNew, int32_t levelChange)
        {
            Korvel::Framework::Core::Messages::Publish(
                Events::ChannelId::Cards::SPELL_CARD_CHANGED,
                Scripts::Events::CardChangeArgs{cardId, countChange, isNew, levelChange, 0});
        }
    } // namespace

    std::vector<std::shared_ptr<SpellCard>> SpellCardsRepositoryScriptableService::GetCards()
    {
        std::vector<std::shared_ptr<SpellCard>> cards;
        for (const auto& link : CardRepository)
        {
            // A broken link must not reach the callers, which dereference the cards without a null
            // check, as the id search in MigrateData does. The log names the link's key so that
            // the entry can be found in the asset.
            if (link.Shared() == nullptr)
            {
                LoggingConfiguration::GetLogger<SpellCardsRepositoryScriptableService>().Error(
                    "The spell card repository names a card that cannot be loaded: '{}'; it is left out", link.Key());
                continue;
            }
            cards.push_back(link.Shared());
        }
        return cards;
    }

    SpellCardsPlayerDatabaseService::State SpellCardsPlayerDatabaseService::MigrateData(
        const Korvel::Framework::MetaCards::MigrationCardData& data)
    {
        // Both assets are checked before any record is built, so a missing one stops the migration
        // with an exception and does not yield an empty or partial result.
        SpellCardsRepositoryScriptableService* repository = SpellRepository.Get();
        const Korvel::Framework::MetaCards::CardsUgradeDetails* upgrades = upgradeCalculations.Get();
        if (repository == nullptr || upgrades == nullptr)
            throw std::logic_error("The spell card database needs its repository and upgrade table to migrate.");
        // Fills the repository here, so that the id search below does not depend on its Initialize
        // having run already.
        repository->Init();
        auto record = std::make_shared<Korvel::Framework::MetaCards::PlayerCards<UnitDynamicStats>>();
        const auto migrated = Scripts::Runtime::Cards::Units::MigrateCardStats(
            data.CardStats,
            [&](int32_t id) -> std::optional<int32_t>
            {
                // The first card with the id answers. A known card without a rarity counts as
                // rarity 0, while an id the repository lacks gives nullopt, so the migration can
                // tell the two cases apart.
                for (const auto& card : repository->GetAllCards())
                    if (card->Id() == id)
                        return card->Rarity() != nullptr ? card->Rarity()->Value : 0;
                return std::nullopt;
            },
            *upgrades, "spell");
        // The record holds shared pointers, so each migrated value is copied into an object of its
        // own.
        for (const UnitDynamicStats& stats : migrated)
            record->CardStats.push_back(std::make_shared<UnitDynamicStats>(stats));
        return record;
    }

    std::vector<std::shared_ptr<UnOwnedZelvanCard>> SpellCardsPlayerDatabaseService::GetUnOwnedCards(
        const std::vector<std::shared_ptr<SpellCard>>& allCards, int32_t arenaRank)
    {
        return UnOwnedAtRank(allCards, arenaRank);
    }

    std::shared_ptr<Korvel::Framework::MetaCards::UnOwnedCard> SpellCardsPlayerDatabaseService::AddUnownedCardDetails(
        std::shared_ptr<Korvel::Framework::MetaCards::UnOwnedCard> card)
    {
        // The lambda is the part particular to spells: it reads the spell rank from the unlock
        // table.
        return m_Services.Describe(*card, [](const Scripts::Cards::CardUnlocking& unlocking, int32_t id)
                                   { return unlocking.GetUnlockSpellRank(id); });
    }

    void SpellCardsPlayerDatabaseService::OnCardCountChange(int32_t cardId, int32_t from, int32_t to)
    {
        // A card counts as new when it had no copies before: going from 0 to 3 sends a change of 3
        // marked new, going from 3 to 5 a change of 2 that is not. The level change is 0.
        Publish(cardId, to - from, from == 0, 0);
    }

    void SpellCardsPlayerDatabaseService::OnCardLevelChange(int32_t cardId, int32_t levelChange)
    {
        // Sends a count change of 0 and never marks the card as new, so a level change cannot be
        // taken for a gain of copies.
        Publish(cardId, 0, false, levelChange);
    }
} // namespace Scripts::Runtime::Spells
