/*
 * Checks in a headless runtime that an object carrying a DebugActiveWarningPanel has been made
 * inactive by the end of the first frame, with no call from outside.
 */
#include "game/Screens/DebugActiveWarningPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

namespace
{
    using Scripts::Runtime::Screens::DebugActiveWarningPanel;

    TEST(DebugActiveWarningPanelTest, TheWarningHidesItselfWhenCreated)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Engine::SceneObject* warning = Engine::SceneObject::Create("DebugWarning");
        warning->AddComponent<DebugActiveWarningPanel>();
        runtime.RunFrames(1);
        EXPECT_FALSE(warning->ActiveSelf());
    }
} // namespace
