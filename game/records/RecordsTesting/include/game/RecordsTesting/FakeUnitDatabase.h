/*
 * Stands in for the player's card database with a set of owned ids and a text log. Adding by id
 * updates both, and adding by card goes through that same method before it looks up an instance.
 * Instances and upgrade rules come only from what the test put in. The operations with no fake
 * behaviour throw, so a call to one of them shows up at once.
 */
#pragma once

#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // The owned unit card ids; copies added and variants raised are written down in order. A test
    // that asks for owned instances or the upgrade rules hands them in.
    class FakeUnitDatabase final : public Scripts::Runtime::Cards::Units::IUnitCardsPlayerDatabase
    {
        using UnitCard = Scripts::Cards::UnitCard;
        using UnitCardReference = Scripts::Cards::UnitCardReference;
        using ZelvanUnitCard = Scripts::Runtime::Cards::Units::ZelvanUnitCard;
        using UnitDynamicStats = Scripts::Runtime::Cards::Units::UnitDynamicStats;
        using IConcreteCard = Korvel::Framework::MetaCards::IConcreteCard;

    public:
        ENGINE_DECLARE_BASES(FakeUnitDatabase, IUnitCardsPlayerDatabase);

        // Holds ids without counts: adding card 7 twice leaves one id here but two entries in
        // Changes.
        std::set<int32_t> Owned;
        // Entries read like "add 7 x3" and "raise 7".
        std::vector<std::string> Changes;
        // Separate from Owned: adding a card makes no instance, so the test stores one under the
        // card's id beforehand.
        std::map<int32_t, std::shared_ptr<ZelvanUnitCard>> Concrete;
        Korvel::Framework::MetaCards::IGameCardCalculations* Calculations = nullptr;

        // The count only reaches the log; even a count of 0 makes the card owned.
        void AddCard(int32_t cardId, int32_t count) override
        {
            Owned.insert(cardId);
            Changes.push_back("add " + std::to_string(cardId) + " x" + std::to_string(count));
        }
        // The log entry is written before ownership is looked at, so a refused raise is listed as
        // well. No level is kept; the result only tells whether the card is owned.
        bool IncreaseCardVariant(int32_t cardId) override
        {
            Changes.push_back("raise " + std::to_string(cardId));
            return Owned.count(cardId) > 0;
        }
        bool IsInDatabase(int32_t cardId) const override { return Owned.count(cardId) > 0; }

        void RemoveCard(int32_t, int32_t) override { Unused(); }
        ZelvanUnitCard& AddCard(ZelvanUnitCard&, int32_t) override { Unused(); }
        // A null card gives null and logs nothing. Otherwise the add is recorded first, so when
        // Concrete lacks the card the lookup throws with the id already in Owned and Changes.
        std::shared_ptr<ZelvanUnitCard> AddCard(const std::shared_ptr<UnitCard>& card, int32_t count) override
        {
            if (card == nullptr)
                return nullptr;
            AddCard(card->Id(), count);
            return GetConcreteCard(card);
        }
        IConcreteCard& AddCard(IConcreteCard&, int32_t) override { Unused(); }
        bool UpgradeCard(int32_t, const Korvel::Framework::MetaCards::IGameCardUpgrade&) override { Unused(); }
        ZelvanUnitCard& UpgradeCard(ZelvanUnitCard&) override { Unused(); }
        IConcreteCard& UpgradeCard(IConcreteCard&) override { Unused(); }
        std::shared_ptr<UnitDynamicStats> GetCardCurrentStats(int32_t) override { Unused(); }
        std::shared_ptr<UnitDynamicStats> ConstructDefault(int32_t, int32_t, int32_t) override { Unused(); }
        std::shared_ptr<ZelvanUnitCard> GetConcreteCard(const std::shared_ptr<UnitCard>& card) override
        {
            if (card == nullptr)
                return nullptr;
            const auto found = Concrete.find(card->Id());
            // An absent instance throws, while a null card gives null. Unused does not return, so
            // the iterator is only read below when it points at an entry.
            if (found == Concrete.end())
                Unused();
            return found->second;
        }
        std::vector<std::shared_ptr<ZelvanUnitCard>> GetOwnedCards(
            const std::vector<std::shared_ptr<UnitCard>>&) override
        {
            Unused();
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaCards::UnOwnedCard>> GetUnOwnedCards(
            const std::vector<std::shared_ptr<UnitCard>>&) override
        {
            Unused();
        }
        // The result is a reference and cannot be null, so asking before the test has set
        // Calculations throws.
        Korvel::Framework::MetaCards::IGameCardCalculations& UpgradeCalculations() override
        {
            if (Calculations == nullptr)
                Unused();
            return *Calculations;
        }
        std::vector<std::shared_ptr<ZelvanUnitCard>> GetOwnedCards(const std::vector<UnitCardReference>&) override
        {
            Unused();
        }
        std::vector<UnitCardReference> FilterOwnedCards(const std::vector<UnitCardReference>&) override { Unused(); }
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(
            const std::vector<std::shared_ptr<UnitCard>>&, int32_t) override
        {
            Unused();
        }
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> GetUnOwnedCards(
            const std::vector<UnitCardReference>&) override
        {
            Unused();
        }
        void OnStart() override {}
        int32_t Priority() const override { return 0; }

    private:
        // The noreturn mark lets the methods above that promise a value end in this call without a
        // return statement.
        [[noreturn]] static void Unused() { throw std::logic_error("not used by the tests"); }
    };
} // namespace Scripts::Testing
