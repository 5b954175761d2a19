#pragma once

#include "framework/Utilities/FastUpdate.h"

#include "engine/core/Random.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

// A headless runtime at four frames a second, with the frame dispatcher made afresh.
class AnimationFixture : public ::testing::Test
{
protected:
    AnimationFixture() { Korvel::Framework::Core::Utilities::FastUpdate::Reset(); }
    ~AnimationFixture() override
    {
        Korvel::Framework::Core::Utilities::FastUpdate::Reset();
        Engine::Random::Reset();
    }

    Engine::Testing::HeadlessRuntime runtime{0.25};
};
