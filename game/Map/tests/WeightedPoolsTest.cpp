/*
 * Feeds chosen random numbers to the weighted pools and compares what comes out. The first three
 * tests cover the pools themselves, with and without replacement; the last two cover the unit and
 * chest setups that build a pool through GetPool. A pool reads its numbers through the pointer it
 * was given, so each test declares its random source ahead of the pools.
 */
#include "game/Map/Setup/WeightedChestPool.h"
#include "game/Map/Setup/WeightedUnitPool.h"

#include "framework/Testing/ScriptedRandom.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Map;
using Korvel::Framework::Testing::ScriptedRandom;

TEST(WeightedPools, WithReplacementADrawLandsOnTheItemWhoseWeightCoversIt)
{
    ScriptedRandom random({0, 1, 2, 3});
    // The weights add up to 4: a draw of 0 falls to A, while 1, 2 and 3 fall to B.
    WeightedPoolWithReplacement<std::string> pool(&random, {{"A", 1}, {"B", 3}});
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i)
        drawn.push_back(pool.Get());
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "B", "B"}));
    // One request for the range [0, 4) per Get: the total stays 4 because a drawn item remains in
    // the pool.
    EXPECT_EQ(random.CountAsked(0, 4), 4u);
}

TEST(WeightedPools, WithoutReplacementEveryCycleUsesEachTicketOnce)
{
    // Always the last ticket left, so the order differs from the list's.
    struct LastTicket final : Korvel::Framework::Core::Randomization::IRandom
    {
        float Value() override { return 0; }
        int32_t Next() override { return 0; }
        int32_t Range(int32_t, int32_t to) override { return to - 1; }
        float Range(float from, float) override { return from; }
    } random;
    WeightedPoolWithoutReplacement<std::string> pool(&random, {{"A", 1}, {"B", 2}});
    for (int cycle = 0; cycle < 2; ++cycle)
    {
        std::vector<std::string> drawn{pool.Get(), pool.Get(), pool.Get()};
        // Sorted because a cycle promises which tickets come out, not their order. The second pass
        // shows that the pool refills after three draws.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "B"})) << "cycle " << cycle;
    }
}

TEST(WeightedPools, WeightZeroIsNeverDrawnAndNothingToDrawGivesTheDefault)
{
    ScriptedRandom random;
    // A draw of 0 would land on item 7, the first in the list, if its zero weight still counted.
    random.Ints = {0, 0, 0, 0};
    WeightedPoolWithReplacement<int> with(&random, {{7, 0}, {8, 1}});
    WeightedPoolWithoutReplacement<int> without(&random, {{7, 0}, {8, 1}});
    EXPECT_EQ(with.Get(), 8);
    EXPECT_EQ(without.Get(), 8);
    EXPECT_EQ(without.Get(), 8); // a fresh cycle

    WeightedPoolWithReplacement<int> emptyWith(&random, {});
    WeightedPoolWithoutReplacement<int> allZero(&random, {{7, 0}});
    EXPECT_EQ(emptyWith.Get(), 0);
    EXPECT_EQ(allZero.Get(), 0);
    // Asked twice, since a pool without tickets must also survive the attempt to start a new
    // cycle.
    EXPECT_EQ(allZero.Get(), 0);
}

TEST(WeightedPools, TheUnitPoolUsesTheNamedSetupElseItsFirst)
{
    using Scripts::Runtime::Cards::Units::UnitDefinition;
    const std::vector<std::shared_ptr<UnitDefinition>> unit{
        std::make_shared<UnitDefinition>(), std::make_shared<UnitDefinition>(), std::make_shared<UnitDefinition>()};
    Setup::WeightedUnitPool units;
    units.PoolSetups = {
        {"forest", false, {{unit[0], 1}}}, {"default", true, {{unit[1], 1}}}, {"default", false, {{unit[2], 1}}}};
    ScriptedRandom random;
    struct Case
    {
        std::string path;
        size_t expected;
    };
    // "default" takes the first of the two entries with that name. "Default" and "swamp" match
    // nothing, as names are case-sensitive, and fall back to the first entry in the list,
    // "forest", not to the one named "default".
    for (const Case& c : {Case{"default", 1}, Case{"forest", 0}, Case{"Default", 0}, Case{"swamp", 0}})
        EXPECT_EQ(units.GetPool(&random, c.path)->Get(), unit[c.expected]) << c.path;

    EXPECT_THROW(Setup::WeightedUnitPool{}.GetPool(&random, "default"), std::logic_error);
}

TEST(WeightedPools, EachChestPoolHasTicketsOfItsOwnAndSkipsEntriesWithoutAChest)
{
    auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
    Setup::WeightedChestPool chests;
    chests.SamplingWithoutReplacement = true;
    chests.Items = {{nullptr, 5}, {chest, 1}};
    ScriptedRandom random;

    auto first = chests.GetPool(&random);
    auto second = chests.GetPool(&random);
    EXPECT_EQ(first->Get(), chest);
    EXPECT_EQ(second->Get(), chest);
    // The range [0, 1) shows that the five tickets of the null entry were left out; with them it
    // would be [0, 6).
    EXPECT_EQ(random.CountAsked(0, 1), 2u);
}
