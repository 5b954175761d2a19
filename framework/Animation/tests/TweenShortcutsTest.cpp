/*
 * Runs the show and hide scale tweens and the animator component frame by frame on a headless
 * runtime with a step of 0.1, and reads the result from the transform's local scale. The frame
 * counts follow from that step, so a change of step or duration moves the points at which the
 * scale is checked.
 */
#include "framework/Animation/TweenAnimator.h"
#include "framework/Animation/TweenExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/tween/Shortcuts.h"

#include <gtest/gtest.h>

using Korvel::Framework::Animation::TweenAnimator;
using Korvel::Framework::Components::Extensions::TweenExtensions;

namespace
{
    class TweenShortcutsTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime{0.1};
        Engine::SceneObject* object = Engine::SceneObject::Create("Popup");
        Engine::Transform* transform = object->GetTransform();

        float ScaleX() const { return transform->LocalScale().x; }
    };
} // namespace

TEST_F(TweenShortcutsTest, ShowOvershootsThenSettlesAndCallsBack)
{
    int called = 0;
    TweenExtensions::DOAnimateShow(transform, 0.3f, [&] { ++called; });
    // Three frames make 3 * 0.1 = 0.3, the time passed in, and end at the overshoot peak. Settling
    // takes further frames, so the callback must not have run yet.
    runtime.RunFrames(3);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-4f);
    EXPECT_EQ(called, 0);
    runtime.RunFrames(2);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    EXPECT_EQ(transform->LocalScale().z, ScaleX());
    EXPECT_EQ(called, 1);
}

TEST_F(TweenShortcutsTest, HideOvershootsFirstThenShrinksToNothing)
{
    TweenExtensions::DOAnimateHide(transform, 0.3f);
    runtime.RunFrames(2);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-4f);
    runtime.RunFrames(3);
    EXPECT_NEAR(ScaleX(), 0.0f, 1e-4f);
}

TEST_F(TweenShortcutsTest, TheAnimatorPlaysItsSequenceAtTheGivenSpeed)
{
    auto* animator = object->AddComponent<TweenAnimator>();
    // With no SequenceBuilder set, Play() leaves no valid current sequence.
    animator->Play();
    EXPECT_FALSE(animator->Current().IsValid());

    animator->SequenceBuilder = [this]
    {
        Engine::Sequence sequence = Engine::Sequence::Create();
        sequence.Append(Engine::Tweening::ScaleTo(transform, Engine::Vector3{2, 2, 2}, 0.4f));
        return sequence;
    };
    // At speed 2 the 0.4 tween needs 0.2, which is two frames.
    animator->PlaySequence(2.0f);
    runtime.RunFrames(2);
    EXPECT_NEAR(ScaleX(), 2.0f, 1e-4f);

    // Without this the replay would start at its target and the check for less than 2 would fail.
    // Play() runs at normal speed, so two frames cover half the tween and four finish it.
    transform->SetLocalScale({1, 1, 1});
    animator->Play();
    runtime.RunFrames(2);
    EXPECT_LT(ScaleX(), 2.0f);
    runtime.RunFrames(2);
    EXPECT_NEAR(ScaleX(), 2.0f, 1e-4f);
}
