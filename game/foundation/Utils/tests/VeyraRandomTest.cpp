/*
 * Checks the random helper in two ways: scripted draws pin the exact ends of each range, and a
 * seeded run checks bounds and coverage. Both steer the engine's global generator, which the
 * fixture resets after each test.
 */
#include "game/Utils/VeyraRandom.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

using Scripts::Runtime::Utils::VeyraRandom;

namespace
{
    class VeyraRandomTest : public ::testing::Test
    {
    protected:
        // Runs after a failed test too, so a script or seed cannot leak into the next one.
        ~VeyraRandomTest() override { Engine::Random::Reset(); }

        VeyraRandom random;
    };
} // namespace

TEST_F(VeyraRandomTest, TheEndsOfEveryRangeAsTheGameUsesThem)
{
    constexpr int32_t Smallest = std::numeric_limits<int32_t>::min();
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    // The lowest and the highest draw of the engine's generator.
    Engine::Random::ScriptDraws({0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f});
    // The scripted draws are used up in order, low then high for each pair of calls, so adding or
    // moving a call shifts the later expectations.
    EXPECT_EQ(random.Value(), 0.0f);
    EXPECT_EQ(random.Value(), 1.0f);
    EXPECT_EQ(random.Range(2.0f, 5.0f), 2.0f);
    EXPECT_EQ(random.Range(2.0f, 5.0f), 5.0f) << "both ends of a float range";
    EXPECT_EQ(random.Range(2, 5), 2);
    EXPECT_EQ(random.Range(2, 5), 4) << "an int range stops short of its upper end";
    EXPECT_EQ(random.Next(), Smallest) << "negative values included";
    EXPECT_EQ(random.Next(), Largest - 1);
}

TEST_F(VeyraRandomTest, SeededDrawsStayInsideTheirRangesAndCoverThem)
{
    Engine::Random::InitState(5);
    std::set<int32_t> seen;
    bool negative = false;
    for (int i = 0; i < 2000; ++i)
    {
        const int32_t n = random.Range(-1, 2);
        EXPECT_GE(n, -1);
        EXPECT_LT(n, 2);
        seen.insert(n);
        const float f = random.Range(0.5f, 0.75f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 0.75f);
        const float v = random.Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        // Once a negative value is seen, the short circuit skips Next, so later passes make one
        // call fewer.
        negative = negative || random.Next() < 0;
    }
    EXPECT_EQ(seen, (std::set<int32_t>{-1, 0, 1}));
    EXPECT_TRUE(negative);
}
