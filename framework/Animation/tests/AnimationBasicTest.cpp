/*
 * Tests a clip-playing component on a simulated clock of 0.25 seconds a frame, so the one-second
 * clip lasts four steps. The fixture builds an object with one clip and counts completion signals;
 * the tests then request playback, run frames and look at the engine player that the component
 * creates and destroys. Creating and destroying that player takes frames, so the checks depend on
 * how many of them run between a call and an expectation.
 */
#include "framework/Animation/AnimationBasic.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using Korvel::Framework::Animation::AnimationBasic;
using namespace Engine;

namespace
{
    class AnimationBasicTest : public ::testing::Test
    {
    protected:
        // One clip of a second, requested by hand unless an auto-play mode is given.
        AnimationBasic* Make(AnimationBasic::AutoPlayIndex autoPlay = AnimationBasic::AutoPlayIndex::None)
        {
            object = SceneObject::Create("MapObject");
            // Kept inactive during setup, so that the enable below finds the clip, the auto-play
            // mode and the listener in place.
            object->SetActive(false);
            auto* animation = object->AddComponent<AnimationBasic>();
            auto clip = std::make_shared<AnimationClip>();
            clip->Name = "Bounce";
            clip->Length = 1.0f;
            animation->Animations.push_back(clip);
            animation->m_AutoPlayIntex = autoPlay;
            animation->SIGNAL_ANIMATION_COMPLETED.Add([this](AnimationBasic*) { ++completed; });
            object->SetActive(true);
            return animation;
        }

        ClipPlayer* Player() const { return object->GetComponent<ClipPlayer>(); }

        Testing::HeadlessRuntime runtime{0.25};
        SceneObject* object = nullptr;
        int completed = 0;
    };
} // namespace

TEST_F(AnimationBasicTest, PlaysInTheNextFrameAndIsGoneAtTheEnd)
{
    AnimationBasic* animation = Make();
    animation->PlayOnIndex();
    // The request alone creates nothing; the player appears one frame later.
    EXPECT_EQ(Player(), nullptr);
    runtime.RunFrames(1);
    ClipPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->PlayAutomatically());
    const auto& clip = animation->Animations[0];
    ASSERT_EQ(clip->Events.size(), 2u);
    EXPECT_EQ(clip->Events[0].FunctionName, "EndAnimation");
    EXPECT_EQ(clip->Events[0].Time, 1.0f);
    EXPECT_EQ(clip->Events[1].FunctionName, "StartAnimation");
    EXPECT_TRUE(clip->Legacy);
    EXPECT_TRUE(player->IsPlaying());

    // Six frames are 1.5 seconds, enough for the one-second clip to end and for the player to be
    // removed.
    runtime.RunFrames(6);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_EQ(animation->Player(), nullptr);
}

TEST_F(AnimationBasicTest, ReturnsToTheFirstFrameOnceTheClipEnds)
{
    AnimationBasic* animation = Make();
    animation->OnComepleteAnimationDefault = true;
    animation->PlayOnIndex();
    runtime.RunFrames(1);
    ClipState* state = Player()->State("Bounce");
    // Stops in the very frame of completion, while the replayed clip still waits for its start
    // event. The player check ends the loop if the player vanishes without a signal.
    while (completed == 0 && Player() != nullptr)
        runtime.RunFrames(1);
    EXPECT_EQ(completed, 1);
    // The replay waits at time 0 until the start event destroys it.
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(state->Time(), 0.0f);
    runtime.RunFrames(2);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimationBasicTest, OtherWrapModesCompleteOnlyWhenStopped)
{
    AnimationBasic* animation = Make();
    animation->m_WrapMode = WrapMode::Loop;
    animation->PlayOnIndex();
    // Twelve frames are three clip lengths, so a completion signalled per pass would already have
    // been counted.
    runtime.RunFrames(12);
    EXPECT_EQ(completed, 0);
    ASSERT_NE(Player(), nullptr);
    animation->StopCurrentAnimation();
    runtime.RunFrames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Player(), nullptr);
}

TEST_F(AnimationBasicTest, PlayingTheSameClipAgainOnlyReappliesTheStartTime)
{
    AnimationBasic* animation = Make();
    animation->PlayOnIndex();
    runtime.RunFrames(3);
    ClipPlayer* player = Player();
    const float time = player->State("Bounce")->Time();
    animation->PlayOnIndex();
    runtime.RunFrames(1);
    // Same player and a later time: the second request neither rebuilt the player nor rewound the
    // clip.
    EXPECT_EQ(Player(), player);
    EXPECT_GT(player->State("Bounce")->Time(), time);

    animation->m_StartTimeMode = AnimationBasic::StartTime::FromStart;
    animation->PlayOnIndex();
    // No frame runs in between, so the start time is applied inside the call itself.
    EXPECT_EQ(player->State("Bounce")->Time(), 0.0f);

    // Forced, the clip gets a fresh player once the old one is gone.
    animation->PlayOnIndexForce();
    runtime.RunFrames(1);
    EXPECT_EQ(Player(), nullptr);
    runtime.RunFrames(1);
    ASSERT_NE(Player(), nullptr);
    EXPECT_NE(Player(), player);
}

TEST_F(AnimationBasicTest, OnceModesPlayOnlyOnTheFirstEnable)
{
    for (auto mode : {AnimationBasic::AutoPlayIndex::IndexOnce, AnimationBasic::AutoPlayIndex::RandomOnce})
    {
        // The counter belongs to the fixture and would carry the first mode's two completions into
        // the second pass.
        completed = 0;
        AnimationBasic* animation = Make(mode);
        runtime.RunFrames(6);
        EXPECT_EQ(completed, 1);
        object->SetActive(false);
        object->SetActive(true);
        runtime.RunFrames(6);
        EXPECT_EQ(completed, 1);
        // Re-arms the once mode; the toggle that follows is the enable that uses it.
        animation->ResetOnceSetttings();
        object->SetActive(false);
        object->SetActive(true);
        runtime.RunFrames(6);
        EXPECT_EQ(completed, 2);
    }
}

TEST_F(AnimationBasicTest, DisablingPausesAndEnablingResumes)
{
    AnimationBasic* animation = Make();
    animation->PlayOnIndex();
    runtime.RunFrames(3);
    ClipState* state = Player()->State("Bounce");
    const float paused = state->NormalizedTime();
    animation->SetEnabled(false);
    runtime.RunFrames(3);
    EXPECT_EQ(state->NormalizedTime(), paused);
    animation->SetEnabled(true);
    EXPECT_FLOAT_EQ(state->NormalizedTime(), paused);
    runtime.RunFrames(1);
    // The clip is one second long, so a frame of 0.25 seconds is also 0.25 of normalized time. A
    // larger gain would mean that the paused frames were caught up.
    EXPECT_FLOAT_EQ(state->NormalizedTime(), paused + 0.25f);
    EXPECT_EQ(completed, 0);
}
