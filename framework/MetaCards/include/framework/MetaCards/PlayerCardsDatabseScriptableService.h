/*
 * Keeps a map from card id to a shared state record and takes changes of count and level through
 * it. Loading ends in SetupCards, which replaces the map, and OnSave turns the map back into a
 * list. The overloads that take a card object come down to the id-based AddCard and UpgradeCard,
 * which change the record, save it and then call a change hook; Refresh afterwards brings the
 * caller's instance up to date. OnStart has to run before any change: until then the map is empty,
 * and a save would write a collection without the stored cards.
 */
#pragma once

#include "engine/core/InsertionOrderedMap.h"
#include "engine/core/MathCs.h"
#include "engine/reflect/FormatError.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaCards/CardStatsData.h"
#include "framework/MetaCards/IPlayerCardsDatabase.h"
#include "framework/MetaCards/PlayerCards.h"
#include "framework/PersistentComponents/PersistenceScriptableObjectBase.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    // The player's collection of one kind of card, a designer asset registered as a service:
    // one state record per owned card, saved as one record under the concrete database's key
    // at once after every change. Owned instances share their state records with it.
    //
    // I is the owned-instance class (a GameCardInstance<C, A, S>), C the card definition (with
    // per-level A), S the state record. The concrete database supplies the key, the game
    // context and the upgrade rules, and may replace the hooks.
    template <typename I, typename C, typename A, typename S>
    class PlayerCardsDatabseScriptableService
        : public Persistence::PersistenceScriptableObjectBase<std::shared_ptr<PlayerCards<S>>>,
          public virtual IPlayerCardsDatabaseService<I, C, A, S>
    {
    public:
        using Record = PlayerCards<S>;
        using State = std::shared_ptr<Record>;
        using CardType = C;

        ENGINE_DECLARE_BASES(PlayerCardsDatabseScriptableService, IPlayerCardsDatabaseService<I, C, A, S>,
                             Persistence::IPersistentDataObject<State>);

        // Loads the collection. A saved text that cannot be read does not stop the start: the
        // collection starts empty, and the text stays under the key + "_corrupt".
        void OnStart() override
        {
            try
            {
                // Load reports back through OnLoadSuccessful or OnLoadUnSuccessful, and both fill
                // the map. Only a FormatError is handled here; another exception leaves OnStart.
                this->Load();
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PlayerCardsDatabseScriptableService>()
                    .Error("The saved cards under {0} could not be read ({1}); the collection starts empty and the "
                           "text is "
                           "kept under {0}_corrupt",
                           this->Key(), error.what());
                SetupCards(Record{});
            }
        }

        int32_t Priority() const override { return 0; }

        // A load that succeeds but yields a null record counts as an empty collection.
        void OnLoadSuccessful(State loaded) override { SetupCards(loaded ? *loaded : Record{}); }
        void OnLoadUnSuccessful() override { SetupCards(Record{}); }

        State OnSave() override
        {
            // The list shares the state records with the map instead of copying them, so it shows
            // later changes too. It follows the map's insertion order, which keeps the saved order
            // stable.
            auto record = std::make_shared<Record>();
            record->CardStats.reserve(playerCards.Count());
            for (const auto& [id, stats] : playerCards)
                record->CardStats.push_back(stats);
            return record;
        }

        // Indexes the records by card id. A record listing one id twice keeps the first (with
        // a warning) rather than losing the whole collection at the next save.
        void SetupCards(const Record& cards)
        {
            // Filled aside and moved in at the end, so playerCards keeps its old content until the
            // whole list is read. For the ids 4, 7, 4 the result holds the first 4 and the 7.
            Engine::InsertionOrderedMap<int32_t, std::shared_ptr<S>> loaded;
            for (const std::shared_ptr<S>& stats : cards.CardStats)
            {
                // Has to come before the duplicate test, which reads the id through the pointer.
                if (stats == nullptr)
                {
                    Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PlayerCardsDatabseScriptableService>()
                        .Warning("The saved cards under {} hold an empty entry; it is left out", this->Key());
                    continue;
                }
                if (loaded.ContainsKey(stats->Id()))
                {
                    Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PlayerCardsDatabseScriptableService>()
                        .Warning("The saved cards under {} list the card {} twice; the first is kept", this->Key(),
                                 stats->Id());
                    continue;
                }
                loaded.Add(stats->Id(), stats);
            }
            playerCards = std::move(loaded);
        }

        // Saves the whole collection; the argument only names the changed card.
        virtual void SaveCard(const S& stats)
        {
            (void)stats;
            this->Save();
        }

        // --- counts ---

        void AddCard(int32_t cardId, int32_t count) override
        {
            // The count the change hook gets as its old value; it stays 0 for a card that had no
            // record. With 3 copies stored and 2 added, the hook gets 3 and 5; for a new card with
            // 2 added, 0 and 2.
            int32_t from = 0;
            std::shared_ptr<S>* stored = playerCards.TryGet(cardId);
            if (stored != nullptr)
            {
                from = (*stored)->Count();
                (*stored)->SetCount(Engine::MathCs::WrappingAdd(from, count));
            }
            else
            {
                // Add gives back the slot inside the map, so both branches go on with a pointer to
                // the stored record. A new card starts at level 1.
                stored = &playerCards.Add(cardId, ConstructDefault(cardId, count, 1));
            }
            // An own reference to the record: SaveCard and the hook are virtual, and the record
            // stays alive here even if an override changes the map.
            const std::shared_ptr<S> stats = *stored;
            SaveCard(*stats);
            OnCardCountChange(cardId, from, stats->Count());
        }

        void RemoveCard(int32_t cardId, int32_t count) override
        {
            // Removing is adding the negated count, so the save and the hook run as for AddCard.
            // The record stays in the map even at count 0; the card still counts as owned and
            // keeps its level.
            AddCard(cardId, Engine::MathCs::WrappingNegate(count));
        }

        I& AddCard(I& card, int32_t count) override
        {
            // Picks the id overload, which also creates a missing record; Refresh relies on that,
            // because it looks the record up by id.
            AddCard(card.Id(), count);
            Refresh(card);
            return card;
        }

        std::shared_ptr<I> AddCard(const std::shared_ptr<C>& card, int32_t count) override
        {
            if (card == nullptr)
                return nullptr;
            AddCard(card->Id(), count);
            // The record exists by now, so the new instance shares the stored one and not a
            // default.
            return GetConcreteCard(card);
        }

        IConcreteCard& AddCard(IConcreteCard& card, int32_t count) override
        {
            AddCard(card.Id(), count);
            if (I* instance = dynamic_cast<I*>(&card))
                Refresh(*instance);
            return card;
        }

        // --- levels ---

        bool UpgradeCard(int32_t cardId, const IGameCardUpgrade& upgradeDetails) override
        {
            // The level limit is the one condition tested; the needed copies and the cost in the
            // details are not read. With a maximum of 5, a card at level 4 goes to 5 and gives
            // true, while one at level 5 gives false without a save.
            std::shared_ptr<S>* stored = playerCards.TryGet(cardId);
            const bool isNew = stored == nullptr;
            if (!isNew)
            {
                if ((*stored)->Level() >= upgradeDetails.MaxLevel())
                    return false;
                (*stored)->SetLevel((*stored)->Level() + 1);
            }
            else
            {
                // Creates the record at level 1 with one copy and reports the count going from 0
                // to 1. The lookup is repeated because the earlier one found nothing.
                AddCard(cardId, 1);
                stored = playerCards.TryGet(cardId);
            }
            const std::shared_ptr<S> stats = *stored;
            SaveCard(*stats);
            if (isNew)
                return false;
            // The hook gets the number of levels gained, not the level reached.
            OnCardLevelChange(cardId, 1);
            return true;
        }

        I& UpgradeCard(I& card) override
        {
            // At the maximum level nothing has changed, so the instance is not set up again.
            if (UpgradeOwned(card))
                Refresh(card);
            return card;
        }

        IConcreteCard& UpgradeCard(IConcreteCard& card) override
        {
            if (UpgradeOwned(card))
                if (I* instance = dynamic_cast<I*>(&card))
                    Refresh(*instance);
            return card;
        }

        // --- queries ---

        bool IsInDatabase(int32_t cardId) const override { return playerCards.ContainsKey(cardId); }

        std::shared_ptr<S> GetCardCurrentStats(int32_t cardId) override
        {
            if (const std::shared_ptr<S>* stored = playerCards.TryGet(cardId))
                return *stored;
            // The default is not put into the map: changing it saves nothing, and IsInDatabase
            // stays false for the card.
            return ConstructDefault(cardId, 1, 1);
        }

        std::shared_ptr<S> ConstructDefault(int32_t cardId, int32_t count, int32_t level) override
        {
            return CardStatsData{cardId, count, level}.template ToData<S>();
        }

        std::shared_ptr<I> GetConcreteCard(const std::shared_ptr<C>& card) override
        {
            if (card == nullptr)
                return nullptr;
            std::shared_ptr<I> instance = InstantiateConcreteCard();
            std::shared_ptr<S> stats = GetCardCurrentStats(card->Id());
            // Read before the call below, since the order in which arguments are evaluated is not
            // fixed and stats may already be moved from when the level is needed.
            const int32_t level = stats->Level();
            instance->Setup(card, std::move(stats),
                            this->UpgradeCalculations().GetNextLevelUpgradeDetails(*card, level));
            return instance;
        }

        std::vector<std::shared_ptr<I>> GetOwnedCards(const std::vector<std::shared_ptr<C>>& allCards) override
        {
            std::vector<std::shared_ptr<I>> owned;
            // The ownership test comes first because GetConcreteCard would also build an instance
            // for a card without a record, with count 1 and level 1. A card listed twice comes out
            // twice, as two instances sharing one record.
            for (const std::shared_ptr<C>& card : allCards)
                if (card != nullptr && IsInDatabase(card->Id()))
                    owned.push_back(GetConcreteCard(card));
            return owned;
        }

        std::vector<std::shared_ptr<UnOwnedCard>> GetUnOwnedCards(
            const std::vector<std::shared_ptr<C>>& allCards) override
        {
            std::vector<std::shared_ptr<UnOwnedCard>> unowned;
            for (const std::shared_ptr<C>& card : allCards)
            {
                if (card == nullptr || IsInDatabase(card->Id()))
                    continue;
                auto item = std::make_shared<UnOwnedCard>();
                item->Card = card;
                // The list takes what the hook returns, so an override may change the item or put
                // another in its place.
                unowned.push_back(AddUnownedCardDetails(std::move(item)));
            }
            return unowned;
        }

    protected:
        PlayerCardsDatabseScriptableService() = default;
        // Copies the persistence base only. The map of the new object starts empty, so two
        // databases do not share state records through copying.
        PlayerCardsDatabseScriptableService(const PlayerCardsDatabseScriptableService& other)
            : Persistence::PersistenceScriptableObjectBase<State>(other)
        {
        }

        virtual std::shared_ptr<I> InstantiateConcreteCard() { return std::make_shared<I>(); }
        // What a card the player lacks shows; here it is unlocked.
        virtual std::shared_ptr<UnOwnedCard> AddUnownedCardDetails(std::shared_ptr<UnOwnedCard> card)
        {
            card->Unlocked = true;
            return card;
        }

        // Runs after the save, so an override sees the new count already stored. It is called even
        // when from and to are equal, as after adding 0 copies.
        virtual void OnCardCountChange(int32_t cardId, int32_t from, int32_t to)
        {
            (void)cardId;
            (void)from;
            (void)to;
        }
        virtual void OnCardLevelChange(int32_t cardId, int32_t levelCnange)
        {
            (void)cardId;
            (void)levelCnange;
        }

        // Sets the instance up again with its record and the details of its record's level.
        void Refresh(I& card)
        {
            // The card must have a record here; the callers have just added or upgraded it. Taking
            // the stored record also replaces an unstored default the instance may have held.
            const std::shared_ptr<S> stats = playerCards.At(card.Id());
            const int32_t level = stats->Level();
            card.Setup(card.Card(), stats, this->UpgradeCalculations().GetNextLevelUpgradeDetails(card, level));
        }

        // Holds no null records, and each key equals the id its record had when it was put in.
        // Insertion order decides the order of the saved list.
        Engine::InsertionOrderedMap<int32_t, std::shared_ptr<S>> playerCards;

    private:
        // Shared by both card overloads of UpgradeCard. Without the check for a record, the id
        // overload would grant an unknown card instead of reporting it.
        bool UpgradeOwned(IConcreteCard& card)
        {
            const std::shared_ptr<S>* stored = playerCards.TryGet(card.Id());
            if (stored == nullptr)
                throw std::out_of_range("The card " + std::to_string(card.Id()) + " is not in the database " +
                                        this->Key());
            // The level comes from the stored record, not from the passed card, whose own state
            // may be out of date.
            const auto details = this->UpgradeCalculations().GetNextLevelUpgradeDetails(card, (*stored)->Level());
            return UpgradeCard(card.Id(), *details);
        }
    };
} // namespace Korvel::Framework::MetaCards
