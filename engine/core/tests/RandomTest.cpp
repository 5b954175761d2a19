#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
    TEST(Random, TheGlobalSourceRepeatsFromASeed)
    {
        std::vector<float> first, second;
        Engine::Random::InitState(42);
        for (int i = 0; i < 8; ++i)
            first.push_back(Engine::Random::Value());
        Engine::Random::InitState(42);
        for (int i = 0; i < 8; ++i)
            second.push_back(Engine::Random::Value());
        EXPECT_EQ(first, second);
        Engine::Random::Reset();
    }

    TEST(Random, RangesKeepTheirBounds)
    {
        Engine::Random::InitState(7);
        for (int i = 0; i < 1000; ++i)
        {
            const int32_t n = Engine::Random::Range(-2, 3);
            EXPECT_GE(n, -2);
            EXPECT_LT(n, 3);
            const int32_t swapped = Engine::Random::Range(3, -2);
            EXPECT_GE(swapped, -2);
            EXPECT_LT(swapped, 3);
            const float f = Engine::Random::Range(1.0f, 2.0f);
            EXPECT_GE(f, 1.0f);
            EXPECT_LE(f, 2.0f);
            EXPECT_LE(Engine::Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        }
        EXPECT_EQ(Engine::Random::Range(4, 4), 4);
        Engine::Random::Reset();
    }

    TEST(Random, ScriptedDrawsComeFirstThenTheGeneratorGoesOn)
    {
        Engine::Random::InitState(3);
        const float unscripted = Engine::Random::Value();
        Engine::Random::InitState(3);
        Engine::Random::ScriptDraws({0.0f, 1.0f, 0.5f, 0.25f, 1.0f, 0.0f});
        EXPECT_EQ(Engine::Random::Value(), 0.0f);
        EXPECT_EQ(Engine::Random::Value(), 1.0f);
        EXPECT_EQ(Engine::Random::Range(2.0f, 4.0f), 3.0f);
        EXPECT_EQ(Engine::Random::Range(0, 8), 2);
        // An integer range stays short of its upper end, the whole int range included.
        EXPECT_EQ(Engine::Random::Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
        EXPECT_EQ(Engine::Random::Range(INT32_MIN, INT32_MAX), INT32_MIN);
        EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(Engine::Random::Value(), unscripted);

        Engine::Random::ScriptDraws({0.5f});
        Engine::Random::Reset();
        EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 0u);
    }
} // namespace
