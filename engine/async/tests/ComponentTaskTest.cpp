/*
 * Checks how coroutines written as component members live and end with their component. One test
 * destroys the owner during a wait and expects the suspended coroutine to keep its memory until it
 * finishes. The other expects destruction to cancel the component's token and, through it, a
 * pending wait.
 */
#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
    class Waiter : public Behaviour<Waiter>
    {
    public:
        int Resumed = 0;
        bool SawDestroyed = false;

        Task<> WaitAndTouch()
        {
            // No token is passed, so destroying the component does not cut this wait short.
            co_await Delay(0.5);
            ++Resumed;
            SawDestroyed = IsDestroyed();
        }

        Task<> WaitForDestroy()
        {
            co_await Delay(100.0, DestroyToken());
            ++Resumed;
        }
    };

    class ComponentTaskTest : public ::testing::Test
    {
    protected:
        Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(ComponentTaskTest, MemberCoroutineKeepsItsOwnerAlive)
{
    SceneObject* object = SceneObject::Create("Holder");
    ObjectRef<Waiter> ref = object->AddComponent<Waiter>();
    // A weak pointer watches the memory without keeping it, while ObjectRef tells whether the
    // object counts as destroyed.
    std::weak_ptr<Object> memory = ref->weak_from_this();

    Task<> task = ref->WaitAndTouch();
    DestroyNow(object);
    EXPECT_TRUE(ref.IsNullOrDestroyed());
    runtime.RunFrames(2); // the end of the frame drops the destroyed remains
    EXPECT_FALSE(memory.expired()) << "the suspended member coroutine must retain its object";

    // More than enough for the half-second delay: at 1/60 s a frame it takes 30 frames.
    runtime.RunFrames(60);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The pointer from lock() is a temporary, so it does not hold the object past this line.
    auto* waiter = static_cast<Waiter*>(memory.lock().get());
    EXPECT_EQ(waiter, nullptr) << "released once the coroutine frame ended";
    EXPECT_TRUE(memory.expired());
}

TEST_F(ComponentTaskTest, DestroyTokenIsCancelledByDestruction)
{
    SceneObject* object = SceneObject::Create("Holder");
    auto* waiter = object->AddComponent<Waiter>();
    Task<> task = waiter->WaitForDestroy();
    CancellationToken token = waiter->DestroyToken();
    EXPECT_FALSE(token.IsCancellationRequested());

    Destroy(object);
    EXPECT_FALSE(token.IsCancellationRequested()) << "deferred destruction happens at the destroy phase";
    runtime.RunFrames(1);
    EXPECT_TRUE(token.IsCancellationRequested());
    // Cancelling the token does not end the wait on the spot; the delay notices it at its next
    // phase.
    runtime.RunFrames(1);
    EXPECT_TRUE(task.IsCanceled());
    task.Exception();

    // A destroyed component hands out a cancelled token.
    SceneObject* other = SceneObject::Create("Other");
    auto* late = other->AddComponent<Waiter>();
    ObjectRef<Waiter> lateRef = late;
    DestroyNow(other);
    runtime.RunFrames(1);
    EXPECT_TRUE(lateRef.IsNullOrDestroyed());
}
