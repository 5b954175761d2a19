/*
 * Checks how the army generator turns power, slots and candidate cards into unit stacks. The
 * fixture replaces the power calculators with fixed figures and scripts the random draws, so
 * levels, counts and the order of candidates can be worked out by hand. The arena overload takes a
 * rank and plain cards and derives the levels, while the map overload takes a power and cards with
 * levels. The map overload also changes the candidate list it is given, and some tests read that
 * list afterwards.
 */
#include "game/OpponentGeneration/OpponentArmyGenerator.h"

#include "OpponentBuildersFixture.h"
#include "engine/log/Log.h"
#include "game/Opponents/UnitSlotDistributionCalculator.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Scripts::AI::Opponents;
using namespace OpponentBuildersTests;
using Scripts::Cards::UnitCardReference;

namespace
{
    // The generator is built from the members above it and keeps pointers to the random sources,
    // so the declaration order matters.
    struct ArmyGeneratorTest : ::testing::Test
    {
        UnitCards cards;
        ScriptedRandom random;
        // Kept apart from random so that draws made for the slot split neither use up the scripted
        // Ints nor show up in the counts of Asked.
        ScriptedRandom splitRandom;
        std::shared_ptr<FakeUnitPower> power = std::make_shared<FakeUnitPower>();
        std::shared_ptr<FixedArmyPower> armyPower = std::make_shared<FixedArmyPower>();
        OpponentArmyGenerator generator{
            0.0f, armyPower, power,
            std::make_shared<Scripts::Runtime::Opponents::UnitSlotDistributionCalculator>(&splitRandom), &random};

        // Files the creature's power before making the card, since FakeUnitPower throws for an id
        // without a figure.
        UnitCardReference Card(int32_t id, float creaturePower, int32_t rarity = 1, int32_t levels = 20)
        {
            power->PowerPerLevel[id] = creaturePower;
            return cards.Make(id, rarity, levels);
        }
    };

    std::vector<int32_t> CardIds(const std::vector<UnitSlotSetup>& slots)
    {
        std::vector<int32_t> ids;
        for (const auto& slot : slots)
            ids.push_back(slot.Card.Id());
        return ids;
    }
} // namespace

TEST_F(ArmyGeneratorTest, UnitLevelDropsWithRarityWithinTheCardsLevels)
{
    struct Case
    {
        int32_t baseLevel, rarity, levels, expected;
    };
    // Base 5 at rarity 3 gives 3. Base 1 at rarity 3 and base -1 are both held at 1, and base 20
    // stops at 8 because the card has 8 levels.
    for (const Case c : {Case{5, 3, 10, 3}, Case{1, 3, 10, 1}, Case{20, 1, 8, 8}, Case{-1, 1, 10, 1}})
        EXPECT_EQ(generator.GetUnitLevel(c.baseLevel, cards.Make(1, c.rarity, c.levels)), c.expected)
            << "base " << c.baseLevel << " rarity " << c.rarity;
}

TEST_F(ArmyGeneratorTest, ArenaCandidatesAreJitteredAroundTheRanksBaseLevel)
{
    struct Case
    {
        int32_t rank, jitter, expectedLevel;
    };
    // Base levels: rank 0 -> 1, rank 1 -> 2, rank 5 -> 4; the level never drops below 1.
    for (const Case c :
         {Case{0, -2, 1}, Case{0, 2, 3}, Case{1, 0, 2}, Case{1, -1, 1}, Case{5, 0, 4}, Case{5, 2, 6}, Case{5, -2, 2}})
    {
        random.Ints = {c.jitter};
        // Cleared for each case, so that the count below covers a single call.
        random.Asked.clear();
        armyPower->Power = 10.0f;
        Scripts::Runtime::Opponents::RankProgressDefinition rank;
        rank.Rank = c.rank;
        const auto slots = generator.GetOpponentArmy(rank, 0, 1, {Card(1, 0.5f)}, nullptr);
        ASSERT_EQ(slots.size(), 1u);
        EXPECT_EQ(slots[0].UnitLevel, c.expectedLevel) << "rank " << c.rank << " jitter " << c.jitter;
        // One card in one slot means one jitter draw; the cases cover its results from -2 to 2.
        // Rank 5 with jitter 2 gives 4 + 2 = 6, and rank 0 with jitter -2 gives -1, which is
        // raised to 1.
        EXPECT_EQ(random.CountAsked(-2, 3), 1u);
    }
}

TEST_F(ArmyGeneratorTest, HighLevelRareCandidatesAreFieldedAsTheirVariant)
{
    power->PowerPerLevel[99] = 1.0f;
    const UnitCardReference variant = cards.Make(99, 3, 20);
    power->PowerPerLevel[7] = 1.0f;
    const UnitCardReference card = cards.Make(7, 3, 20, &variant);
    struct Case
    {
        int32_t level, expectedId;
    };
    // For this rarity 3 card the switch to the variant happens between levels 13 and 14. The slot
    // keeps the candidate's level either way.
    for (const Case c : {Case{14, 99}, Case{13, 7}})
    {
        std::vector<LevelUnitCard> candidates{{card, c.level}};
        const auto slots = generator.GetOpponentArmy(100.0f, 1, candidates, 0.0f, nullptr);
        ASSERT_EQ(slots.size(), 1u);
        EXPECT_EQ(slots[0].Card.Id(), c.expectedId) << "level " << c.level;
        EXPECT_EQ(slots[0].UnitLevel, c.level);
    }
}

TEST_F(ArmyGeneratorTest, ASlotTakesTheCreaturesItsValueBuysAndATooStrongCardGoesBack)
{
    std::vector<LevelUnitCard> candidates{{Card(1, 5.0f), 1}};
    auto slots = generator.GetOpponentArmy(10.0f, 1, candidates, 0.0f, nullptr);
    ASSERT_EQ(slots.size(), 1u);
    // The count is not a plain division: a value of 10 buys 4 creatures of power 5, not 10 / 5 =
    // 2.
    EXPECT_EQ(slots[0].Count, 4);
    // The generator works on the caller's list, and a card that was fielded leaves it.
    EXPECT_TRUE(candidates.empty());

    // The strong card is drawn first, cannot fill 3 and goes to the end; the weak one fills it.
    candidates = {{Card(2, 20.0f), 1}, {Card(3, 1.0f), 1}};
    // Both draws take index 0. The first finds card 2, which moves to the back, so the second
    // finds card 3 at the front.
    random.Ints = {0, 0};
    slots = generator.GetOpponentArmy(3.0f, 1, candidates, 0.0f, nullptr);
    EXPECT_EQ(CardIds(slots), (std::vector<int32_t>{3}));
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].Card.Id(), 2);
}

TEST_F(ArmyGeneratorTest, ArenaArmySplitsThePowerEvenlyOverDistinctCardsWithoutVariance)
{
    armyPower->Power = 100.0f;
    Scripts::Runtime::Opponents::RankProgressDefinition rank;
    rank.Rank = 3;
    // The cards have one level, so the jitter cannot change a creature's power of 1. The even
    // split gives each slot 100 / 4 = 25.
    const auto slots = generator.GetOpponentArmy(
        rank, 0, 4, {Card(1, 1.0f, 1, 1), Card(2, 1.0f, 1, 1), Card(3, 1.0f, 1, 1), Card(4, 1.0f, 1, 1)}, nullptr);
    ASSERT_EQ(slots.size(), 4u);
    std::set<int32_t> distinct;
    for (const auto& slot : slots)
    {
        // c (c + 1) = 25 x 26 for a creature of power 1.
        EXPECT_EQ(slot.Count, 25);
        distinct.insert(slot.Card.Id());
    }
    EXPECT_EQ(distinct.size(), 4u);
}

TEST_F(ArmyGeneratorTest, MapArmyRepeatsACardListedForSeveralSlots)
{
    const UnitCardReference card = Card(5, 1.0f);
    // A slot uses up one list entry, not the card itself, so two entries of card 5 can fill two
    // slots.
    std::vector<LevelUnitCard> candidates{{card, 2}, {card, 2}};
    const auto slots = generator.GetOpponentArmy(20.0f, 2, candidates, 0.0f, nullptr);
    EXPECT_EQ(CardIds(slots), (std::vector<int32_t>{5, 5}));
}

TEST_F(ArmyGeneratorTest, WhenNothingFitsFortyFivePassesEndInOneCreatureOfTheCheapestCard)
{
    // At level 1 card 2 and card 3 are the cheapest; the earlier one wins the tie.
    std::vector<LevelUnitCard> candidates{{Card(1, 900.0f), 1}, {Card(2, 300.0f), 4}, {Card(3, 300.0f), 1}};
    const auto slots = generator.GetOpponentArmy(2.0f, 3, candidates, 0.0f, nullptr);
    ASSERT_EQ(slots.size(), 1u);
    // Card 2 was listed at level 4 but is fielded at level 1, the level at which the cards are
    // compared for the fallback.
    EXPECT_EQ(slots[0].Count, 1);
    EXPECT_EQ(slots[0].UnitLevel, 1);
    // The draws always take the first candidate and send it to the end, so the order is kept.
    EXPECT_EQ(slots[0].Card.Id(), 2);
    // A rejected card is put back before the next draw, so the range stays 0 to 3 through all 45
    // passes. As 45 is a multiple of 3, the list ends in its starting order.
    EXPECT_EQ(random.CountAsked(0, 3), 45u);
}

TEST_F(ArmyGeneratorTest, NoCandidatesGiveAnEmptyArmyWithAnError)
{
    Engine::Log::ScopedCapture capture;
    std::vector<LevelUnitCard> candidates;
    EXPECT_TRUE(generator.GetOpponentArmy(50.0f, 2, candidates, 0.0f, nullptr).empty());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
}
