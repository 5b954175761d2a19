/*
 * Checks how TimingWrapper shapes progress, finishes and starts. The curve test calls the static
 * GetOverrideTime directly, while the others enable a wrapper and step it with Update, using
 * linear shaping so results equal raw progress.
 */
#include "framework/Animator/TimingWrapper.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>

using Korvel::Framework::Visuals::TimingWrapper;
using Type = TimingWrapper::ANIMATION_TYPE;

TEST(TimingWrapper, ShapesKeepTheirOwnConstants)
{
    struct Case
    {
        Type type;
        float t;
        float expected;
    };
    // DIGITAL is probed on both sides of its edge: 0.5 still gives 1, 0.5001 gives 0. The cast 42
    // expects 1, not its input 0.2.
    const Case cases[] = {
        {Type::SIN, 0.25f, (std::sin(0.25f * 6.283f) + 1.0f) * 0.5f},
        {Type::HALF_SIN, 0.5f, std::sin(0.5f * 3.1415f)},
        {Type::QUATER_SIN, 1.0f, std::sin(1.57079f)},
        {Type::COS, 0.0f, 1.0f},
        {Type::DIGITAL, 0.5f, 1.0f},
        {Type::DIGITAL, 0.5001f, 0.0f},
        {Type::LINEAR, 0.3f, 0.3f},
        {Type::OUT_QUINT, 0.0f, 0.0f},
        {static_cast<Type>(42), 0.2f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TimingWrapper::GetOverrideTime(c.t, c.type), c.expected) << static_cast<int>(c.type);
}

TEST(TimingWrapper, RunsToCompletionOnceAndThenHoldsOne)
{
    TimingWrapper wrapper;
    wrapper.m_AnimationType = Type::LINEAR;
    wrapper.m_Repeats = 1;
    // OnEnable or Update must raise this zero to MINIMAL_DURATION.
    wrapper.m_Duration = 0.0f;
    int completions = 0;
    wrapper.COMPLETED_ANIMATION.Add(
        [&](TimingWrapper* sender)
        {
            EXPECT_EQ(sender, &wrapper);
            ++completions;
        });
    wrapper.OnEnable();
    // Updates continue past the end to show that completion is not raised again.
    for (int i = 0; i < 5; ++i)
        wrapper.Update(0.25f);
    EXPECT_EQ(wrapper.m_Duration, TimingWrapper::MINIMAL_DURATION);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(wrapper.GetT(), 1.0f);
}

TEST(TimingWrapper, StartModes)
{
    TimingWrapper wrapper;
    wrapper.m_AnimationType = Type::LINEAR;
    wrapper.m_StartType = TimingWrapper::START_TYPE::RANDOM_ONCE;
    Engine::Random::ScriptDraws({0.5f});
    wrapper.OnEnable();
    // The scripted draw starts progress at 0.5, and the step adds 0.25.
    EXPECT_NEAR(wrapper.Update(0.25f), 0.75f, 1e-5f);
    // Once only: a second enable leaves the progress running.
    wrapper.OnEnable();
    // Continues from 0.75: 0.75 + 0.125 = 0.875.
    EXPECT_NEAR(wrapper.Update(0.125f), 0.875f, 1e-5f);
    Engine::Random::Reset();
}
