/*
 * Plays a one-second clip with three events and checks which of them a listener on the same object
 * receives, in what order, and where the clip's state stands afterwards. Frames last 0.3 s, so the
 * expected lists follow from the number of frames run. Marks pile up in the listener until a test
 * clears them.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace
{
    class Listener : public Behaviour<Listener>, public ReceivesAnimationEvents<Listener>
    {
    public:
        static void DescribeAnimationEvents(AnimationEvents<Listener>& events)
        {
            // The cast spells out the string signature, which matches the text each event gets
            // from WithString.
            events.Receive("Mark", static_cast<void (Listener::*)(const std::string&)>(&Listener::Mark));
        }
        void Mark(const std::string& what) { marks.push_back(what); }
        std::vector<std::string> marks;
    };

    std::shared_ptr<AnimationClip> Clip(WrapMode wrap)
    {
        auto clip = std::make_shared<AnimationClip>();
        clip->Name = "Wave";
        clip->Length = 1.0f;
        clip->WrapMode = wrap;
        // Out of order on purpose: they are sent by time.
        clip->Events = {AnimationEvent::WithString("Mark", "end"), AnimationEvent::WithString("Mark", "half"),
                        AnimationEvent::WithString("Mark", "start")};
        // "start" is given no time and relies on the default being 0.
        clip->Events[0].Time = 1.0f;
        clip->Events[1].Time = 0.5f;
        return clip;
    }

    struct Fixture : ::testing::Test
    {
        // Members are built in this order, and the later ones need the earlier: the object its
        // runtime, the listener its object.
        Testing::HeadlessRuntime runtime{0.3};
        SceneObject* object = SceneObject::Create("Animated");
        Listener* listener = object->AddComponent<Listener>();

        ClipPlayer* Player(WrapMode wrap)
        {
            auto* player = object->AddComponent<ClipPlayer>();
            auto clip = Clip(wrap);
            // Nothing may play before a test says so, or extra marks would come in. The clip is
            // both set and added by name, because tests call Play() as well as Play("Wave").
            player->SetPlayAutomatically(false);
            player->SetClip(clip);
            player->AddClip(clip, clip->Name);
            return player;
        }
    };
    using ClipPlayerTest = Fixture;
    using Marks = std::vector<std::string>;
} // namespace

TEST_F(ClipPlayerTest, SendsTheEventsAFrameCrossesInTimeOrder)
{
    ClipPlayer* player = Player(WrapMode::Default);
    ASSERT_TRUE(player->Play("Wave"));
    EXPECT_FALSE(player->Play("Missing"));
    runtime.RunFrames(2);
    EXPECT_EQ(listener->marks, (Marks{"start", "half"}));
    ClipState* state = player->State("Wave");
    EXPECT_NEAR(state->NormalizedTime(), 0.6f, 1e-5f);
    // Two more frames would reach 1.2 s, so the clip ends and its time stays at exactly 1.0.
    runtime.RunFrames(2);
    EXPECT_EQ(listener->marks, (Marks{"start", "half", "end"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(state->Time(), 1.0f);

    // Played again after its end, a once-only clip starts over.
    listener->marks.clear();
    player->Play("Wave");
    runtime.RunFrames(1);
    EXPECT_EQ(listener->marks, (Marks{"start"}));
}

TEST_F(ClipPlayerTest, WrapModes)
{
    struct Case
    {
        WrapMode wrap;
        Marks expected;
        bool playing;
    };
    // 2.1 s are two passes and 0.1 s, so Loop sends "start" a third time. ClampForever sends no
    // more than Once but still counts as playing.
    const Case cases[] = {
        {WrapMode::Once, {"start", "half", "end"}, false},
        {WrapMode::Loop, {"start", "half", "end", "start", "half", "end", "start"}, true},
        {WrapMode::ClampForever, {"start", "half", "end"}, true},
    };
    for (const auto& c : cases)
    {
        ClipPlayer* player = Player(c.wrap);
        listener->marks.clear();
        player->Play();
        runtime.RunFrames(7); // 2.1 s
        EXPECT_EQ(listener->marks, c.expected) << static_cast<int>(c.wrap);
        EXPECT_EQ(player->IsPlaying(), c.playing) << static_cast<int>(c.wrap);
        // The listener is shared, and a looping player left alive would send its marks into the
        // next case.
        DestroyNow(player);
    }
}

TEST_F(ClipPlayerTest, ZeroSpeedHoldsAndAMovedTimeSendsItsEvent)
{
    ClipPlayer* player = Player(WrapMode::Default);
    player->Play();
    runtime.RunFrames(1);
    ClipState* state = player->State("Wave");
    state->SetSpeed(0.0f);
    runtime.RunFrames(3);
    EXPECT_NEAR(state->Time(), 0.3f, 1e-5f);
    listener->marks.clear();
    // The jump from 0.3 to 1.0 sends only the event at the new time, not "half" in between, and
    // does so even at speed 0.
    state->SetNormalizedTime(1.0f);
    runtime.RunFrames(1);
    EXPECT_EQ(listener->marks, (Marks{"end"}));
}
