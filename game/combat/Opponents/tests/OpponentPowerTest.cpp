#include "game/Opponents/BezierCurveOpponentArmyCalculator.h"
#include "game/Opponents/UnitSlotDistributionCalculator.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/Utils/VeyraRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Scripts::Runtime::Opponents;

namespace
{
    BezierCurveOpponentArmyCalculator DesignersCurve()
    {
        return BezierCurveOpponentArmyCalculator({0.0f, 0.0f}, {0.75f, 0.3f}, {1.0f, 1.0f});
    }

    RankProgressDefinition Rank(int32_t from, int32_t to, Engine::Vector2 power)
    {
        RankProgressDefinition rank;
        rank.TrophiesFrom = from;
        rank.TrophiesTo = to;
        rank.OponentRange = power;
        return rank;
    }

    class SwitchingProvider final : public ISetupProvider<BezierSetup>
    {
    public:
        BezierSetup GetSetup() override
        {
            ++Reads;
            return Setup;
        }
        BezierSetup Setup;
        int Reads = 0;
    };
} // namespace

TEST(BezierCurveOpponentArmyCalculator, TheDesignersCurveStaysLowForMostOfARankAndMeetsItsEnds)
{
    auto curve = DesignersCurve();
    struct Case
    {
        int32_t score;
        float power;
    };
    // A rank of scores 0..100 whose opponents have power 0..1: the curve itself.
    const Case cases[] = {{0, 0.0f}, {25, 0.1188f}, {50, 0.2875f}, {75, 0.5412f}, {100, 1.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(curve.Calculate({0, 100}, {0, 1}, c.score), c.power, 5e-5f) << c.score;

    // The rank's first and last score give exactly the ends of its opponent range.
    const RankProgressDefinition rank = Rank(100, 300, {1000, 3000});
    EXPECT_EQ(curve.CalculateFromArenaRank(rank, 100), 1000.0f);
    EXPECT_EQ(curve.CalculateFromArenaRank(rank, 300), 3000.0f);
    // Half way through a rank of power 1000..3000.
    EXPECT_NEAR(curve.CalculateFromArenaRank(rank, 200), 1575.0f, 0.5f);
}

TEST(BezierCurveOpponentArmyCalculator, ReadsItsProviderBeforeEveryCalculation)
{
    SwitchingProvider provider;
    provider.Setup = {{0, 0}, {0.75f, 0.3f}, {1, 1}};
    BezierCurveOpponentArmyCalculator curve(&provider);
    EXPECT_EQ(provider.Reads, 1);
    EXPECT_NEAR(curve.Calculate({0, 100}, {0, 1}, 50), 0.2875f, 5e-5f);
    // A straight curve: the power follows the score.
    provider.Setup = {{0, 0}, {0.5f, 0.5f}, {1, 1}};
    EXPECT_NEAR(curve.Calculate({0, 100}, {0, 1}, 50), 0.5f, 1e-6f);
    EXPECT_EQ(provider.Reads, 3);
}

TEST(BezierCurveOpponentArmyCalculator, NeverDividesByZeroNorRootsANegativeNumber)
{
    auto curve = DesignersCurve();
    // A rank of one score is at its end.
    EXPECT_EQ(curve.CalculateFromArenaRank(Rank(40, 40, {10, 20}), 40), 20.0f);

    // x on a line: the linear equation.
    BezierCurveOpponentArmyCalculator straight({0, 0}, {0.5f, 0.5f}, {1, 1});
    EXPECT_NEAR(straight.CurveCalculation(0.3f), 0.3f, 1e-6f);
    BezierCurveOpponentArmyCalculator flat({0, 0}, {0, 0.5f}, {0, 1});
    EXPECT_EQ(flat.CurveCalculation(0.3f), 0.3f);

    // Far beyond the rank's end the root's argument is negative; it counts as 0.
    EXPECT_NEAR(curve.CurveCalculation(2.0f), 1.5f, 1e-6f);
    EXPECT_TRUE(std::isfinite(curve.Calculate({0, 100}, {0, 1}, 200)));
}

TEST(RankProgressDefinition, BothEndsAreInTheRank)
{
    const RankProgressDefinition rank = Rank(100, 199, {});
    EXPECT_FALSE(rank.IsInRange(99));
    EXPECT_TRUE(rank.IsInRange(100));
    EXPECT_TRUE(rank.IsInRange(199));
    EXPECT_FALSE(rank.IsInRange(200));
}

TEST(UnitSlotDistributionCalculator, CreaturesForASlotsShare)
{
    UnitSlotDistributionCalculator calculator;
    struct Case
    {
        float slot;
        float unit;
        int32_t count;
    };
    const Case cases[] = {{100, 10, 31}, {10, 10, 3}, {2, 1, 2}, {1, 1, 1}, {5, 100, 0}, {0, 0, 0}, {-0.5f, 0.1f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(calculator.CalculateUnitCount(c.slot, c.unit), c.count) << c.slot << " / " << c.unit;

    for (float unit : {0.0f, 1e-30f})
    {
        Engine::Log::ScopedCapture capture;
        EXPECT_EQ(calculator.CalculateUnitCount(1e6f, unit), std::numeric_limits<int32_t>::max());
        EXPECT_TRUE(capture.Contains("OVERFLOW: CalculateUnitCount()"));
    }
}

TEST(UnitSlotDistributionCalculator, EachSlotDrawsItsShareAroundAnEvenSplit)
{
    Scripts::Runtime::Utils::VeyraRandom random;
    UnitSlotDistributionCalculator calculator(&random);
    EXPECT_EQ(calculator.Calculate(4, 1000, 0.0f, nullptr), (std::vector<float>{250, 250, 250, 250}));
    EXPECT_TRUE(calculator.Calculate(0, 1000, 0.2f, nullptr).empty());

    // Both ends of the variance can be drawn.
    Engine::Random::ScriptDraws({0.0f, 1.0f, 0.5f});
    EXPECT_EQ(calculator.Calculate(3, 300, 0.5f, nullptr), (std::vector<float>{50, 150, 100}));

    // A source given to the call is used instead of the calculator's own.
    Engine::Random::ScriptDraws({1.0f});
    UnitSlotDistributionCalculator withoutOwn;
    EXPECT_EQ(withoutOwn.Calculate(1, 100, 0.1f, &random), (std::vector<float>{110}));
    Engine::Random::Reset();
}
