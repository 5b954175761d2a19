/*
 * Holds a small in-memory collection of unit and spell cards for card offer tests, with the
 * services through which strategies reach them, and controls the global random source. AddUnit and
 * AddSpell build complete card records, and the two services report those records as the unlocked
 * cards. A grant through a service is both listed and added to the card's own count, so a test can
 * check either. A ScopedRandom should live as long as the test draws, since its end resets the
 * source.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/IGameCardUpgrade.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/RecordsTesting/OwnedSpellCardsStub.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace CardOfferTesting
{
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::MetaCards::GameCardRarity;
    using Korvel::Framework::MetaCards::IConcreteCard;
    using Scripts::Runtime::Cards::Units::ZelvanUnitCard;
    using Scripts::Runtime::Spells::ZelvanSpellCard;

    // The cards a player's collection holds: each unlocked one with its copies and what its
    // next level needs. Granted copies are counted on the card.
    struct Collection
    {
        struct Grant
        {
            int32_t CardId;
            int32_t Count;
        };

        class Units final : public Scripts::Testing::UnitCardServiceStub
        {
        public:
            ENGINE_DECLARE_BASES(Units, Scripts::Testing::UnitCardServiceStub);
            explicit Units(Collection& owner) : m_Owner(owner) {}
            std::vector<UnitCardReference> GetUnlockedCards() override
            {
                std::vector<UnitCardReference> unlocked;
                // Every unit added counts as unlocked; there is no separate locked state to set
                // up.
                for (const auto& card : m_Owner.UnitRecords)
                    unlocked.emplace_back(card->Card());
                return unlocked;
            }
            std::shared_ptr<ZelvanUnitCard> GetZelvanCard(const std::shared_ptr<UnitCard>& card) override
            {
                return GetZelvanCard(card->Id());
            }
            std::shared_ptr<ZelvanUnitCard> GetZelvanCard(int32_t id) override
            {
                // The first record with the id wins if a test added two. An unknown id throws
                // instead of giving null, so a strategy asking for a card outside the collection
                // fails the test at once.
                for (const auto& card : m_Owner.UnitRecords)
                    if (card->Id() == id)
                        return card;
                throw std::out_of_range("Unit card with ID " + std::to_string(id) + " not found in the repository");
            }
            IConcreteCard& AddZelvanCard(IConcreteCard& card, int32_t count) override
            {
                // The grant is listed as well as counted, because the count alone would not show
                // whether 5 copies came in one grant or in several. The same card is returned, not
                // a copy.
                m_Owner.UnitGrants.push_back({card.Id(), count});
                card.CurrentState()->SetCount(card.CurrentState()->Count() + count);
                return card;
            }

        private:
            Collection& m_Owner;
        };

        class Spells final : public Scripts::Testing::OwnedSpellCardsStub
        {
        public:
            ENGINE_DECLARE_BASES(Spells, Scripts::Testing::OwnedSpellCardsStub);
            explicit Spells(Collection& owner) : m_Owner(owner) {}
            std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards() override
            {
                std::vector<std::shared_ptr<SpellCard>> unlocked;
                // Owned belongs to the base stub; AddSpell fills it, and a test may clear it to
                // leave the player without spells.
                for (const auto& card : Owned)
                    unlocked.push_back(card->Card());
                return unlocked;
            }
            IConcreteCard& AddZelvanCard(IConcreteCard& card, int32_t count) override
            {
                // Spell grants have their own list, so a unit and a spell with the same id are not
                // mixed up.
                m_Owner.SpellGrants.push_back({card.Id(), count});
                card.CurrentState()->SetCount(card.CurrentState()->Count() + count);
                return card;
            }

        private:
            Collection& m_Owner;
        };

        Collection()
        {
            // Rarities 1 to 6 exist from the start, named Rarity1 to Rarity6. AddUnit and AddSpell
            // look them up with at(), so any other number throws std::out_of_range.
            for (int32_t value = 1; value <= 6; ++value)
            {
                auto rarity = Engine::DataAsset::Create<GameCardRarity>();
                rarity->SetName("Rarity" + std::to_string(value));
                rarity->Value = value;
                Rarities[value] = rarity;
            }
        }

        // Builds the card, its stats and its upgrade details, and keeps the record in UnitRecords.
        // The caller gets that same shared record, so a later grant shows in its count. By default
        // the player has 0 copies, and the next level needs 10 and costs nothing.
        std::shared_ptr<ZelvanUnitCard> AddUnit(int32_t id, int32_t rarity, int32_t count = 0, int32_t needed = 10,
                                                int64_t upgradeCost = 0)
        {
            auto card = std::make_shared<Scripts::Cards::UnitCard>();
            card->SetId(id);
            card->SetName("Unit" + std::to_string(id));
            card->SetCardRarity(Rarities.at(rarity));
            auto record = std::make_shared<ZelvanUnitCard>();
            record->Setup(card, Stats(id, count), Upgrade(needed, upgradeCost));
            UnitRecords.push_back(record);
            return record;
        }

        // The spell counterpart of AddUnit. The upgrade cost is fixed at 0, so a test that needs a
        // price from it has to use a unit.
        std::shared_ptr<ZelvanSpellCard> AddSpell(int32_t id, int32_t rarity, int32_t count = 0, int32_t needed = 10)
        {
            auto card = std::make_shared<Scripts::Cards::Spells::SpellCard>();
            card->SetId(id);
            card->SetName("Spell" + std::to_string(id));
            card->SetCardRarity(Rarities.at(rarity));
            auto record = std::make_shared<ZelvanSpellCard>();
            record->Setup(card, Stats(id, count), Upgrade(needed, 0));
            SpellService.Owned.push_back(record);
            return record;
        }

        static std::shared_ptr<GameCurrency> Currency(const std::string& name, int32_t id)
        {
            auto currency = std::make_shared<GameCurrency>();
            currency->SetName(name);
            currency->SetId(id);
            return currency;
        }

        std::map<int32_t, std::shared_ptr<GameCardRarity>> Rarities;
        std::vector<std::shared_ptr<ZelvanUnitCard>> UnitRecords;
        std::vector<Grant> UnitGrants;
        std::vector<Grant> SpellGrants;
        // Both services keep a reference to this Collection, so it must stay in place while they
        // are used. A copy's services would still work on the first one.
        Units UnitService{*this};
        Spells SpellService{*this};
        Scripts::Testing::InMemoryBattleProgress Progress;

    private:
        // Sets the id and the copies alone; the other stats keep their defaults.
        static std::shared_ptr<Scripts::Runtime::Cards::Units::UnitDynamicStats> Stats(int32_t id, int32_t count)
        {
            auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
            stats->id = id;
            stats->count = count;
            return stats;
        }
        static std::shared_ptr<Korvel::Framework::MetaCards::CardUpgradeDetails> Upgrade(int32_t needed, int64_t cost)
        {
            auto upgrade = std::make_shared<Korvel::Framework::MetaCards::CardUpgradeDetails>();
            upgrade->SetCardsNeededForNextLevel(needed);
            upgrade->SetUpgradeCost(cost);
            // The top level is 10 for each card built here, units and spells alike.
            upgrade->SetMaxLevel(10);
            return upgrade;
        }
    };

    // The global random source for one test: scripted draws first, seeded afterwards.
    struct ScopedRandom
    {
        // The fixed seed makes unscripted draws the same in each run, and the reset at the end
        // keeps leftover scripted draws out of the next test.
        ScopedRandom() { Engine::Random::InitState(11); }
        ~ScopedRandom() { Engine::Random::Reset(); }
        // Static because the source is global: it can be called without an object, but the reset
        // still needs a ScopedRandom that goes out of scope.
        static void Draws(std::vector<float> fractions) { Engine::Random::ScriptDraws(std::move(fractions)); }
    };
} // namespace CardOfferTesting
