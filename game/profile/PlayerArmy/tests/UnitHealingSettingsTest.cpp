/*
 * Checks what healing costs, how long it takes and when it is free under two sets of rules, with
 * the active set chosen by UseVariant and asked through Collection. The arena rules price the
 * missing share of a stack and let the worst stack stand for the army. The rarity rules add up a
 * price per missing creature and drop it when the wait is short or absent. Prices and times follow
 * from the stacks themselves, but whether healing is free under the rarity rules is also judged
 * from the running timers.
 */
#include "HealingFixture.h"

#include <limits>
#include <stdexcept>

using namespace HealingTesting;

namespace
{
    using UnitHealingSettingsTest = HealingFixture;

    TEST_F(UnitHealingSettingsTest, ArenaCoefficientsHoldFromTheirRankOn)
    {
        const std::vector<ArenaCoefficient> table{{1, 1.0f}, {5, 1.5f}, {10, 2.0f}};
        // A row holds until the next one begins: rank 7 lies between 5 and 10 and uses 1.5. Ranks
        // below the first row take its value, and those past the last keep 2.0.
        for (auto [rank, expected] : {std::pair{0, 1.0f}, {1, 1.0f}, {7, 1.5f}, {10, 2.0f}, {15, 2.0f}})
            EXPECT_EQ(ArenaBasedUnitHealingSettings::FindCoefficient(rank, table), expected) << "rank " << rank;
        // An empty table has no row to fall back on, so the lookup throws.
        EXPECT_THROW(ArenaBasedUnitHealingSettings::FindCoefficient(3, {}), std::logic_error);
    }

    TEST_F(UnitHealingSettingsTest, ArenaPricesRoundUpInSinglePrecisionAndLightDamageIsFree)
    {
        struct Case
        {
            int32_t Count, Max, Price;
            bool Free;
        };
        // 2 of 4 is half missing and costs 50. For 7 of 10 the missing share is slightly above 0.3
        // in float, so times 100 it ends just over 30 and rounds up to 31.
        for (const Case& c :
             {Case{2, 4, 50, false}, Case{7, 10, 31, false}, Case{9, 10, 0, true}, Case{0, 10, 100, false}})
        {
            auto stack = Stack(c.Count, c.Max);
            EXPECT_EQ(Collection().GetStackHealingCost(context, stack).Value, c.Price) << c.Count << " of " << c.Max;
            EXPECT_EQ(Collection().IsHealedForFree(context, stack), c.Free) << c.Count << " of " << c.Max;
        }
        // The most damaged stack prices the army: 0.5, not 0.5 + 0.25.
        EXPECT_EQ(Collection().GetArmyHealingCost(context, {Stack(2, 4), Stack(3, 4)}).Value, 50);
        EXPECT_EQ(Collection().GetArmyHealingCost(context, {}).Value, 0);
    }

    TEST_F(UnitHealingSettingsTest, ArenaTimesScaleWithTheBestArenaReached)
    {
        auto stack = Stack(7, 10);
        EXPECT_DOUBLE_EQ(Collection().GetHealingTimeOfOneUnit(context, stack), 60.0);
        EXPECT_NEAR(Collection().GetStackHealingTime(context, stack), 180.0, 1e-3);
        // Arena 7 raises the time of one creature by half, from 60 s to 90 s.
        progress.State.ArenaProgres.MaxArenaReached = 7;
        EXPECT_DOUBLE_EQ(Collection().GetHealingTimeOfOneUnit(context, stack), 90.0);
        // The stacks heal side by side, so the army takes as long as its slowest one: 5 x 90 = 450
        // s, not 270 + 450.
        EXPECT_NEAR(Collection().GetArmyHealingTime(context, {stack, Stack(5, 10)}), 450.0, 1e-3);
        // A free stack still reports its time.
        EXPECT_NEAR(Collection().GetStackHealingTime(context, Stack(9, 10)), 90.0, 1e-3);
    }

    TEST_F(UnitHealingSettingsTest, RarityPricesPerMissingCreatureAndARarityWithoutATimeIsFree)
    {
        UseVariant(1);
        auto commons = Stack(3, 10);
        // Seven commons are missing, at 5 and 60 s each: 35 to pay and 420 s to wait.
        EXPECT_EQ(Collection().GetStackHealingCost(context, commons).Value, 35);
        EXPECT_DOUBLE_EQ(Collection().GetStackHealingTime(context, commons), 420.0);
        // Rare creatures have a price but no time: nothing to wait for, so nothing to pay.
        auto rares = Stack(1, 10, rare);
        EXPECT_DOUBLE_EQ(Collection().GetStackHealingTime(context, rares), 0.0);
        EXPECT_TRUE(Rarity().IsHealFree(*rares));
        EXPECT_EQ(Collection().GetStackHealingCost(context, rares).Value, 0);
        // An army that is not free pays for every stack: 35 + 7.5 x 9, rounded down.
        EXPECT_EQ(Collection().GetArmyHealingCost(context, {commons, rares}).Value, 102);
        // One common takes 60 s and the rares take none, so this army is free and neither price is
        // charged.
        EXPECT_EQ(Collection().GetArmyHealingCost(context, {Stack(9, 10), rares}).Value, 0);
    }

    // The coefficients and per-creature prices are read from the settings file: a price out of
    // the integers' range comes out at the nearest end of it, and one that is not a number as 0.
    TEST_F(UnitHealingSettingsTest, APriceFromTheSettingsBeyondTheIntegersSaturates)
    {
        struct Case
        {
            float Setting;
            int32_t Price;
        };
        // Converting a float outside the range of int32_t, or one that is not a number, is
        // undefined in C++, so these values have to be caught before the cast.
        for (const Case& c :
             {Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{1e30f, std::numeric_limits<int32_t>::max()},
              Case{-std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()}})
        {
            UseVariant(0);
            // A single row from rank 1 serves any rank, so the price depends on this setting
            // alone.
            Arena().m_ArenaCoefficientForCurrency = {{1, c.Setting}};
            EXPECT_EQ(Collection().GetStackHealingCost(context, Stack(7, 10)).Value, c.Price) << c.Setting;
            UseVariant(1);
            Rarity().m_HealingCosts[0].HealCost = c.Setting;
            EXPECT_EQ(Collection().GetStackHealingCost(context, Stack(3, 10)).Value, c.Price) << c.Setting;
            // The sum over two stacks must end at the same limit and not wrap around it.
            EXPECT_EQ(Collection().GetArmyHealingCost(context, {Stack(3, 10), Stack(5, 10)}).Value, c.Price)
                << c.Setting;
        }
    }

    TEST_F(UnitHealingSettingsTest, RarityFreeHealingAsksTheLiveTimers)
    {
        UseVariant(1);
        auto stack = Stack(9, 10);
        // One creature (60 s) is under the 120 s threshold, but there is no timer yet.
        EXPECT_TRUE(Rarity().IsHealFree(*stack));
        EXPECT_FALSE(Collection().IsHealedForFree(context, stack));
        EXPECT_FALSE(Collection().IsHealedForFree(context, {stack}));

        auto far = Stack(5, 10);
        // The timers start with a price of 0 and 60 s per creature: 60 s for the first stack and
        // 300 s for the second.
        health->AddUnitToHeal(stack, 0, 60);
        health->AddUnitToHeal(far, 0, 60);
        EXPECT_TRUE(Collection().IsHealedForFree(context, stack));
        // The army waits for its last stack: 300 s.
        EXPECT_FALSE(Collection().IsHealedForFree(context, {stack, far}));
        // 300 - 181 = 119 s remain, just under the threshold of 120 s, so the army becomes free.
        TickAt(181);
        EXPECT_TRUE(Collection().IsHealedForFree(context, {stack, far}));
    }

    TEST_F(UnitHealingSettingsTest, TheRemoteVariantIsAskedOnEveryCallAndAnUnknownOneFallsBackToTheFirst)
    {
        auto stack = Stack(3, 10);
        // Addresses are compared because the collection has to hand out the variant object itself.
        EXPECT_EQ(&Collection().GetSettingsVariant(context), &Arena());
        UseVariant(1);
        EXPECT_EQ(&Collection().GetSettingsVariant(context), &Rarity());
        for (int unknown : {2, -1})
        {
            UseVariant(unknown);
            // 70 is the arena price for 7 of 10 missing; the rarity rules would ask 35. The index
            // -1 covers the range below zero.
            EXPECT_EQ(Collection().GetStackHealingCost(context, stack).Value, 70) << unknown;
        }
        EXPECT_TRUE(log.Contains("The unit healing variant 2 is not among the 2 variants; variant 0 is used."));
    }
} // namespace
