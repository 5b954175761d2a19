/*
 * Checks the seeded generator, the weighted item choice and the timed chances. SeedRandom objects
 * carry their own state, while the selector and Randomizer draw from the engine's global
 * generator, which tests seed for repeatable draws and reset afterwards. The timed chances also
 * depend on the frame clock, so their fixture owns a headless runtime and moves time by running
 * frames.
 */
#include "engine/core/Random.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Randomization/ProbabilityItemSelector.h"
#include "framework/Core/Randomization/Randomizer.h"
#include "framework/Core/Randomization/SeedRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    using namespace Korvel::Framework::Core::Randomization;

    // Stored seeds regenerate content, so the sequence of a seed must never change.
    TEST(SeedRandom, ASeedGivesAFixedSequence)
    {
        SeedRandom random(12345);
        std::vector<int32_t> next;
        for (int i = 0; i < 4; ++i)
            next.push_back(random.Next());
        EXPECT_EQ(next, (std::vector<int32_t>{1597315867, 279270659, 2068745071, 103809606}));
        // Continues the same stream as the fifth draw, so adding or reordering calls above would
        // change the expected values.
        EXPECT_EQ(random.Range(0, 100), 44);
        // The hexadecimal literal spells out the exact binary value, which permits a comparison
        // without tolerance.
        EXPECT_EQ(random.Value(), 0x1.5de60ep-7f);
    }

    TEST(SeedRandom, EqualSeedsRepeatAndMissingSeedsDiffer)
    {
        SeedRandom first(-7), second(-7);
        // Both start from entropy; sixteen rounds make a full match by chance practically
        // impossible.
        SeedRandom loose1, loose2;
        bool looseDiffer = false;
        for (int i = 0; i < 16; ++i)
        {
            EXPECT_EQ(first.Next(), second.Next());
            EXPECT_EQ(first.Range(-50, 50), second.Range(-50, 50));
            // The float form accepts bounds in reverse order, unlike the integer form.
            EXPECT_EQ(first.Range(2.0f, -3.0f), second.Range(2.0f, -3.0f));
            looseDiffer = looseDiffer || loose1.Next() != loose2.Next();
        }
        EXPECT_TRUE(looseDiffer);
    }

    TEST(SeedRandom, RangesStayInsideTheirBounds)
    {
        SeedRandom random(99);
        for (int i = 0; i < 2000; ++i)
        {
            const int32_t n = random.Next();
            EXPECT_GE(n, 0);
            EXPECT_LT(n, std::numeric_limits<int32_t>::max());
            // The distance between these bounds is 2^32 - 1, too large for a signed 32-bit number,
            // so this would expose an overflow in the range arithmetic.
            const int32_t wide = random.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
            EXPECT_LT(wide, std::numeric_limits<int32_t>::max());
            const int32_t small = random.Range(-3, 4);
            EXPECT_GE(small, -3);
            EXPECT_LT(small, 4);
            const float value = random.Value();
            EXPECT_GE(value, 0.0f);
            EXPECT_LE(value, 1.0f);
            const float reversed = random.Range(5.0f, 1.0f);
            EXPECT_LE(reversed, 5.0f);
            EXPECT_GE(reversed, 1.0f);
        }
        // Equal bounds are legal and return that bound.
        EXPECT_EQ(random.Range(3, 3), 3);
        // The upper bound is exclusive, so 0 is the only possible result.
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(random.Range(0, 1), 0);
        EXPECT_THROW(random.Range(5, 3), std::invalid_argument);
    }

    struct SumCase
    {
        std::vector<double> Probabilities;
        bool Accepted;
    };

    TEST(ProbabilityItemSelector, ChecksThatTheProbabilitiesAddUpToOne)
    {
        // An empty list adds up to 0 and is refused like any other wrong sum.
        const SumCase cases[] = {
            {{0.333, 0.333, 0.333}, true}, // the sum rounds to 1.00
            {{0.5, 0.49}, true},           // 0.99 lies within 0.01 of 1 in single precision
            {{0.5, 0.48}, false},          {{1.0}, true}, {{0.6, 0.6}, false}, {{}, false},
        };
        for (const auto& c : cases)
        {
            std::vector<ProbabilityItem<std::string>> items;
            // The items share one value because only the sum of their probabilities matters here.
            for (const double p : c.Probabilities)
                items.emplace_back("v", p);
            if (c.Accepted)
            {
                EXPECT_NO_THROW(ProbabilityItemSelector::Select(items)) << c.Probabilities.size();
            }
            else
            {
                try
                {
                    ProbabilityItemSelector::Select(items);
                    ADD_FAILURE() << "accepted " << c.Probabilities.size() << " items";
                }
                catch (const std::invalid_argument& error)
                {
                    EXPECT_STREQ(error.what(), "Sum of Probabilities isn`t 1");
                }
            }
        }
    }

    TEST(ProbabilityItemSelector, PicksTheFirstItemWhoseShareCoversTheDraw)
    {
        const std::vector<ProbabilityItem<std::string>> single{{"only", 1.0}};
        const std::vector<ProbabilityItem<std::string>> pair{{"low", 0.25}, {"high", 0.75}};
        for (int32_t seed = 1; seed <= 40; ++seed)
        {
            // Seeding again before each step replays the same draw: one run reads it directly, the
            // next lets Select use it. This holds only as long as Select's first draw is a plain
            // Value().
            Engine::Random::InitState(seed);
            EXPECT_EQ(ProbabilityItemSelector::Select(single).Value(), "only");

            Engine::Random::InitState(seed);
            const float draw = Engine::Random::Value();
            Engine::Random::InitState(seed);
            // The boundary belongs to the first item: a draw of exactly 0.25 gives "low", while
            // 0.3 needs the running sum of 1 and gives "high".
            EXPECT_EQ(ProbabilityItemSelector::Select(pair).Value(), draw <= 0.25f ? "low" : "high") << draw;
        }
        Engine::Random::Reset();
    }

    class RandomizerTest : public ::testing::Test
    {
    protected:
        void SetUp() override { Randomizer::Reset(); }
        void TearDown() override
        {
            // The map of ids and the generator are both global and would otherwise carry over into
            // later tests.
            Randomizer::Reset();
            Engine::Random::Reset();
        }

        // Runs frames of a quarter second until `seconds` more have passed on the frame clock.
        void Advance(float seconds)
        {
            // Time moves in whole frames, so 9.5 seconds take 38 of them, and a target between two
            // frames would be overshot.
            const float target = Engine::Time::ScaledTime() + seconds;
            while (Engine::Time::ScaledTime() < target)
                runtime.RunFrames(1);
        }

        // A quarter is exact in binary, so adding up frames brings no rounding error into the time
        // limits.
        Engine::Testing::HeadlessRuntime runtime{0.25};
    };

    TEST_F(RandomizerTest, AChanceOpensAfterTheWaitAndIsSureAfterTwiceIt)
    {
        runtime.RunFrames(1);
        // A new id is open at once, by chance: a zero chance says no, a sure one yes.
        EXPECT_FALSE(Randomizer::SanceInTime("chest", 10.0f, 0.0f, false));
        // Asking whether an id exists does not file it.
        EXPECT_FALSE(Randomizer::IsExistSanceInTime("other"));
        EXPECT_TRUE(Randomizer::SanceInTime("chest", 10.0f, 1.0f, false));

        // Counting from the grant above, the checks that follow happen at 9.5, 10.5 and 20.5
        // seconds, against limits of 10 and 20.
        Advance(9.5f);
        EXPECT_FALSE(Randomizer::SanceInTime("chest", 10.0f, 1.0f, false)); // within the wait
        Advance(1.0f);
        EXPECT_FALSE(Randomizer::SanceInTime("chest", 10.0f, 0.0f, false)); // open, by chance
        EXPECT_TRUE(Randomizer::SanceInTime("chest", 10.0f, 1.0f, true));   // a look does not restart it
        Advance(10.0f);
        EXPECT_TRUE(Randomizer::SanceInTime("chest", 10.0f, 0.0f, false));  // sure after twice the wait
        EXPECT_FALSE(Randomizer::SanceInTime("chest", 10.0f, 1.0f, false)); // and the wait restarted

        Randomizer::SanceInTimeRemove("chest");
        EXPECT_FALSE(Randomizer::IsExistSanceInTime("chest"));
        // Files the removed id again with the current time, so even a sure chance is refused right
        // after.
        Randomizer::SanceInTimeSetExpired("chest");
        EXPECT_FALSE(Randomizer::SanceInTime("chest", 10.0f, 1.0f, false));
    }

    TEST_F(RandomizerTest, PointsAroundACircleLieBetweenTheTwoDistances)
    {
        Engine::Random::InitState(5);
        for (int i = 0; i < 200; ++i)
        {
            const float distance = Randomizer::OutsideCirclePos(2.0f, 3.0f).Magnitude();
            // The small tolerance absorbs rounding from normalizing the direction and scaling it.
            EXPECT_GE(distance, 2.0f - 1e-4f);
            EXPECT_LE(distance, 3.0f + 1e-4f);
        }
    }
} // namespace
