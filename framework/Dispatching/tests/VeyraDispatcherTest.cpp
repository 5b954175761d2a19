/*
 * Runs the dispatcher in a headless runtime: one test follows its callbacks over several frames,
 * the other its lookup when a component already exists or has been destroyed.
 */
#include "framework/Dispatching/VeyraDispatcher.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using Korvel::Framework::Core::Dispatching::VeyraDispatcher;

namespace
{
    // _instance is static and outlives a test, so it is cleared both before and after; the
    // destructor body runs while the runtime member still exists.
    class VeyraDispatcherTest : public ::testing::Test
    {
    protected:
        VeyraDispatcherTest() { VeyraDispatcher::Reset(); }
        ~VeyraDispatcherTest() override { VeyraDispatcher::Reset(); }
        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(VeyraDispatcherTest, OneDispatcherKeptAcrossLoadsRunsItsUpdateCallbacksEveryFrame)
{
    VeyraDispatcher* first = VeyraDispatcher::Instance();
    VeyraDispatcher* second = VeyraDispatcher::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Owner()->Name(), "VeyraDispatcher");
    EXPECT_EQ(runtime.GetWorld().FindObjectsOfType<VeyraDispatcher>().size(), 1u);
    EXPECT_EQ(first->Owner()->GetScene(), runtime.GetWorld().KeepScene());

    int starts = 0;
    int updates = 0;
    first->m_OnStart->Add([&starts] { ++starts; });
    // Kept in a variable so that the same delegate can be passed to Remove later.
    Engine::Delegate<void()> count([&updates] { ++updates; });
    first->m_OnUpdate->Add(count);
    runtime.RunFrames(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 3);
    first->m_OnUpdate->Remove(count);
    runtime.RunFrames(2);
    EXPECT_EQ(updates, 3);
}

TEST_F(VeyraDispatcherTest, FindsAnExistingDispatcherAndReplacesADestroyedOne)
{
    auto* placed = Engine::SceneObject::Create("Placed")->AddComponent<VeyraDispatcher>();
    EXPECT_EQ(VeyraDispatcher::Instance(), placed);
    // The stored reference now points to a destroyed object, which Instance() must notice and
    // replace.
    Engine::DestroyNow(placed->Owner());
    VeyraDispatcher* made = VeyraDispatcher::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->Owner()->Name(), "Placed");
}
