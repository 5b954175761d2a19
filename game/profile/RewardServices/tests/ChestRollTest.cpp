/*
 * Pins down how a chest turns its rank entry into rewards: the choice of the entry, currency
 * ranges, card values with their fractions, jackpots, specific drops, refills, the order of the
 * result and the merging of additional rewards. Most tests fill m_Definition, script the random
 * draws and roll through m_Roller, while the card unlock tests go through ZelvanRewardService and
 * a game context. Draws are consumed in the order the roller asks for them, so a script has to
 * follow that order: jackpot picks or specific drops first, then the fraction of each card entry.
 */
#include "ChestRollFixture.h"

#include "engine/core/Random.h"
#include "game/RewardServices/RankRewardsLookup.h"
#include "game/RewardServices/ZelvanRewardService.h"
#include "game/Rewards/UnlockCard_ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <gtest/gtest.h>

namespace RewardServicesTests
{
    namespace
    {
        class ChestRollTest : public ::testing::Test
        {
        protected:
            // Scripted draws live in Engine::Random and not in the fixture, so they are cleared
            // here to keep one test's script out of the next.
            ~ChestRollTest() override { Engine::Random::Reset(); }

            std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Currency(const std::string& name, int32_t id)
            {
                auto currency = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
                currency->SetName(name);
                currency->SetId(id);
                return currency;
            }

            std::shared_ptr<CurrencyRewardAmount> Amount(
                const std::shared_ptr<Korvel::Framework::Currencies::GameCurrency>& currency, int32_t amount)
            {
                auto reward = std::make_shared<CurrencyRewardAmount>();
                reward->Currency = currency;
                reward->SetAmount(amount);
                return reward;
            }

            ScriptedFactory m_Factory;
            FakeUnitCards m_UnitCards;
            FakeUnlockedHeroes m_HeroCards;
            // Declared after the fakes whose addresses it takes, so it is built after them and
            // destroyed before them.
            RankRewardsService m_Roller{&m_Factory, nullptr, &m_UnitCards, &m_HeroCards};
            RankRewardsDefinition m_Definition;
        };
    } // namespace

    TEST_F(ChestRollTest, TheRankEntryIsTheLastNotAboveTheRankAndAnEmptyTableHasNone)
    {
        RankRewardsDefinitions table;
        EXPECT_EQ(GetRankRewards(table, 3, 0), nullptr);

        table.RankRewards.resize(3);
        table.RankRewards[0].Rank = 2;
        table.RankRewards[1].Rank = 5;
        table.RankRewards[2].Rank = 9;
        // Ranks between two entries take the lower one, so 4 gives the entry of rank 2 and 8 that
        // of rank 5. Rank 0 lies below the first entry and still gets it, and 40 stays with the
        // last.
        for (const auto& [rank, entry] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{4, 0}, std::pair{5, 1},
                                          std::pair{8, 1}, std::pair{9, 2}, std::pair{40, 2}})
        {
            // Any value but 1 would do: it shows that the lookup itself writes the scaling into
            // the table's entry, which is also the object it returns.
            table.RankRewards[static_cast<size_t>(entry)].RewardScaling = 7;
            EXPECT_EQ(GetRankRewards(table, rank, 3), &table.RankRewards[static_cast<size_t>(entry)]) << rank;
            // No scaling settings: scaling 1.
            EXPECT_EQ(table.RankRewards[static_cast<size_t>(entry)].RewardScaling, 1.0f);
        }
    }

    TEST_F(ChestRollTest, AChestWithoutEntriesAndACardUnlockChestWithoutCardRollNothing)
    {
        ZelvanRewardService service;
        // No army is registered here, so a card unlock chest without a card has to come out empty
        // without needing one.
        Scripts::Testing::FakeGameContext context;
        service.Initialize(context);
        auto chest = Engine::DataAsset::Create<ZelvanRewardChest>();
        EXPECT_TRUE(service.GetRewards(*chest, 4).empty());
        EXPECT_TRUE(service.GetRewards(*Engine::DataAsset::Create<UnlockCard_ZelvanRewardChest>(), 4).empty());
    }

    TEST_F(ChestRollTest, ACardUnlockChestGivesItsCardByTheArmysStacksOfItsRarity)
    {
        const auto rare = Rarity(2);
        auto chest = Engine::DataAsset::Create<UnlockCard_ZelvanRewardChest>();
        chest->Card = Scripts::Cards::GameCardReference<>(Unit(77, rare));
        FakeArmy army;
        army.Add(2, 10);
        // A stack of another rarity, large enough to push the count far from 8 if it were taken
        // in.
        army.Add(1, 50);
        army.Add(2, 3);
        army.Add(2, 7);
        army.Add(2, 7);
        Scripts::Testing::FakeGameContext context;
        context.DependencyManager().Register(&army);
        ZelvanRewardService service;
        service.Initialize(context);

        // The gold passed as an additional reward does not show up in the result: this kind of
        // chest gives its card alone.
        const auto rolled = service.GetRewards(*chest, 0, {Amount(Currency("Gold", 1), 5)});
        ASSERT_EQ(rolled.size(), 1u);
        const auto* card = dynamic_cast<const UnitCardRewardAmount*>(rolled[0].get());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->CardId(), 77);
        // The count matches the mean of the three largest stacks of rarity 2, (10 + 7 + 7) / 3 =
        // 8, and not the mean of all four, 27 / 4 = 6.75.
        EXPECT_EQ(card->Amount(), 8);
        // The army has no stack of rarity 3, and the count is then 1 rather than 0.
        EXPECT_EQ(service.CalculateCardAmount(Rarity(3).get()), 1);
    }

    TEST_F(ChestRollTest, CurrencyRangesAreScaledHalfToEvenAndAtLeastOne)
    {
        const auto gold = Currency("Gold", 1);
        m_Definition.CurrencyRewards = {{gold, {0, 0}}, {gold, {1, 1}}, {gold, {1, 1}}};
        struct Case
        {
            float Scaling;
            int32_t Zero;
            int32_t One;
        };
        // 2.5 and 3.5 are exact in a float, so both are true halves and go to the even neighbours
        // 2 and 4. The range of 0 stays 0 under any of these scalings and is lifted to 1. At 2.5
        // the total is 1 + 2 × 2 = 5, at 3.5 it is 1 + 2 × 4 = 9.
        for (const Case& c : {Case{2.5f, 1, 2}, Case{3.5f, 1, 4}, Case{1, 1, 1}})
        {
            m_Definition.RewardScaling = c.Scaling;
            const auto rolled = m_Roller.GetRewards(m_Definition);
            // One currency: merged into one amount of 1 + 2 × the scaled 1.
            ASSERT_EQ(rolled.size(), 1u);
            EXPECT_EQ(rolled[0]->Amount(), c.Zero + 2 * c.One) << c.Scaling;
        }
    }

    TEST_F(ChestRollTest, AFractionOfACardValueIsAChanceOfOneMore)
    {
        struct Case
        {
            float Value;
            float Draw;
            int32_t Cards;
        };
        // The whole part is certain and the fraction is compared with the draw, which wins when it
        // is equal or lower. A value of 1 has the fraction 0, so a draw of exactly 0 still gives a
        // second card and 0.01 does not. A value of 0.3 has no certain card and can give none.
        for (const Case& c : {Case{1.5f, 0.6f, 1}, Case{1.5f, 0.4f, 2}, Case{1, 0, 2}, Case{1, 0.01f, 1},
                              Case{0.3f, 0.5f, 0}, Case{0.3f, 0.2f, 1}})
        {
            m_Definition.CardRarityRewards = {Entry(CardRewardType::Unit, Rarity(1), c.Value)};
            Engine::Random::ScriptDraws({c.Draw});
            const auto rolled = m_Roller.GetRewards(m_Definition);
            // Summed over the whole list, so a roll of no cards counts as 0 whether or not it
            // leaves a reward behind.
            int32_t cards = 0;
            for (const auto& reward : rolled)
                cards += reward->Amount();
            EXPECT_EQ(cards, c.Cards) << c.Value << " at " << c.Draw;
        }
    }

    TEST_F(ChestRollTest, AJackpotDrawsEntriesWithoutReplacementMultipliedByEntriesOverDrops)
    {
        for (int32_t rarity = 1; rarity <= 5; ++rarity)
            m_Definition.CardRarityRewards.push_back(Entry(CardRewardType::Unit, Rarity(rarity), 1));
        m_Definition.ChestDropConfiguration.EnableCardJackpots = true;
        // Five entries over two drops multiply each drawn value by 5 / 2 = 2.5, which keeps the
        // expected number of cards the same as without the jackpot.
        m_Definition.ChestDropConfiguration.NumberOfJackpotDrops = 2;
        // Entry 0 of five, entry 3 of the four left; then 2.5 cards each, the half lost, then won.
        Engine::Random::ScriptDraws({0.0f, 0.99f, 0.9f, 0.1f});
        const auto rolled = m_Roller.GetRewards(m_Definition);
        ASSERT_EQ(rolled.size(), 2u);
        // The scripted service gives the generated card the rarity of its entry, and the five
        // rarities differ, so the rarity tells which entry was drawn.
        const auto rarityOf = [](const std::shared_ptr<IRewardAmount>& amount)
        { return dynamic_cast<const CardRewardAmount&>(*amount).GameCard()->Rarity()->Value; };
        EXPECT_EQ(rarityOf(rolled[0]), 1);
        EXPECT_EQ(rolled[0]->Amount(), 2);
        EXPECT_EQ(rarityOf(rolled[1]), 5);
        EXPECT_EQ(rolled[1]->Amount(), 3);

        // More drops than entries: every entry once, at its own value.
        m_Definition.ChestDropConfiguration.NumberOfJackpotDrops = 9;
        EXPECT_EQ(m_Roller.RollJackpots(m_Definition).size(), 5u);
    }

    TEST_F(ChestRollTest, AJackpotOfChanceEntriesThatWeighNothingDrawsNothing)
    {
        // Both values are above zero but too small to count as weight, so there is nothing for a
        // pick to land on. No draws are scripted, because none is expected to matter.
        m_Definition.CardRarityRewards = {Entry(CardRewardType::Unit, Rarity(1), 0.00001f),
                                          Entry(CardRewardType::Unit, Rarity(2), 0.00002f)};
        m_Definition.ChestDropConfiguration.EnableCardJackpots = true;
        m_Definition.ChestDropConfiguration.NumberOfJackpotDrops = 1;
        EXPECT_TRUE(m_Roller.RollJackpots(m_Definition).empty());
        EXPECT_TRUE(m_Roller.GetRewards(m_Definition).empty());
    }

    TEST_F(ChestRollTest, SpecificDropsShareTheRolledCardsOfTheirRarity)
    {
        const auto rare = Rarity(2);
        const auto first = Unit(21, rare);
        const auto second = Unit(22, rare);
        const auto locked = Unit(23, rare);
        m_UnitCards.Unlocked = {UnitCardReference(first), UnitCardReference(second)};
        m_Definition.CardRarityRewards = {Entry(CardRewardType::Unit, rare, 5)};
        // The locked card stands between the two unlocked ones, so skipping it must neither end
        // the list nor shift the draws of the card after it.
        m_Definition.ChestDropConfiguration.UnitDrops = {
            {100, UnitCardReference(first)}, {100, UnitCardReference(locked)}, {100, UnitCardReference(second)}};
        // Two drop draws (the locked card draws none), then the entry's own.
        Engine::Random::ScriptDraws({0.5f, 0.5f, 0.5f});
        const auto rolled = m_Roller.GetRewards(m_Definition);
        // The entry's draw of 0.5 is above the fraction 0 of the value 5, so exactly five cards
        // are shared. Two cards passed, 5 / 2 gives 2 each, and the fifth card is not handed out
        // as a third reward.
        ASSERT_EQ(rolled.size(), 2u);
        for (size_t index = 0; index < 2; ++index)
        {
            EXPECT_EQ(dynamic_cast<const UnitCardRewardAmount&>(*rolled[index]).CardId(), 21 + static_cast<int>(index));
            EXPECT_EQ(rolled[index]->Amount(), 2);
        }
    }

    TEST_F(ChestRollTest, ADropPassesBelowItsChanceAndOnlyForARolledRarity)
    {
        const auto rare = Rarity(2);
        const auto card = Unit(21, rare);
        m_UnitCards.Unlocked = {UnitCardReference(card)};
        struct Case
        {
            int32_t Chance;
            float Draw;
            int32_t EntryRarity;
            bool Dropped;
        };
        // The comparison is strict, unlike that of a card value's fraction: at chance 50 a draw of
        // 0.49 passes and 0.5 fails, and chance 0 fails even at a draw of 0. In the last case the
        // chance is certain, but the card has rarity 2 and only rarity 1 is rolled.
        for (const Case& c : {Case{0, 0.0f, 2, false}, Case{100, 0.999f, 2, true}, Case{50, 0.49f, 2, true},
                              Case{50, 0.5f, 2, false}, Case{100, 0.0f, 1, false}})
        {
            // Rarity makes a new object on each call, so the entry and the card have equal
            // rarities at different addresses and must be matched by content.
            m_Definition.CardRarityRewards = {Entry(CardRewardType::Unit, Rarity(c.EntryRarity), 1)};
            m_Definition.ChestDropConfiguration.UnitDrops = {{c.Chance, UnitCardReference(card)}};
            Engine::Random::ScriptDraws({c.Draw, 0.5f});
            const auto rolled = m_Roller.GetRewards(m_Definition);
            ASSERT_EQ(rolled.size(), 1u);
            // When the drop fails, the entry still gives its card, generated with an id from 1000
            // upwards, so the list has one reward in either case and the id alone tells them
            // apart.
            EXPECT_EQ(dynamic_cast<const UnitCardRewardAmount&>(*rolled[0]).CardId() == 21, c.Dropped)
                << c.Chance << " at " << c.Draw;
        }
    }

    TEST_F(ChestRollTest, ACappedCardIsRefilledOnce)
    {
        m_Factory.Amounts.CardCap = 1;
        m_Definition.CardRarityRewards = {Entry(CardRewardType::Unit, Rarity(1), 5)};
        Engine::Random::ScriptDraws({0.5f});
        const auto rolled = m_Roller.GetRewards(m_Definition);
        // Five cards are asked for and the first amount comes back with 1. The rest is asked for
        // once more, as another card, and is capped to 1 again; the three cards still left are
        // given up.
        ASSERT_EQ(rolled.size(), 2u);
        EXPECT_EQ(rolled[0]->Amount() + rolled[1]->Amount(), 2);
    }

    TEST_F(ChestRollTest, CurrenciesAndPerksComeFirstThenUnitSpellAndHeroCards)
    {
        m_Definition.CurrencyRewards = {{Currency("Gold", 1), {3, 3}}};
        m_Definition.PerkRewards = {{1, 100}};
        // Listed in the reverse of the expected order, so the result cannot simply follow the
        // table.
        m_Definition.CardRarityRewards = {Entry(CardRewardType::Hero, Rarity(1), 1),
                                          Entry(CardRewardType::Spell, Rarity(2), 1),
                                          Entry(CardRewardType::Unit, Rarity(3), 1)};
        // Each card value is 1, with the fraction 0, so a draw of 0.5 adds no extra card.
        Engine::Random::ScriptDraws({0.5f, 0.5f, 0.5f, 0.5f});
        EXPECT_EQ(Kinds(m_Roller.GetRewards(m_Definition)),
                  (std::vector<std::string>{"currency", "perk", "unit", "spell", "hero"}));
    }

    TEST_F(ChestRollTest, AdditionalRewardsAddToTheirCurrencyOrGoFirstOrLast)
    {
        const auto gold = Currency("Gold", 1);
        const auto gems = Currency("Gems", 2);
        const auto listedGold = Amount(gold, 10);
        const auto card = RewardHelper::AsUnit(CardRewardAmount());
        const RankRewardsService::RewardList current{listedGold, card};
        // The gold finds its currency in the list and is added there. The gems have no amount to
        // join and go to the front, and the spell card goes to the end.
        const auto merged = ZelvanRewardService::MergeRewards(
            current, {Amount(gold, 5), Amount(gems, 3), RewardHelper::AsSpell(CardRewardAmount())});
        EXPECT_EQ(Kinds(merged), (std::vector<std::string>{"currency", "currency", "unit", "spell"}));
        EXPECT_EQ(merged[0]->Amount(), 3);
        // The merged list holds the same object as the current one, so the sum of 10 + 5 is also
        // seen through listedGold. Only the list is copied: current keeps its two elements, but
        // the amount inside it has grown.
        EXPECT_EQ(merged[1], listedGold);
        EXPECT_EQ(listedGold->Amount(), 15);
        EXPECT_EQ(current.size(), 2u);
    }
} // namespace RewardServicesTests
