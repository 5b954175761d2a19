#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/LifecycleRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport
{
    using Engine::Testing::LifecycleRecorder;

    // A world with one scene, driven through the passes the frame loop runs.
    class WorldTest : public ::testing::Test
    {
    protected:
        WorldTest() { LifecycleRecorder::Log().clear(); }
        ~WorldTest() override { LifecycleRecorder::Log().clear(); }

        void Frame()
        {
            world.RunStartPass();
            world.RunUpdatePass();
            world.RunLateUpdatePass();
            world.RunDestroyPass();
            world.ReleaseDestroyed();
        }

        Engine::World world;
        Engine::Scene* scene = world.CreateScene("Main");
    };

    using Log = std::vector<std::string>;
} // namespace TestSupport
