#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "framework/MetaCards/IGameCard.h"
#include "framework/MetaCards/IGameCardUpgrade.h"
#include "framework/MetaCards/UnOwnedCard.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    // The player's collection of one kind of card. I is the owned-instance class, C the card
    // definition, A its level attributes, S the state record.
    template <typename I, typename C, typename A, typename S> class IPlayerCardsDatabase
    {
    public:
        virtual ~IPlayerCardsDatabase() = default;

        // Copies: any sign, nothing clamps the count.
        virtual void AddCard(int32_t cardId, int32_t count) = 0;
        virtual void RemoveCard(int32_t cardId, int32_t count) = 0;
        // The same, then the instance is set up again; returns it.
        virtual I& AddCard(I& card, int32_t count) = 0;
        // The same, then a new instance of the card (null, and no change, for a null card).
        virtual std::shared_ptr<I> AddCard(const std::shared_ptr<C>& card, int32_t count) = 0;
        virtual IConcreteCard& AddCard(IConcreteCard& card, int32_t count) = 0;

        // One level up unless the card is at the details' maximum; a card not owned yet is
        // granted at level 1 instead (false).
        virtual bool UpgradeCard(int32_t cardId, const IGameCardUpgrade& upgradeDetails) = 0;
        // The same with the card's own next-level details; the card must be owned
        // (std::out_of_range otherwise).
        virtual I& UpgradeCard(I& card) = 0;
        virtual IConcreteCard& UpgradeCard(IConcreteCard& card) = 0;

        virtual bool IsInDatabase(int32_t cardId) const = 0;
        // The stored record, or a new one with count 1 and level 1 that is not stored.
        virtual std::shared_ptr<S> GetCardCurrentStats(int32_t cardId) = 0;
        virtual std::shared_ptr<S> ConstructDefault(int32_t cardId, int32_t count, int32_t level) = 0;
        // Null for a null card.
        virtual std::shared_ptr<I> GetConcreteCard(const std::shared_ptr<C>& card) = 0;
        // The cards of the list that are owned (and those that are not), in the list's order.
        virtual std::vector<std::shared_ptr<I>> GetOwnedCards(const std::vector<std::shared_ptr<C>>& allCards) = 0;
        virtual std::vector<std::shared_ptr<UnOwnedCard>> GetUnOwnedCards(
            const std::vector<std::shared_ptr<C>>& allCards) = 0;

        virtual IGameCardCalculations& UpgradeCalculations() = 0;
    };

    // The database as a service that loads itself when the services start. The start hook
    // carries a priority so a concrete database can start before others (the base says 0).
    template <typename I, typename C, typename A, typename S>
    class IPlayerCardsDatabaseService : public virtual IPlayerCardsDatabase<I, C, A, S>,
                                        public Core::IService,
                                        public Core::Interfaces::IPrioritizedStarteable
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerCardsDatabaseService, IPlayerCardsDatabase<I, C, A, S>, Core::IService,
                             Core::Interfaces::IPrioritizedStarteable);
    };
} // namespace Korvel::Framework::MetaCards
