/*
 * Checks how a dollar value becomes a count of currency or cards. The conversion picks the rate
 * row by rank, multiplies the dollars by the rate of the currency or card rarity, cuts the product
 * to an integer within range and then rounds it by the table of RoundingSettings, if there is one.
 * The first two tests take the rounding alone, the others go through DollarConversionService. The
 * service works on the settings it is given by pointer, so a test can change a rate after building
 * it and see the next count follow.
 */
#include "RewardServicesFakes.h"

#include "framework/Currencies/GameCurrency.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/RewardServices/DollarConversionService.h"

#include <gtest/gtest.h>

#include <limits>

namespace RewardServicesTests
{
    using namespace Scripts::Runtime::Rewards;
    using Scripts::Runtime::Settings::RankRates;
    using Scripts::Runtime::Settings::RewardExchangeRateSettings;
    using Scripts::Runtime::Settings::RoundingSettings;
    using Scripts::Runtime::Settings::RoundingType;

    namespace
    {
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Gems()
        {
            auto gems = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
            gems->SetName("Gems");
            gems->SetId(2);
            return gems;
        }

        // Builds a row that knows a single currency; it has no card rates until a test adds them.
        RankRates Rates(int32_t rank, const std::shared_ptr<Korvel::Framework::Currencies::GameCurrency>& currency,
                        float rate)
        {
            RankRates rates;
            rates.Rank = rank;
            rates.CurrencyRates.resize(1);
            rates.CurrencyRates[0].Currency = currency;
            rates.CurrencyRates[0].m_Rate = rate;
            return rates;
        }
    } // namespace

    TEST(RoundingSettingsTest, ACountRoundsToTheFactorOfTheRowBelowItsSize)
    {
        RoundingSettings rounding;
        rounding.ResourceRoundingTable = {{10, 1}, {100, 5}, {1000, 50}};
        // The last row whose size the count reaches gives the factor. 437 uses the row of 100: 437
        // / 5 = 87.4 becomes 87 and gives 435, while 438 / 5 = 87.6 gives 440. A half goes down
        // here, as 5025 / 50 = 100.5 becomes 100, and 7 is below the first row and stays as it is.
        for (const auto& [count, rounded] :
             {std::pair{7, 7}, std::pair{60, 60}, std::pair{437, 435}, std::pair{438, 440}, std::pair{5000, 5000},
              std::pair{5025, 5000}, std::pair{5026, 5050}})
        {
            EXPECT_EQ(rounding.Round(count, RoundingType::Currency), rounded) << count;
            EXPECT_EQ(rounding.Round(count, RoundingType::Card), rounded) << count;
        }

        // No factor, or no table: the count as it is.
        rounding.ResourceRoundingTable = {{10, 1}, {100, 0}, {1000, -5}};
        // 437 reaches the row with factor 0 and 5026 the one with factor -5. Both keep the count,
        // so neither a division by zero nor a negative step takes place.
        EXPECT_EQ(rounding.Round(437, RoundingType::Currency), 437);
        EXPECT_EQ(rounding.Round(5026, RoundingType::Currency), 5026);
        rounding.ResourceRoundingTable.clear();
        EXPECT_EQ(rounding.Round(438, RoundingType::Currency), 438);
    }

    TEST(RoundingSettingsTest, RoundingUpAtTheTopOfTheRangeStopsAtTheLargestCount)
    {
        const int32_t max = std::numeric_limits<int32_t>::max();
        const int32_t min = std::numeric_limits<int32_t>::min();
        struct Case
        {
            int32_t Factor;
            int32_t Count;
            int32_t Rounded;
        };
        // 2147483626 / 50 rounds up to a multiple of 2147483650, which is above the largest
        // integer 2147483647, so the result stops there. With the factor max, 1073741824 is just
        // over half of it and rounds up to max itself, a difference too small for float
        // arithmetic. At the bottom the result is not the smallest integer but -2147483600, the
        // lowest multiple of 50 that fits.
        for (const Case& c :
             {Case{50, 2147483600, 2147483600}, Case{50, 2147483625, 2147483600}, Case{50, 2147483626, max},
              Case{50, max, max}, Case{1200000000, max, max}, Case{max, 1073741824, max}, Case{50, min, -2147483600},
              Case{50, -2147483626, -2147483600}})
        {
            RoundingSettings rounding;
            // A single row of size 0 applies to each of these counts, the negative ones included.
            rounding.ResourceRoundingTable = {{0, c.Factor}};
            EXPECT_EQ(rounding.Round(c.Count, RoundingType::Currency), c.Rounded) << c.Factor << " " << c.Count;
        }
    }

    TEST(DollarConversionTest, DollarsBecomeARoundedCountOfAtLeastOne)
    {
        const auto gems = Gems();
        RewardExchangeRateSettings rates;
        rates.Rates = {Rates(0, gems, 12.5f)};
        RoundingSettings rounding;
        rounding.ResourceRoundingTable = {{10, 1}, {100, 5}, {1000, 50}};
        DollarConversionService dollars(&rates, &rounding);

        // 0.3 × 12.5 = 3.75 is cut to 3, and 3 is below the first row of the table.
        EXPECT_EQ(dollars.GetCount(gems.get(), 0.3f, 0), 3);
        // 35 × 12.5 = 437.5 is cut to 437 before the table is used, which gives 435; rounding it
        // to 438 first would have given 440.
        EXPECT_EQ(dollars.GetCount(gems.get(), 35.0f, 0), 435);
        // No rate for the currency, or no currency: 1.
        EXPECT_EQ(dollars.GetCount(static_cast<const Korvel::Framework::Currencies::GameCurrency*>(nullptr), 10.0f, 0),
                  1);
        // Changed in the settings after the service was built, and the next call already sees it.
        rates.Rates[0].CurrencyRates[0].m_Rate = 0;
        EXPECT_EQ(dollars.GetCount(gems.get(), 10.0f, 0), 1);

        // Cards by their kind's rarity rates.
        const auto rare = Rarity(2);
        rates.Rates[0].UnitRarityRates.resize(1);
        // A second object with the same value as the rarity asked for, so the match cannot rest on
        // the address.
        rates.Rates[0].UnitRarityRates[0].Rarity = Rarity(2);
        rates.Rates[0].UnitRarityRates[0].m_Rate = 4;
        EXPECT_EQ(dollars.GetCount(Scripts::Cards::CardType::Unit, rare.get(), 2.5f, 0), 10);
        // Only unit rates are filled in. A spell of the same rarity finds no rate and falls back
        // to 1.
        EXPECT_EQ(dollars.GetCount(Scripts::Cards::CardType::Spell, rare.get(), 2.5f, 0), 1);
        EXPECT_EQ(dollars.GetCount(Unit(1, rare).get(), 2.5f, 0), 10);
        // A null card gives 0, while a null currency gives 1. The cast is needed to choose between
        // the overloads that take a pointer.
        EXPECT_EQ(dollars.GetCount(static_cast<const Scripts::Cards::GameCard*>(nullptr), 2.5f, 0), 0);
    }

    // The rates are read from the settings: a count that is not a number is the least one, a
    // count beyond the integers the largest.
    TEST(DollarConversionTest, ARateBeyondTheIntegersSaturatesTheCount)
    {
        const auto gems = Gems();
        RewardExchangeRateSettings rates;
        rates.Rates = {Rates(0, gems, 0)};
        DollarConversionService dollars(&rates, nullptr);
        // Converting a float that is NaN or out of range to an integer is undefined in C++, so the
        // limits have to be applied before the conversion. 1e30 × 10 is still a finite float but
        // far beyond an int32_t, and minus infinity ends at the lower limit of 1.
        for (const auto& [rate, count] : {std::pair{std::numeric_limits<float>::quiet_NaN(), 1},
                                          std::pair{1e30f, std::numeric_limits<int32_t>::max()},
                                          std::pair{-std::numeric_limits<float>::infinity(), 1}})
        {
            rates.Rates[0].CurrencyRates[0].m_Rate = rate;
            EXPECT_EQ(dollars.GetCount(gems.get(), 10.0f, 0), count) << rate;
        }
    }

    TEST(DollarConversionTest, TheRatesAreThoseOfTheRankOrOfTheHighestArenaReached)
    {
        const auto gems = Gems();
        RewardExchangeRateSettings rates;
        rates.Rates = {Rates(0, gems, 10), Rates(3, gems, 20), Rates(8, gems, 30)};
        Scripts::Testing::InMemoryBattleProgress progress;
        progress.State.ArenaProgres.MaxArenaReached = 9;
        Scripts::Testing::FakeGameContext context;
        context.DependencyManager().Register(&progress);
        DollarConversionService dollars(&rates, nullptr);
        // Finds the battle progress in the context, so it has to come after the registration. The
        // tests above pass rank 0 and do without this call.
        dollars.Initialize(context);

        EXPECT_EQ(dollars.GetCount(gems.get(), 1, 5), 20);
        // Rank -1 stands for the highest arena reached, 9 here, which takes the row of rank 8. A
        // rank of 0 or more is used as given: 5 takes the row of rank 3.
        EXPECT_EQ(dollars.GetCount(gems.get(), 1, -1), 30);
        EXPECT_EQ(dollars.GetCount(gems.get(), 1, 1), 10);

        rates.Rates.clear();
        // Caught by hand rather than with EXPECT_THROW, because the text of the error is checked
        // too.
        try
        {
            dollars.GetCount(gems.get(), 1, 5);
            FAIL() << "converted without rates";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Trying to get rewards for rank where rewards are empty GetCount");
        }
    }
} // namespace RewardServicesTests
