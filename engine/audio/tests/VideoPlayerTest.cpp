#include "engine/audio/VideoPlayer.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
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
    runtime.RunFrames(8);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 1.0);

    player->SetDirectAudioMute(0, true);
    EXPECT_TRUE(player->GetDirectAudioMute(0));
    EXPECT_FALSE(player->GetDirectAudioMute(1));
    player->Stop();
    EXPECT_EQ(player->Frame(), 0);
}

TEST(VideoPlayer, AClipDescriptorReadsAndRefusesANegativeLength)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::Audio::VideoClip::RegisterType();
    auto asset = Engine::DataAssetTypes::FromJson(
        R"({"$type": "VideoClip", "Length": 10, "FrameRate": 25, "FrameCount": 250})", "Intro");
    auto* clip = dynamic_cast<Engine::Audio::VideoClip*>(asset.get());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->FrameCount, 250u);
    EXPECT_THROW(Engine::DataAssetTypes::FromJson(R"({"$type": "VideoClip", "Length": -1})", "Bad"),
                 std::runtime_error);
}
