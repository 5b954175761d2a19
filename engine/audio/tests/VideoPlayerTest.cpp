/*
 * Steps a VideoPlayer through a headless runtime and checks its clock, frame numbers and
 * callbacks. The playback tests use 0.1 s runtime frames and clips of 10 frames a second, so one
 * runtime frame moves the video on by one picture and the expected numbers can be counted by hand.
 * Preparation also advances with runtime frames, so nothing is ready straight after the request.
 */
#include "engine/audio/VideoPlayer.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{
    // The cast drops a fractional frame: 1.0 s at 10 gives 10 frames and 0.3 s at 10 gives 3.
    std::shared_ptr<Engine::Audio::VideoClip> Clip(double length, double frameRate)
    {
        auto clip = std::make_shared<Engine::Audio::VideoClip>();
        clip->Length = length;
        clip->FrameRate = frameRate;
        clip->FrameCount = static_cast<uint64_t>(length * frameRate);
        return clip;
    }
} // namespace

TEST(VideoPlayer, PreparesOnTheNextFramePlaysOnTheUnscaledClockAndReportsTheEndOnce)
{
    Engine::Testing::HeadlessRuntime runtime(0.1);
    Engine::SceneObject* screen = Engine::SceneObject::Create("Video");
    auto* image = screen->AddComponent<Engine::UI::Image>();
    auto* player = screen->AddComponent<Engine::Audio::VideoPlayer>();
    player->TargetImage = image;
    player->SetClip(Clip(1.0, 10.0));
    int prepared = 0;
    int ended = 0;
    player->prepareCompleted.Add(
        Engine::Delegate<void(Engine::Audio::VideoPlayer*)>([&prepared](Engine::Audio::VideoPlayer*) { ++prepared; }));
    player->loopPointReached.Add(
        Engine::Delegate<void(Engine::Audio::VideoPlayer*)>([&ended](Engine::Audio::VideoPlayer*) { ++ended; }));

    // Game time stands still from here on, so a player that followed the scaled clock would stay
    // at 0.
    Engine::Time::SetTimeScale(0.0f);
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    runtime.RunFrames(1);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_EQ(prepared, 1);
    player->Play();
    ASSERT_NE(image->GetSprite(), nullptr) << "the placeholder picture is drawn into the image";
    runtime.RunFrames(5);
    EXPECT_NEAR(player->Time(), 0.5, 1e-6) << "a paused game does not hold the video";
    EXPECT_EQ(player->Frame(), 5);
    // Eight more frames would reach 1.3 s, past the 1.0 s clip. The time stops at the length, and
    // the frames run after the end do not report it again.
    runtime.RunFrames(8);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 1.0);

    // Mute is kept for each track separately, so track 1 is unaffected.
    player->SetDirectAudioMute(0, true);
    EXPECT_TRUE(player->GetDirectAudioMute(0));
    EXPECT_FALSE(player->GetDirectAudioMute(1));
    player->Stop();
    EXPECT_EQ(player->Frame(), 0);
}

TEST(VideoPlayer, AClipDescriptorReadsAndRefusesANegativeLength)
{
    Engine::Testing::HeadlessRuntime runtime;
    // The type has to be registered before FromJson can resolve the "$type" name.
    Engine::Audio::VideoClip::RegisterType();
    auto asset = Engine::DataAssetTypes::FromJson(
        R"({"$type": "VideoClip", "Length": 10, "FrameRate": 25, "FrameCount": 250})", "Intro");
    // The cast pointer owns nothing; asset keeps the clip alive for the checks.
    auto* clip = dynamic_cast<Engine::Audio::VideoClip*>(asset.get());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->FrameCount, 250u);
    EXPECT_THROW(Engine::DataAssetTypes::FromJson(R"({"$type": "VideoClip", "Length": -1})", "Bad"),
                 std::runtime_error);
}

TEST(VideoPlayer, IntoATextureItPreparesAfterTheLatencyReportsEachShownFrameLoopsAndRewinds)
{
    Engine::Testing::HeadlessRuntime runtime(0.1);
    // Declared after the runtime it is built on, so it is destroyed first.
    Engine::Render::RenderPipeline pipeline(runtime.Get(), std::make_unique<Engine::Render::NullRenderer>());
    auto* player = Engine::SceneObject::Create("Video")->AddComponent<Engine::Audio::VideoPlayer>();
    player->TargetTexture = std::make_shared<Engine::Render::RenderTexture>(64, 36, "Video");
    ASSERT_TRUE(player->TargetTexture->IsCreated());
    auto clip = Clip(0.3, 10.0);
    clip->PrepareLatency = 0.45;
    player->SetClip(clip);
    player->SetLooping(true);
    std::vector<int64_t> frames;
    int ends = 0;
    player->frameReady.Add(Engine::Delegate<void(Engine::Audio::VideoPlayer*, int64_t)>(
        [&frames](Engine::Audio::VideoPlayer*, int64_t frame) { frames.push_back(frame); }));
    player->loopPointReached.Add(
        Engine::Delegate<void(Engine::Audio::VideoPlayer*)>([&ends](Engine::Audio::VideoPlayer*) { ++ends; }));

    // Play without an earlier Prepare starts the preparation itself. Four frames make 0.4 s, short
    // of the 0.45 s latency; the fifth makes 0.5 s and passes it.
    player->Play();
    runtime.RunFrames(4);
    EXPECT_FALSE(player->IsPrepared()) << "0.4 s of the 0.45 s latency";
    runtime.RunFrames(1);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_TRUE(frames.empty()) << "frame-ready reports are off until switched on";

    player->Stop();
    player->SetSendFrameReadyEvents(true);
    // With no latency left, a single frame after Play is enough to show frame 0.
    clip->PrepareLatency = 0.0;
    player->Play();
    runtime.RunFrames(1);
    EXPECT_EQ(frames, (std::vector<int64_t>{0})) << "the first frame shows once the clip is prepared";
    // The clip has frames 0 to 2. Two steps show 1 and 2; the third reaches 0.3 s, the length,
    // which reports the end and wraps to frame 0.
    runtime.RunFrames(3);
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 2, 0})) << "a looping clip starts again at its end";
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->IsPlaying());

    // Seeking adds no report of its own: the list grows from four entries to five with the next
    // frame, which shows 1, and stays at five once reports are off.
    player->SetFrame(0);
    runtime.RunFrames(1);
    EXPECT_EQ(frames.back(), 1);
    player->SetSendFrameReadyEvents(false);
    runtime.RunFrames(1);
    EXPECT_EQ(frames.size(), 5u);

    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 1.0f);
    player->SetDirectAudioVolume(0, 0.0f);
    // A volume above 1 reads back as 1.0, and setting it does not touch the track's mute.
    player->SetDirectAudioVolume(2, 7.0f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 0.0f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(2), 1.0f);
    EXPECT_FALSE(player->GetDirectAudioMute(2));
    // The player lives in the scene and can outlast the local pipeline, so its hold on the texture
    // is dropped while the pipeline still exists.
    player->TargetTexture.reset();
    // Screen state is static and would otherwise carry over into later tests.
    Engine::Screen::Reset();
}
