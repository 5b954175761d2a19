/*
 * Checks the shop's card offer strategies: what a card costs, how many copies are offered and
 * which card is picked. A test fills in a definition, has Make turn it into a strategy bound to
 * the fixture's services, and compares results for chosen arena ranks and scripted draws. Rank and
 * draws are read when the strategy is called, so they can change between calls and one strategy
 * serves many cases. The basic pricing and counting classes are used directly, without Make.
 */
#include "CardOfferFixture.h"

#include "engine/log/Log.h"
#include "framework/Core/DependencyDescriptor.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Shop/ShopCardOfferCounting.h"
#include "game/Shop/ShopCardOfferPricing.h"
#include "game/Shop/ShopCardOfferSelectors.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Scripts::Shop;
using namespace CardOfferTesting;

namespace
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // The strategies over a player's collection and arena rank.
    class ShopCardOfferStrategiesTest : public ::testing::Test
    {
    protected:
        // The services are registered by address, so strategies see cards and ranks that a test
        // adds or changes later.
        ShopCardOfferStrategiesTest()
        {
            context.DependencyManager().Register(
                {Descriptor(&cards.UnitService), Descriptor(&cards.SpellService), Descriptor(&cards.Progress)});
        }

        // Initializes the strategy just when it takes a context; one that needs no services is
        // returned as built.
        template <typename TDefinition> auto Make(const TDefinition& definition)
        {
            auto strategy = definition.GetStrategy();
            if (auto* initializable =
                    dynamic_cast<Scripts::Runtime::Boothstrap::IInitializableContext*>(strategy.get()))
                initializable->Initialize(context);
            return strategy;
        }

        void ArenaRank(int32_t rank) { cards.Progress.State.ArenaProgres.ArenaRank = rank; }

        ShopOfferRarityCost Cost(int32_t rarity, float soft, float hard = 0)
        {
            return ShopOfferRarityCost{cards.Rarities.at(rarity), soft, hard};
        }

        ScopedRandom random;
        // Declared before the context, which points to its services: members are destroyed in
        // reverse, so the context goes first.
        Collection cards;
        Scripts::Testing::FakeGameContext context;
        std::shared_ptr<GameCurrency> gold = Collection::Currency("Gold", 2);
        std::shared_ptr<GameCurrency> gems = Collection::Currency("Gems", 3);
    };

    // ---- prices ----

    TEST_F(ShopCardOfferStrategiesTest, PricesRoundHalfToEvenAndAreNeverFree)
    {
        const auto card = cards.AddUnit(1, 1);
        struct Case
        {
            float PerCopy;
            int32_t Count;
            int32_t Price;
        };
        // The product is rounded, a half goes to the even neighbour, and the result is at least 1.
        // So 2.5 gives 2 but 3.5 gives 4, 1.25 x 2 = 2.5 gives 2, 1.5 x 3 = 4.5 gives 4, and both
        // 0.4 and 0 end at 1.
        for (const Case& c : {Case{0.4f, 1, 1}, Case{2.5f, 1, 2}, Case{3.5f, 1, 4}, Case{1.25f, 2, 2}, Case{0.0f, 5, 1},
                              Case{1.5f, 3, 4}})
        {
            HardAndSoftCurrencyRarityCardPricingStrategy definition;
            definition._softCurrency = gold;
            definition._hardCurrency = gems;
            definition.CardCosts = {{1, {Cost(1, c.PerCopy)}}};
            ArenaRank(1);
            // One draw is scripted for the choice of currency; 0.9 lands on the soft one, as the
            // gold check below expects.
            ScopedRandom::Draws({0.9f});
            const auto price = Make(definition)->GetPrice(c.Count, *card);
            EXPECT_EQ(price.Value, c.Price) << c.PerCopy << " x " << c.Count;
            EXPECT_EQ(price.Currency.Get(), gold.get());

            RarityConstantPricingStrategy constant;
            constant.m_Currency = gems;
            // This strategy does not multiply by the copies, so the product goes into the table
            // and the count stays 1. Both must then round alike.
            constant.CardCosts = {Cost(1, c.PerCopy * static_cast<float>(c.Count))};
            EXPECT_EQ(Make(constant)->GetPrice(1, *card).Value, c.Price) << "constant " << c.PerCopy;
        }
    }

    TEST_F(ShopCardOfferStrategiesTest, ArenaPricesClampToTheTableAndTheHardCurrencyTakesItsChance)
    {
        const auto card = cards.AddUnit(1, 2);
        HardAndSoftCurrencyRarityCardPricingStrategy definition;
        definition._softCurrency = gold;
        definition._hardCurrency = gems;
        definition.HardCurrencyProbability = 0.25f;
        // The card has rarity 2. The rarity 1 entry of 100 is there to expose a wrong row: three
        // copies would cost 300 instead of 30.
        definition.CardCosts = {{1, {Cost(1, 100), Cost(2, 10, 1)}}, {2, {Cost(2, 20, 2)}}, {3, {Cost(2, 30, 3)}}};
        auto pricing = Make(definition);

        struct Case
        {
            int32_t Arena;
            float Draw;
            int32_t Price;
            GameCurrency* Currency;
        };
        // Three copies cost 3 x 10, 20 or 30 gold in arenas 1 to 3. Arena 0 is priced as 1 and
        // arena 9 as 3. A draw equal to the probability, 0.25, still gives gems, so arena 9 then
        // costs 3 x 3 = 9, and arena 0 at draw 0 costs 3 x 1 = 3.
        for (const Case& c :
             {Case{0, 0.9f, 30, gold.get()}, Case{1, 0.9f, 30, gold.get()}, Case{2, 0.9f, 60, gold.get()},
              Case{3, 0.9f, 90, gold.get()}, Case{9, 0.9f, 90, gold.get()}, Case{9, 0.25f, 9, gems.get()},
              Case{0, 0.0f, 3, gems.get()}})
        {
            ArenaRank(c.Arena);
            ScopedRandom::Draws({c.Draw});
            const auto price = pricing->GetPrice(3, *card);
            EXPECT_EQ(price.Value, c.Price) << "arena " << c.Arena << " draw " << c.Draw;
            EXPECT_EQ(price.Currency.Get(), c.Currency) << "arena " << c.Arena << " draw " << c.Draw;
        }

        // A saved offer's currency comes back by its name; any other name is the soft currency.
        EXPECT_EQ(pricing->GetCurrency("Gems").Get(), gems.get());
        EXPECT_EQ(pricing->GetCurrency("Gold").Get(), gold.get());
        EXPECT_EQ(pricing->GetCurrency("Stardust").Get(), gold.get());
    }

    TEST_F(ShopCardOfferStrategiesTest, AConstantPriceIgnoresTheCopiesAndFallsBackToTheFirstRarity)
    {
        const auto rare = cards.AddUnit(1, 2);
        const auto epic = cards.AddUnit(2, 3);
        RarityConstantPricingStrategy definition;
        definition.m_Currency = gems;
        definition.CardCosts = {Cost(1, 7), Cost(2, 12.5f)};
        auto pricing = Make(definition);

        // 12.5 is rounded to the even 12, and ten copies cost the same as one.
        EXPECT_EQ(pricing->GetPrice(1, *rare).Value, 12);
        EXPECT_EQ(pricing->GetPrice(10, *rare).Value, 12);
        EXPECT_EQ(pricing->GetPrice(10, *rare).Currency.Get(), gems.get());
        // Rarity 3 is not in the table, so the first entry, 7, stands in.
        EXPECT_EQ(pricing->GetPrice(4, *epic).Value, 7);
        // There is one currency here, so the name asked for makes no difference.
        EXPECT_EQ(pricing->GetCurrency("Gold").Get(), gems.get());
    }

    TEST_F(ShopCardOfferStrategiesTest, AnIncompletePriceTableIsLoggedAndStillPrices)
    {
        const auto card = cards.AddUnit(1, 3);
        HardAndSoftCurrencyRarityCardPricingStrategy definition;
        definition._softCurrency = gold;
        definition._hardCurrency = gems;
        // Arena 2 is missing, and the arena 1 row has no entry for the card's rarity 3.
        definition.CardCosts = {{1, {Cost(1, 4)}}, {3, {Cost(3, 8)}}};
        auto pricing = Make(definition);
        Engine::Log::ScopedCapture log;

        ArenaRank(2);
        // Two draws, one for each of the two GetPrice calls that follow.
        ScopedRandom::Draws({0.9f, 0.9f});
        // Both gaps are filled from the front: the arena 1 row and its first entry of 4 give 2 x 4
        // = 8. In arena 3 the card's own entry gives 2 x 8 = 16.
        EXPECT_EQ(pricing->GetPrice(2, *card).Value, 8);
        ArenaRank(3);
        EXPECT_EQ(pricing->GetPrice(2, *card).Value, 16);
        EXPECT_TRUE(log.Contains("have no arena 2"));

        HardAndSoftCurrencyRarityCardPricingStrategy empty;
        empty._softCurrency = gold;
        // With no table at all the price is still the minimum of 1.
        EXPECT_EQ(Make(empty)->GetPrice(2, *card).Value, 1);
    }

    TEST_F(ShopCardOfferStrategiesTest, TheBasicPriceIsTheUpgradeCostOrSometimesGemsForRareCards)
    {
        const auto common = cards.AddUnit(1, 1, 0, 10, 25);
        const auto legendary = cards.AddUnit(2, 5, 0, 10, 40);
        BasicShopCardOfferPricing pricing;
        pricing._softCurrency = gold;
        pricing._hardCurrency = gems;

        ScopedRandom::Draws({0.99f});
        // Three copies at the unit's upgrade cost of 25 make 75.
        EXPECT_EQ(pricing.GetPrice(3, *common).Value, 75);
        // A card below rarity 5 draws nothing.
        EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 1u);
        // Takes the unused draw out, so that the next script starts with its own value.
        Engine::Random::Value();
        // The border lies at 0.6: that draw gives 30 gems for three copies, and 0.59 stays with
        // the upgrade cost, 3 x 40 = 120 gold.
        ScopedRandom::Draws({0.6f});
        const auto hard = pricing.GetPrice(3, *legendary);
        EXPECT_EQ(hard.Value, 30);
        EXPECT_EQ(hard.Currency.Get(), gems.get());
        ScopedRandom::Draws({0.59f});
        const auto soft = pricing.GetPrice(3, *legendary);
        EXPECT_EQ(soft.Value, 120);
        EXPECT_EQ(soft.Currency.Get(), gold.get());
        EXPECT_EQ(pricing.GetCurrency("Gems").Get(), gems.get());
        EXPECT_EQ(pricing.GetCurrency("").Get(), gold.get());
    }

    // ---- copies ----

    TEST_F(ShopCardOfferStrategiesTest, TheBasicCountFollowsWhatTheCardStillNeeds)
    {
        const auto card = cards.AddUnit(1, 2);
        const auto mythic = cards.AddUnit(2, 6);
        BasicShopCardOfferCounting counting;
        struct Case
        {
            int32_t Needed;
            float Draw;
            int32_t Count;
        };
        // A need between two pack sizes goes down or up by the draw: 12 gives 10 at 0.6 and 20 at
        // 0.61, while 6 gives 5 at 0.65 and 9 gives 10 at 0.66. A need below the range, such as
        // -4, gives the smallest pack, 2, and one above it, such as 37 or 5000000, gives 25.
        for (const Case& c : {Case{12, 0.6f, 10}, Case{12, 0.61f, 20}, Case{37, 0.0f, 25}, Case{37, 0.9f, 25},
                              Case{3, 0.5f, 2}, Case{5, 0.51f, 5}, Case{-4, 0.1f, 2}, Case{6, 0.65f, 5},
                              Case{9, 0.66f, 10}, Case{10, 0.0f, 10}, Case{5000000, 0.0f, 25}})
        {
            ScopedRandom::Draws({c.Draw});
            EXPECT_EQ(counting.GetCount(c.Needed, *card), c.Count) << c.Needed << " needed, draw " << c.Draw;
        }
        // Rarity 6 gets a single copy whatever the need. No draw is scripted, so the result must
        // not hang on one.
        EXPECT_EQ(counting.GetCount(12, *mythic), 1);
    }

    TEST_F(ShopCardOfferStrategiesTest, TheCountTableIsReadByArenaRankAndRarity)
    {
        const auto rare = cards.AddUnit(1, 2);
        const auto epic = cards.AddUnit(2, 3);
        RankAndRarityBasedCardCountingStrategy definition;
        // 4.9 is there for the rounding: the count is cut to 4, not rounded to 5. The last row has
        // no rarity 3, which the rank 5 case and the log check use.
        definition.CardRarityRewards = {
            {1, {{cards.Rarities.at(2), 4.9f}, {cards.Rarities.at(3), 2}}},
            {2, {{cards.Rarities.at(2), 8}, {cards.Rarities.at(3), 3}}},
            {3, {{cards.Rarities.at(2), 12}}},
        };
        auto counting = Make(definition);
        struct Case
        {
            int32_t Rank;
            int32_t Rare;
            int32_t Epic;
        };
        // An unknown rank takes the last row from rank 5 on, the first below.
        for (const Case& c : {Case{1, 4, 2}, Case{2, 8, 3}, Case{0, 4, 2}, Case{4, 4, 2}, Case{5, 12, 12}})
        {
            ArenaRank(c.Rank);
            EXPECT_EQ(counting->GetCount(0, *rare), c.Rare) << "rank " << c.Rank;
            EXPECT_EQ(counting->GetCount(0, *epic), c.Epic) << "rank " << c.Rank;
        }

        // The capture starts after the loop, because rank 5 meets the same gap there; the message
        // checked must come from the one call below.
        Engine::Log::ScopedCapture log;
        ArenaRank(3);
        EXPECT_EQ(counting->GetCount(0, *epic), 12);
        EXPECT_TRUE(log.Contains("Missing rarity Rarity3 definition for card"));
    }

    // ---- cards ----

    TEST_F(ShopCardOfferStrategiesTest, TheUnitChanceChoosesBetweenUnitsAndSpells)
    {
        cards.AddUnit(1, 1);
        cards.AddUnit(2, 1);
        cards.AddSpell(50, 1);
        ProbabilityUnitOrSpellCardSelectionStrategy definition;

        definition.m_UnitCardChance = 1;
        auto units = Make(definition);
        // An empty filter accepts every card. At chance 1 even a draw of 0.999 must give a unit.
        for (float draw : {0.0f, 0.5f, 0.999f})
        {
            ScopedRandom::Draws({draw});
            auto card = units->SelectCard(0, {});
            ASSERT_NE(card, nullptr);
            EXPECT_NE(dynamic_cast<ZelvanUnitCard*>(card.get()), nullptr) << draw;
        }

        definition.m_UnitCardChance = 0;
        auto spells = Make(definition);
        // At chance 0 a draw of exactly 0 must still give the spell, so a draw equal to the chance
        // does not count as a unit.
        for (float draw : {0.0f, 0.5f, 1.0f})
        {
            ScopedRandom::Draws({draw});
            auto card = spells->SelectCard(0, {});
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->Id(), 50) << draw;
        }
        // A card the rotation already has gives none.
        EXPECT_EQ(spells->SelectCard(0, [](int32_t id) { return id != 50; }), nullptr);

        // Without an unlocked spell the unit cards stand in.
        cards.SpellService.Owned.clear();
        std::set<int32_t> seen;
        // Twenty picks are made so that both units turn up, and the fixed seed keeps the outcome
        // the same in each run.
        for (int i = 0; i < 20; ++i)
            seen.insert(spells->SelectCard(0, {})->Id());
        EXPECT_EQ(seen, (std::set<int32_t>{1, 2}));
    }

    TEST_F(ShopCardOfferStrategiesTest, ASlotWithoutItsRarityFallsBackToEarlierSlotsThenRare)
    {
        cards.AddUnit(1, 1);
        cards.AddUnit(2, 2);
        cards.AddUnit(3, 3);
        RarityBySlotCardSelectionStrategy definition;
        // Slot 0 asks for rarity 1, slot 1 for rarity 3 and slot 2 for rarity 4, which no unit
        // has.
        definition.m_RaritesIndex = {cards.Rarities.at(1), cards.Rarities.at(3), cards.Rarities.at(4)};
        auto selector = Make(definition);
        // The set is captured by value, since the filter outlives the call that makes it.
        const auto refuse = [](std::set<int32_t> chosen)
        { return [chosen](int32_t id) { return chosen.count(id) == 0; }; };

        EXPECT_EQ(selector->SelectCard(0, {})->Id(), 1);
        EXPECT_EQ(selector->SelectCard(1, refuse({1}))->Id(), 3);
        // No unit of rarity 4: the slot before it (rarity 3) is asked without the filter, so the
        // card already offered comes again.
        EXPECT_EQ(selector->SelectCard(2, refuse({1, 3}))->Id(), 3);
        // The slot's own rarity refused: the earlier slots' rarities.
        EXPECT_EQ(selector->SelectCard(1, refuse({1, 3}))->Id(), 1);

        // Neither the slot nor an earlier one has a card: rarity 2.
        RarityBySlotCardSelectionStrategy epicOnly;
        // Slots 0 and 1 ask for rarities 5 and 6, and the collection has neither, so unit 2 of
        // rarity 2 is the last resort.
        epicOnly.m_RaritesIndex = {cards.Rarities.at(5), cards.Rarities.at(6)};
        EXPECT_EQ(Make(epicOnly)->SelectCard(1, {})->Id(), 2);
        // Beyond the list a listed rarity is drawn.
        RarityBySlotCardSelectionStrategy one;
        // With a single rarity in the list the draw has one outcome, so slot 7 must give unit 3.
        one.m_RaritesIndex = {cards.Rarities.at(3)};
        EXPECT_EQ(Make(one)->SelectCard(7, {})->Id(), 3);
    }

    TEST_F(ShopCardOfferStrategiesTest, TheSlotCardsAreOfferedOnePerSlot)
    {
        const auto unit = cards.AddUnit(4, 1);
        const auto spell = cards.AddSpell(60, 2);
        ConcreteCardToSlotSelectionStrategyDefinition definition;
        // Units and spells share one list, so both are cast to the common card type.
        definition.SlotCards = {
            Scripts::Cards::GameCardReference<>(std::static_pointer_cast<Scripts::Cards::GameCard>(unit->Card())),
            Scripts::Cards::GameCardReference<>(std::static_pointer_cast<Scripts::Cards::GameCard>(spell->Card()))};
        auto selector = Make(definition);

        // Compares pointers: the selector must return the player's own record, not a copy, for
        // units and spells alike.
        EXPECT_EQ(selector->SelectCard(0, {}), unit);
        EXPECT_EQ(selector->SelectCard(1, {}), spell);
        // A slot past the list or below zero gives null instead of wrapping round or failing.
        EXPECT_EQ(selector->SelectCard(2, {}), nullptr);
        EXPECT_EQ(selector->SelectCard(-1, {}), nullptr);
        // A refused card leaves its slot empty; unlike the rarity slots, there is no fallback to
        // another card.
        EXPECT_EQ(selector->SelectCard(0, [](int32_t id) { return id != 4; }), nullptr);
    }
} // namespace
