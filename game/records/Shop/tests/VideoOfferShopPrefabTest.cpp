/*
 * Runs the video offer view on a headless runtime against a fake prepare service and checks what
 * it shows and what it does to the sound. MakeView builds the scene, Initialize hands the view its
 * context and Show starts the offer. A test then drives the rest by settling the service's Answer,
 * raising IntroEnded, running frames or deactivating objects. Outcomes are read from the image
 * textures and alphas, the rewards panel, the service's recorded Calls and the log. The sound
 * manager and the device's memory size are reached through static calls, so the fixture sets both
 * before and after each test.
 */
#include "game/Shop/VideoOfferShopPrefab.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/AlphaGroup.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Shop/ISpecialOfferPopupView.h"
#include "game/Shop/IVideoOfferPrepareService.h"
#include "game/Shop/SpecialOfferWithPrefab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Audio::SoundManager;
using Scripts::Runtime::Shop::VideoOfferShopPrefab;

namespace
{
    // The popup as the view sees it among its ancestors.
    class PopupMark final : public Engine::Behaviour<PopupMark>, public Scripts::Runtime::Shop::ISpecialOfferPopupView
    {
    };

    // The id comes back in the recorded "ready video" call and in the log line about the offer
    // that is not ready, so changing it means changing those expectations too.
    class VideoOffer final : public Scripts::Runtime::Shop::SpecialOfferWithPrefab
    {
    public:
        std::string Id() const override { return "video"; }
    };

    // Answers readiness when the test says, with the textures the test gives.
    class FakePrepare final : public Scripts::Runtime::Shop::IVideoOfferPrepareService
    {
    public:
        ENGINE_DECLARE_BASES(FakePrepare, IVideoOfferPrepareService);

        // Holds only readiness requests and audio switches, in call order. Preparing clips,
        // registering them and fetching textures leave no entry, so comparing the whole list says
        // nothing about those.
        std::vector<std::string> Calls;
        // Both textures are null until a test sets them. The fixture fills them for its own
        // service, while the fallback test uses a second service that leaves them null.
        std::shared_ptr<Engine::Render::RenderTexture> Intro;
        std::shared_ptr<Engine::Render::RenderTexture> Loop;
        // One source serves every readiness request: the view waits until a test sets the result,
        // and a result set before Show is there as soon as it is asked for.
        Engine::TaskCompletionSource<bool> Answer;
        Engine::Event<> IntroEnded;

        Engine::Task<std::shared_ptr<Engine::Audio::VideoClip>> PrepareAsync(const Engine::AssetRef&,
                                                                             Engine::CancellationToken) override
        {
            return Engine::Task<std::shared_ptr<Engine::Audio::VideoClip>>::FromResult(nullptr);
        }
        void RegisterOfferClips(const std::string&, const std::vector<Engine::AssetRef>&) override {}
        Engine::Task<bool> EnsureReadyForOfferAsync(Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer,
                                                    Engine::CancellationToken token) override
        {
            // Recorded before the wait begins, so a test can see that the view asked while Answer
            // is still open.
            Calls.push_back("ready " + offer.Id());
            return Answer.GetTask().WithCancellation(token);
        }
        void SetAudioEnabled(bool enabled) override { Calls.push_back(enabled ? "audio on" : "audio off"); }
        std::shared_ptr<Engine::Render::RenderTexture> GetIntroRenderTexture() const override { return Intro; }
        std::shared_ptr<Engine::Render::RenderTexture> GetLoopRenderTexture() const override { return Loop; }
        Engine::Event<>& OnIntroEnded() override { return IntroEnded; }
    };

    class VideoOfferShopPrefabTest : public ::testing::Test
    {
    protected:
        VideoOfferShopPrefabTest()
        {
            SoundManager::Reset();
            // The memory size decides between video and fallback picture, so it is fixed here. The
            // low-memory test overwrites it before it builds its view.
            Engine::Platform::Device::SetSystemMemorySizeMb(8192);
            service.Intro = std::make_shared<Engine::Render::RenderTexture>(64, 36, "IntroRT");
            service.Loop = std::make_shared<Engine::Render::RenderTexture>(64, 36, "LoopRT");
            context.DependencyManager().Register(&service);
        }
        ~VideoOfferShopPrefabTest() override
        {
            Engine::Platform::Device::SetSystemMemorySizeMb(0);
            SoundManager::Reset();
        }

        // The view inside a popup or on its own, with both pictures and a rewards panel.
        VideoOfferShopPrefab* MakeView(bool inPopup, bool rewardsOnStart = true)
        {
            // A null parent leaves the view on its own, with no popup mark above it.
            Engine::SceneObject* parent = nullptr;
            if (inPopup)
            {
                popup = Engine::SceneObject::Create("Popup");
                popup->AddComponent<PopupMark>();
                // The view hangs two levels below the mark (Popup, Content, VideoOffer), so
                // looking only at its direct parent would not find the popup.
                parent = Engine::SceneObject::Create("Content", popup);
            }
            Engine::SceneObject* root = Engine::SceneObject::Create("VideoOffer", parent);
            // The object stays inactive until the images, the panel and the flag are assigned, so
            // that whatever the view does on activation finds them in place.
            root->SetActive(false);
            auto* intro = Engine::SceneObject::Create("Intro", root)->AddComponent<Engine::UI::RawImage>();
            // The fallback pictures are separate objects from the service's render textures, which
            // lets a test tell by pointer which of the two an image shows.
            intro->SetTexture(IntroPicture);
            auto* loop = Engine::SceneObject::Create("Loop", root)->AddComponent<Engine::UI::RawImage>();
            loop->SetTexture(LoopPicture);
            Engine::SceneObject* rewards = Engine::SceneObject::Create("Rewards", root);
            auto* view = root->AddComponent<VideoOfferShopPrefab>();
            view->m_IntroImage = intro;
            view->m_LoopImage = loop;
            view->m_RewardsPanel = rewards;
            view->DisplayRewardsOnStart = rewardsOnStart;
            root->SetActive(true);
            return view;
        }

        static float Alpha(const Engine::ObjectRef<Engine::UI::RawImage>& image) { return image->GetColor().a; }
        static Engine::SceneObject* Rewards(VideoOfferShopPrefab* view) { return view->m_RewardsPanel.Get(); }
        static float RewardsScale(VideoOfferShopPrefab* view) { return Rewards(view)->GetTransform()->LocalScale().x; }
        // MakeView puts no AlphaGroup on the panel, so the component has to come from the view.
        // Call this only once the rewards have been revealed with their animation.
        static float RewardsAlpha(VideoOfferShopPrefab* view)
        {
            return Rewards(view)->GetComponent<Engine::UI::AlphaGroup>()->Alpha();
        }

        // Outlive the runtime, as the game's services outlive its views.
        FakePrepare service;
        Scripts::Testing::FakeGameContext context;
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture log;
        VideoOffer offer;
        // Set by MakeView for a view in a popup, null before that and replaced by the next such
        // call. A view made outside a popup leaves it as it was.
        Engine::SceneObject* popup = nullptr;
        std::shared_ptr<Engine::Render::Texture2D> IntroPicture = std::make_shared<Engine::Render::Texture2D>(4, 4);
        std::shared_ptr<Engine::Render::Texture2D> LoopPicture = std::make_shared<Engine::Render::Texture2D>(4, 4);
    };
} // namespace

TEST_F(VideoOfferShopPrefabTest, TheClipListIsTheValidIntroThenTheValidLoop)
{
    VideoOfferShopPrefab* view = MakeView(false);
    EXPECT_TRUE(view->GetClipAssetReferences().empty());
    Engine::Catalog::Current().Add("clips/Loop", std::make_shared<Engine::Audio::VideoClip>());
    // This key is not in the catalogue, so the intro is dropped and the loop moves up to index 0:
    // two references are set and one comes back.
    view->m_IntroClipRef = Engine::AssetRef("clips/Unknown");
    view->m_LoopClipRef = Engine::AssetRef("clips/Loop");
    const auto clips = view->GetClipAssetReferences();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].Key(), "clips/Loop");
}

TEST_F(VideoOfferShopPrefabTest, AtTheLowMemoryThresholdTheFallbackShowsWithTheRewardsAndNoVideoIsAsked)
{
    // The limit itself counts as low memory. Setting exactly the constant pins the comparison as
    // inclusive; one that took only smaller sizes would ask the service and fail here.
    Engine::Platform::Device::SetSystemMemorySizeMb(VideoOfferShopPrefab::LOW_END_MEMORY_THRESHOLD_MB);
    // With the flag off, a popup view normally holds the rewards back until the intro ends. No
    // intro plays here, so the fallback has to reveal them by itself.
    VideoOfferShopPrefab* view = MakeView(true, false);
    view->Initialize(context);
    view->Show(offer);
    EXPECT_TRUE(service.Calls.empty()) << "the service is never asked";
    EXPECT_EQ(view->m_IntroImage->GetTexture(), IntroPicture);
    EXPECT_EQ(view->m_LoopImage->GetTexture(), LoopPicture);
    EXPECT_FLOAT_EQ(Alpha(view->m_IntroImage), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(view->m_LoopImage), 1.0f);
    EXPECT_TRUE(view->IntroFinished());
    EXPECT_TRUE(Rewards(view)->ActiveSelf()) << "revealed, animated";
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(RewardsAlpha(view), 1.0f);
    EXPECT_FLOAT_EQ(RewardsScale(view), 1.0f);
    EXPECT_FALSE(SoundManager::IsMusicPaused());
}

TEST_F(VideoOfferShopPrefabTest, OutsideThePopupTheLoopIsOpaqueAtOnceTheRewardsShowAndTheMusicIsUntouched)
{
    VideoOfferShopPrefab* view = MakeView(false, false);
    view->Initialize(context);
    view->Show(offer);
    EXPECT_FALSE(view->IsInPopup());
    // Checked while Answer is still open: the render textures and alphas are in place as soon as
    // Show returns, without waiting for readiness.
    EXPECT_EQ(view->m_LoopImage->GetRenderTexture(), service.Loop);
    EXPECT_EQ(view->m_IntroImage->GetRenderTexture(), service.Intro);
    EXPECT_FLOAT_EQ(Alpha(view->m_LoopImage), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(view->m_IntroImage), 0.0f);
    EXPECT_TRUE(Rewards(view)->ActiveSelf()) << "outside the popup the rewards show whatever the flag says";
    EXPECT_EQ(service.Calls, (std::vector<std::string>{"ready video"})) << "no sound is asked for";

    service.Answer.SetResult(true);
    runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(Alpha(view->m_LoopImage), 1.0f);
    EXPECT_FALSE(SoundManager::IsMusicPaused());
    view->Owner()->SetActive(false);
    EXPECT_EQ(service.Calls.size(), 1u) << "leaving the strip leaves the sound alone";
}

TEST_F(VideoOfferShopPrefabTest, InThePopupTheRewardsPopInAtTheIntrosEndUnscaled)
{
    VideoOfferShopPrefab* view = MakeView(true, false);
    view->Initialize(context);
    view->Show(offer);
    service.Answer.SetResult(true);
    // A frame is run so that the code waiting on Answer can carry on before the state is checked.
    runtime.RunFrames(1);
    EXPECT_TRUE(view->IsInPopup());
    EXPECT_FALSE(Rewards(view)->ActiveSelf()) << "it waits for the intro's end";
    EXPECT_FLOAT_EQ(Alpha(view->m_IntroImage), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(view->m_LoopImage), 0.0f);
    // The order is part of the check: sound is switched on before readiness is asked for.
    EXPECT_EQ(service.Calls, (std::vector<std::string>{"audio on", "ready video"}));
    EXPECT_TRUE(SoundManager::IsMusicPaused());

    // Half a second a frame, on a stopped game clock: the pop-in runs on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    // The pop-in has two legs: scale 0.7 to 1.1 in 0.18 s, then 1.1 to 1.0 by 0.25 s. Steps of
    // 0.09 s land on the middle and the end of the first leg.
    runtime.SetFixedStep(0.09);
    service.IntroEnded.Invoke();
    EXPECT_FLOAT_EQ(Alpha(view->m_IntroImage), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(view->m_LoopImage), 1.0f);
    ASSERT_TRUE(Rewards(view)->ActiveSelf());
    EXPECT_FLOAT_EQ(RewardsAlpha(view), 0.0f);
    EXPECT_FLOAT_EQ(RewardsScale(view), 0.7f);
    runtime.RunFrames(1);
    // A linear move would stand at 0.7 + 0.4 * 0.5 = 0.9 here, so a larger value shows the easing.
    EXPECT_GT(RewardsScale(view), 0.7f + 0.4f * 0.5f) << "eased out: past half way at half time";
    EXPECT_LT(RewardsAlpha(view), 1.0f);
    runtime.RunFrames(1);
    EXPECT_NEAR(RewardsScale(view), 1.1f, 2e-3) << "the overshoot at 0.18 s";
    EXPECT_NEAR(RewardsAlpha(view), 1.0f, 2e-3);
    // The second leg lasts 0.25 - 0.18 = 0.07 s, so one step of 0.035 s lands on its middle, half
    // way between 1.1 and 1.0.
    runtime.SetFixedStep(0.035);
    runtime.RunFrames(1);
    EXPECT_NEAR(RewardsScale(view), 1.05f, 5e-3) << "eased in and out: half way at half time";
    // Three more steps bring the time to 0.215 + 0.105 = 0.32 s, past the end at 0.25 s.
    runtime.RunFrames(3);
    EXPECT_FLOAT_EQ(RewardsScale(view), 1.0f) << "settled at 0.25 s";

    service.IntroEnded.Invoke();
    EXPECT_FLOAT_EQ(RewardsScale(view), 1.0f) << "one pop-in a show";
    // The fixture's destructor resets only sound and memory size, so the time scale is put back
    // here.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(VideoOfferShopPrefabTest, ClosingThePopupResumesTheMusicOnlyWhenThisViewPausedIt)
{
    for (const bool pausedBefore : {false, true})
    {
        SCOPED_TRACE(pausedBefore ? "the music was paused already" : "the music was playing");
        // Both rounds share the sound manager and the service, so the music state and the recorded
        // calls are cleared before the second view is made.
        SoundManager::Reset();
        if (pausedBefore)
            SoundManager::PauseMusic();
        service.Calls.clear();
        VideoOfferShopPrefab* view = MakeView(true);
        view->Initialize(context);
        view->Show(offer);
        EXPECT_TRUE(Rewards(view)->ActiveSelf()) << "visible from the start";
        // The view claims the pause only if the music was playing. With music already paused it
        // reports false, and closing must then leave the music paused.
        EXPECT_EQ(view->PausedMusic(), !pausedBefore);
        EXPECT_TRUE(SoundManager::IsMusicPaused());
        // Deactivates the popup rather than the view, so the view has to react to an ancestor
        // being switched off.
        popup->SetActive(false);
        EXPECT_EQ(service.Calls.back(), "audio off");
        EXPECT_EQ(SoundManager::IsMusicPaused(), pausedBefore);
        EXPECT_FALSE(view->PausedMusic());
        Engine::Destroy(popup);
        runtime.RunFrames(1);
        // The service outlives its views, so a subscription left behind would call into a
        // destroyed view at the next intro's end.
        EXPECT_TRUE(service.IntroEnded.Empty()) << "the destroyed view stops listening";
    }
}

TEST_F(VideoOfferShopPrefabTest, AnOfferNotReadyOrAServiceWithoutTexturesEndsInTheFallback)
{
    VideoOfferShopPrefab* view = MakeView(true, false);
    view->Initialize(context);
    view->Show(offer);
    service.Answer.SetResult(false);
    runtime.RunFrames(1);
    EXPECT_EQ(view->m_LoopImage->GetTexture(), LoopPicture);
    EXPECT_FLOAT_EQ(Alpha(view->m_LoopImage), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(view->m_IntroImage), 0.0f);
    EXPECT_TRUE(Rewards(view)->ActiveSelf());
    EXPECT_TRUE(log.Contains("[VideoOfferShopPrefab] offer 'video' video not ready; showing fallback image."));

    // Ready, but with null textures: a positive answer alone is not enough to show video.
    FakePrepare empty;
    empty.Answer.SetResult(true);
    Scripts::Testing::FakeGameContext emptyContext;
    emptyContext.DependencyManager().Register(&empty);
    VideoOfferShopPrefab* other = MakeView(false);
    other->Initialize(emptyContext);
    other->Show(offer);
    runtime.RunFrames(1);
    EXPECT_EQ(other->m_LoopImage->GetTexture(), LoopPicture);
    EXPECT_TRUE(log.Contains("reported ready but produced no render textures"));

    // Initialize is left out on purpose, so this view has no service to ask. No frame is run
    // either: the fallback and its log line come within Show itself.
    VideoOfferShopPrefab* alone = MakeView(false);
    alone->Show(offer);
    EXPECT_TRUE(
        log.Contains("[VideoOfferShopPrefab] no prepare service available; showing fallback image without video."));
    EXPECT_TRUE(alone->IntroFinished());
}
