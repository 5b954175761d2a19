/*
 * Drives a VideoOfferPrepareService in a headless runtime and checks how it turns an offer into
 * playing video. An offer gets a clip list, either registered directly or read off its view asset;
 * EnsureReadyForOfferAsync then loads the clips, prepares them on an intro and a loop player and
 * reports true once enough frames are decoded. Tests start an async call, run frames or cancel a
 * token, and then read the players, the log and the entry counts. The catalog, template registry,
 * addressable cache and sound settings are reached through static calls, so the fixture sets them
 * up and resets them around each test. Playback tests must call Start first; registration and
 * PrepareAsync are also exercised without it.
 */
#include "game/Shop/VideoOfferPrepareService.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/audio/SoundManager.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Addressables/AddressableManager.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/RecordsTesting/VideoOfferViewAsset.h"
#include "game/Shop/SpecialOfferWithPrefab.h"
#include "game/Shop/VideoOfferShopPrefab.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::Audio::VideoClip;
using Engine::Audio::VideoPlayer;
using Korvel::Framework::Addressables::AddressableManager;
using Scripts::Runtime::Shop::VideoOfferPrepareService;

namespace
{
    // An offer with a view asset of its own, under an id of its own.
    class VideoOffer final : public Scripts::Runtime::Shop::SpecialOfferWithPrefab
    {
    public:
        // An empty view leaves the offer without a usable view asset, so tests that register clips
        // by hand pass "" and keep the lazy lookup out of the way. hasVideo is independent of the
        // view: an offer can claim a video and still have no asset to read it from.
        VideoOffer(std::string id, std::string view, bool hasVideo) : m_Id(std::move(id))
        {
            m_PrefabReference = Engine::AssetRef(std::move(view));
            m_HasVideo = hasVideo;
        }
        std::string Id() const override { return m_Id; }

    private:
        std::string m_Id;
    };

    // An offer without a view asset.
    class PlainOffer final : public Korvel::Framework::Shop::SpecialOffers::SpecialOffer
    {
    public:
        explicit PlainOffer(std::string id) : m_Id(std::move(id)) {}
        std::string Id() const override { return m_Id; }

    private:
        std::string m_Id;
    };

    // Length follows from the other two values: 90 frames at 30 per second give 3 seconds.
    // frameRate is a divisor and must not be zero. The default size of 0 by 0 is deliberate input,
    // as the service then has to pick a texture size itself.
    std::shared_ptr<VideoClip> Clip(const std::string& name, uint64_t frames, double frameRate = 30.0,
                                    uint32_t width = 0, uint32_t height = 0)
    {
        auto clip = std::make_shared<VideoClip>();
        clip->SetName(name);
        clip->FrameRate = frameRate;
        clip->FrameCount = frames;
        clip->Length = static_cast<double>(frames) / frameRate;
        clip->Width = width;
        clip->Height = height;
        return clip;
    }

    // Members are built in declaration order and before the constructor body runs, so runtime
    // exists when pipeline asks for it, and Intro and Loop are real clips by the time they go into
    // the catalog.
    class VideoOfferPrepareServiceTest : public ::testing::Test
    {
    protected:
        VideoOfferPrepareServiceTest()
        {
            // These resets clear what an earlier test in the same process may have left in static
            // state, and must come before the registrations below.
            Engine::Audio::SoundManager::Reset();
            AddressableManager::Reset();
            Engine::Catalog::Current().Add("clips/Intro", Intro);
            Engine::Catalog::Current().Add("clips/Loop", Loop);
            // Known, but its loads fail.
            Engine::TemplateRegistry::Register("clips/Broken",
                                               []() -> Engine::SceneObject* { throw std::runtime_error("no clip"); });
        }
        ~VideoOfferPrepareServiceTest() override
        {
            // The service is shut down while the context, runtime and caches it uses are still
            // there. This also runs after tests that never started the service or have already
            // ended it, so DeInitialize has to tolerate both.
            service.DeInitialize();
            AddressableManager::Reset();
            Engine::TemplateRegistry::Reset();
            Engine::Audio::SoundManager::Reset();
            Engine::Screen::Reset();
        }

        // Kept out of the constructor so that a test can install its own clock first, or use the
        // service without players.
        void Start() { service.Initialize(context); }

        // The view asset at the address, with a clip list when intro or loop is given.
        int& View(const std::string& address, const char* intro, const char* loop)
        {
            auto builds = std::make_shared<int>(0);
            m_Builds.push_back(builds);
            Engine::TemplateRegistry::Register(address,
                                               [builds, intro, loop]
                                               {
                                                   ++*builds;
                                                   return Scripts::Testing::BuildVideoOfferViewAsset(intro, loop);
                                               });
            return *builds;
        }

        // Runs the runtime until the answer is there. A test that needs to see the pending state,
        // or to cancel midway, has to call the service directly.
        bool Ready(Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer, Engine::CancellationToken token = {})
        {
            return runtime.Await(service.EnsureReadyForOfferAsync(offer, token));
        }

        // Keeps the order of the keys, which matters: the first valid clip goes to the intro
        // player and the second to the loop player.
        void Register(const std::string& id, std::vector<const char*> clips)
        {
            std::vector<Engine::AssetRef> references;
            for (const char* clip : clips)
                references.emplace_back(clip);
            service.RegisterOfferClips(id, references);
        }

        // Mute flag and volume must agree. A player that is muted but still at volume 1 is neither
        // Muted nor Audible, so a half-applied change fails both checks. The exact comparison
        // works because 0 and 1 are set values, not computed ones.
        static bool Muted(const VideoPlayer* player)
        {
            return player->GetDirectAudioMute(0) && player->GetDirectAudioVolume(0) == 0.0f;
        }
        static bool Audible(const VideoPlayer* player)
        {
            return !player->GetDirectAudioMute(0) && player->GetDirectAudioVolume(0) == 1.0f;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Engine::Render::RenderPipeline pipeline{runtime.Get(), std::make_unique<Engine::Render::NullRenderer>()};
        Engine::Log::ScopedCapture log;
        Scripts::Testing::FakeGameContext context;
        // Three seconds long with a size of its own, so its texture can be told apart from one of
        // the fallback size.
        std::shared_ptr<VideoClip> Intro = Clip("Intro", 90, 30.0, 640, 360);
        // Two seconds long and of size 0 by 0. Looping is a setting of the player, not of this
        // clip.
        std::shared_ptr<VideoClip> Loop = Clip("Loop", 60);
        VideoOfferPrepareService service;

    private:
        // Keeps the counters alive for the references that View hands out, even if a factory is
        // replaced or dropped.
        std::vector<std::shared_ptr<int>> m_Builds;
    };
} // namespace

TEST_F(VideoOfferPrepareServiceTest, TheHostCarriesBothPlayersAcrossSceneLoadsUntilTheServiceEnds)
{
    Start();
    Engine::SceneObject* host = service.Host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->Name(), "[VideoOfferPrepareService_Host]");
    EXPECT_EQ(host->GetScene(), runtime.GetWorld().KeepScene());
    ASSERT_NE(service.IntroPlayer(), nullptr);
    ASSERT_NE(service.LoopPlayer(), nullptr);
    EXPECT_FALSE(service.IntroPlayer()->IsLooping());
    EXPECT_TRUE(service.LoopPlayer()->IsLooping());
    EXPECT_TRUE(Muted(service.IntroPlayer())) << "silent until a view asks for sound";
    EXPECT_TRUE(log.Contains("[VideoOfferPrepareService] Created host"));

    service.DeInitialize();
    runtime.RunFrames(1);
    EXPECT_EQ(service.Host(), nullptr);
    EXPECT_EQ(service.IntroPlayer(), nullptr);

    // The offer is given a clip because one without clips counts as ready; the false below can
    // then come only from the service having ended.
    Register("offer", {"clips/Intro"});
    VideoOffer offer("offer", "", true);
    EXPECT_FALSE(Ready(offer));
    EXPECT_TRUE(
        log.Contains("[VideoOfferPrepareService] EnsureReady: service not initialized; skipping offer 'offer'."));
}

// There are three ways to have no video: an offer type without a view asset, a flag that says no,
// and an empty asset reference. Each ends as a registration with an empty clip list, which is
// different from not being registered.
TEST_F(VideoOfferPrepareServiceTest, AnOfferWithoutViewAssetOrVideoIsReadyAtOnceAndItsViewAssetIsNotTriedTwice)
{
    Start();
    int& withoutVideoBuilds = View("views/NoVideo", nullptr, nullptr);
    int& plainViewBuilds = View("views/Plain", nullptr, nullptr);
    PlainOffer plain("plain");
    VideoOffer noVideo("no-video", "views/NoVideo", false);
    VideoOffer unset("unset", "", true);
    for (Korvel::Framework::Shop::SpecialOffers::ISpecialOffer* offer :
         std::initializer_list<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*>{&plain, &noVideo, &unset})
    {
        SCOPED_TRACE(offer->Id());
        // Called directly because Ready would run frames and hide a wait.
        auto ready = service.EnsureReadyForOfferAsync(*offer, {});
        ASSERT_TRUE(ready.IsCompletedSuccessfully()) << "without waiting a frame";
        EXPECT_TRUE(ready.Result());
        EXPECT_TRUE(service.IsRegistered(offer->Id()));
        EXPECT_TRUE(service.RegisteredClips(offer->Id()).empty());
    }
    EXPECT_EQ(withoutVideoBuilds, 0) << "the flag says there is no video: the view asset is not loaded";

    // Here the flag promises a video, so the asset has to be built once to find out that it holds
    // no clips. The second call finds the empty registration and leaves the count at 1.
    VideoOffer plainView("plain-view", "views/Plain", true);
    EXPECT_TRUE(Ready(plainView));
    EXPECT_TRUE(Ready(plainView));
    EXPECT_EQ(plainViewBuilds, 1) << "a view asset without clips registers the offer as one without video";
    EXPECT_TRUE(service.IsRegistered("plain-view"));
    // No clip load was started for any of these offers.
    EXPECT_EQ(service.EntryCount(), 0u);
}

TEST_F(VideoOfferPrepareServiceTest, LazyRegistrationReadsTheClipsOffTheViewAssetAndAFailedLoadRegistersNothing)
{
    Start();
    View("views/Video", "clips/Intro", "clips/Loop");
    Engine::TemplateRegistry::Register("views/Broken",
                                       []() -> Engine::SceneObject* { throw std::runtime_error("no view"); });
    VideoOffer video("video", "views/Video", true);
    EXPECT_TRUE(Ready(video));
    ASSERT_EQ(service.RegisteredClips("video").size(), 2u);
    EXPECT_TRUE(log.Contains(
        "[VideoOfferPrepareService] TryRegisterFromPrefab: lazily registered 2 clip(s) for video offer 'video'."));
    EXPECT_TRUE(service.IntroPlayer()->IsPlaying());

    // A failed load must stay unregistered. Recorded as an empty list, it would make the offer
    // count as ready without video.
    VideoOffer broken("broken", "views/Broken", true);
    EXPECT_FALSE(Ready(broken));
    EXPECT_FALSE(service.IsRegistered("broken"));
    EXPECT_TRUE(
        log.Contains("[VideoOfferPrepareService] TryRegisterFromPrefab: prefab load failed for offer 'broken': "));

    View("views/Slow", "clips/Intro", nullptr);
    VideoOffer slow("slow", "views/Slow", true);
    Engine::CancellationTokenSource cancel;
    // No frame runs between this call and the cancel, so the cancel arrives while the view asset
    // is still loading. EnsureReadyForOfferAsync answers a cancel with false, whereas PrepareAsync
    // throws OperationCanceled.
    auto ready = service.EnsureReadyForOfferAsync(slow, cancel.Token());
    cancel.Cancel();
    EXPECT_FALSE(runtime.Await(ready));
    EXPECT_FALSE(service.IsRegistered("slow"));
    EXPECT_TRUE(log.Contains("[VideoOfferPrepareService] TryRegisterFromPrefab: cancelled for offer 'slow'."));
}

TEST_F(VideoOfferPrepareServiceTest, RegistrationKeepsTheValidClipsInOrderAndAnEmptyListForgetsTheOffer)
{
    // The service is not started here: registration needs no players. Of the three references the
    // unknown one is dropped, and the other two keep their given order, Loop before Intro.
    service.RegisterOfferClips(
        "video", {Engine::AssetRef("clips/Unknown"), Engine::AssetRef("clips/Loop"), Engine::AssetRef("clips/Intro")});
    // An empty id is ignored rather than stored.
    service.RegisterOfferClips("", {Engine::AssetRef("clips/Loop")});
    const auto clips = service.RegisteredClips("video");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].Key(), "clips/Loop");
    EXPECT_EQ(clips[1].Key(), "clips/Intro");
    EXPECT_FALSE(service.IsRegistered(""));
    // A list with nothing valid in it replaces the old clips with an empty list and keeps the
    // offer registered. The empty list further down removes the registration instead.
    service.RegisterOfferClips("video", {Engine::AssetRef("clips/Unknown")});
    EXPECT_TRUE(service.IsRegistered("video")) << "nothing valid: an offer without video";
    EXPECT_TRUE(service.RegisteredClips("video").empty());
    service.RegisterOfferClips("video", {});
    EXPECT_FALSE(service.IsRegistered("video"));
    EXPECT_EQ(VideoOfferPrepareService::AddressableKey(Engine::AssetRef("clips/Loop")), "addr:clips/Loop");
}

TEST_F(VideoOfferPrepareServiceTest, TwoLoadsOfOneClipJoinAFailureFailsBothAndAThirdCallLoadsAgain)
{
    // The returned task is thrown away, so the catch is reached only if the call itself throws
    // instead of storing the error in the task.
    try
    {
        (void)service.PrepareAsync(Engine::AssetRef("clips/Unknown"), {});
        ADD_FAILURE() << "an unknown clip is refused";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("clipRef"), std::string::npos);
    }

    // No frame runs between the two calls, so the first load is still pending when the second asks
    // for the same clip. One entry and one cached handle show that it joined.
    auto first = service.PrepareAsync(Engine::AssetRef("clips/Intro"), {});
    auto second = service.PrepareAsync(Engine::AssetRef("clips/Intro"), {});
    EXPECT_EQ(service.EntryCount(), 1u);
    EXPECT_EQ(AddressableManager::CachedCount(), 1u);
    EXPECT_EQ(runtime.Await(first), Intro);
    EXPECT_EQ(runtime.Await(second), Intro);
    auto cached = service.PrepareAsync(Engine::AssetRef("clips/Intro"), {});
    ASSERT_TRUE(cached.IsCompletedSuccessfully()) << "a loaded clip is kept";
    EXPECT_EQ(cached.Result(), Intro);

    auto broken = service.PrepareAsync(Engine::AssetRef("clips/Broken"), {});
    auto joined = service.PrepareAsync(Engine::AssetRef("clips/Broken"), {});
    // Two entries: the kept Intro and one shared by both Broken calls.
    EXPECT_EQ(service.EntryCount(), 2u);
    // Waits for completion without fetching a result, so that each task's stored error can be
    // checked separately below.
    runtime.RunUntil([&] { return broken.IsCompleted() && joined.IsCompleted(); });
    EXPECT_THROW((void)broken.Result(), std::runtime_error);
    EXPECT_THROW((void)joined.Result(), std::runtime_error);
    EXPECT_EQ(service.EntryCount(), 1u) << "the failed entry is gone";
    EXPECT_EQ(AddressableManager::CachedCount(), 1u) << "and its handle was disposed with it";
    EXPECT_TRUE(log.Contains("[VideoOfferPrepareService] prepare failed for 'addr:clips/Broken': "));

    // A failure is not remembered: the count goes from 1 back to 2 because this call starts afresh
    // instead of returning the old error.
    auto again = service.PrepareAsync(Engine::AssetRef("clips/Broken"), {});
    EXPECT_EQ(service.EntryCount(), 2u) << "a new load";
    runtime.RunUntil([&] { return again.IsCompleted(); });
    EXPECT_THROW((void)again.Result(), std::runtime_error);
}

TEST_F(VideoOfferPrepareServiceTest, ACancelledWaiterStopsOnlyItsOwnWaitAndACancelledLoadIsDisposed)
{
    // The token of a caller that joins covers that caller's wait alone, so the load goes on and
    // the owner still gets its clip.
    Engine::CancellationTokenSource joinerCancel;
    auto owner = service.PrepareAsync(Engine::AssetRef("clips/Loop"), {});
    auto joiner = service.PrepareAsync(Engine::AssetRef("clips/Loop"), joinerCancel.Token());
    joinerCancel.Cancel();
    EXPECT_THROW(runtime.Await(joiner), Engine::OperationCanceled);
    EXPECT_EQ(runtime.Await(owner), Loop);

    // Now the call that started the load is cancelled. Its token governs the load itself, so the
    // second caller is ended too, although its own token was never cancelled.
    Engine::CancellationTokenSource ownerCancel;
    auto cancelled = service.PrepareAsync(Engine::AssetRef("clips/Intro"), ownerCancel.Token());
    auto waiting = service.PrepareAsync(Engine::AssetRef("clips/Intro"), {});
    // The finished Loop and the pending Intro. After the cancel only Loop remains, hence the
    // counts of 1 below.
    EXPECT_EQ(AddressableManager::CachedCount(), 2u);
    ownerCancel.Cancel();
    EXPECT_THROW(runtime.Await(cancelled), Engine::OperationCanceled);
    EXPECT_THROW(runtime.Await(waiting), Engine::OperationCanceled) << "the waiters receive the load's end";
    EXPECT_EQ(service.EntryCount(), 1u);
    EXPECT_EQ(AddressableManager::CachedCount(), 1u) << "the cancelled load's handle was disposed";
}

TEST_F(VideoOfferPrepareServiceTest, ReadinessNeedsThreeDecodedFramesWithinTwoSeconds)
{
    struct Case
    {
        const char* Name;
        uint64_t Frames;
        double FrameRate;
        bool Ready;
    };
    // Counting from a first frame at 0 s, 1.25 frames per second put the third at 1.6 s, inside
    // the limit, while 0.5 per second put it at 4 s. A clip of two frames has no third to wait
    // for, so it fails at any rate.
    for (const Case& c : {Case{"three frames at once", 3, 30.0, true}, Case{"only two frames", 2, 30.0, false},
                          Case{"the third frame inside two seconds", 10, 1.25, true},
                          Case{"the third frame after two seconds", 10, 0.5, false}})
    {
        SCOPED_TRACE(c.Name);
        // A fresh service for each case, so that no bound player or loaded clip carries over. The
        // fixture ends only its own service, hence the DeInitialize at the end of the loop.
        VideoOfferPrepareService local;
        local.Initialize(context);
        const std::string address = std::string("clips/") + c.Name;
        Engine::Catalog::Current().Add(address, Clip(c.Name, c.Frames, c.FrameRate));
        local.RegisterOfferClips("offer", {Engine::AssetRef(address)});
        VideoOffer offer("offer", "", true);
        // Otherwise messages from the previous case could satisfy the log checks of this one.
        log.Clear();
        EXPECT_EQ(runtime.Await(local.EnsureReadyForOfferAsync(offer, {})), c.Ready);
        // Checked for both outcomes: the frame listener and its reporting must be gone whether the
        // wait succeeded or ran out.
        EXPECT_FALSE(local.IntroPlayer()->SendFrameReadyEvents()) << "frame reports are switched off again";
        EXPECT_TRUE(local.IntroPlayer()->frameReady.Empty());
        if (!c.Ready)
        {
            EXPECT_TRUE(log.Contains("[VideoOfferPrepareService] PlayAndWaitForFirstFrame: only "));
            EXPECT_TRUE(log.Contains("/3 frames decoded within 2s; skipping show."));
            EXPECT_TRUE(
                log.Contains("[VideoOfferPrepareService] EnsureReady: first frame didn't render for offer 'offer'."));
            EXPECT_FALSE(local.IntroPlayer()->IsPlaying()) << "playback is stopped";
        }
        local.DeInitialize();
    }
}

TEST_F(VideoOfferPrepareServiceTest, AnIntroNotPreparedWithinTenSecondsOfRealTimeIsNotReady)
{
    double now = 100.0;
    // The timeout reads this clock, so the test decides how much time passes, however many frames
    // it runs.
    service.SetClock([&now] { return now; });
    Start();
    // Changes the very clip object that the catalog hands out; its prepare cannot finish within
    // the test.
    Intro->PrepareLatency = 1e9;
    Register("offer", {"clips/Intro", "clips/Loop"});
    VideoOffer offer("offer", "", true);
    auto ready = service.EnsureReadyForOfferAsync(offer, {});
    // Gives the call time to load the clips and begin the intro's prepare while the clock still
    // reads 100.
    runtime.RunFrames(10);
    // The clock now reads 110, exactly 10 seconds on, which still counts as in time. At 110.01 the
    // limit is exceeded and the wait ends.
    now += 10.0;
    runtime.RunFrames(2);
    EXPECT_FALSE(ready.IsCompleted()) << "10 s have not yet passed";
    now += 0.01;
    EXPECT_FALSE(runtime.Await(ready));
    EXPECT_TRUE(log.Contains(
        "[VideoOfferPrepareService] EnsureReady: intro Prepare timed out for offer 'offer'; skipping show."));
    EXPECT_FALSE(service.LoopPlayer()->IsPlaying());
}

TEST_F(VideoOfferPrepareServiceTest, IntroAndLoopPlayIntoTheirTexturesAndTheLoopIsHeardOnceTheIntroEnds)
{
    Start();
    Register("offer", {"clips/Intro", "clips/Loop"});
    VideoOffer offer("offer", "", true);
    int introEnds = 0;
    service.OnIntroEnded().Add(Engine::Delegate<void()>([&introEnds] { ++introEnds; }));
    // Set before anything plays: the choice is kept and applied when playback starts.
    service.SetAudioEnabled(true);
    ASSERT_TRUE(Ready(offer));

    VideoPlayer* intro = service.IntroPlayer();
    VideoPlayer* loop = service.LoopPlayer();
    EXPECT_EQ(intro->Clip(), Intro);
    EXPECT_EQ(loop->Clip(), Loop);
    EXPECT_TRUE(intro->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying()) << "the loop runs behind the intro";
    ASSERT_NE(service.GetIntroRenderTexture(), nullptr);
    EXPECT_EQ(service.GetIntroRenderTexture()->Name(), "VideoOfferService_RT_640x360");
    // The loop clip has no size, so its texture falls back to 1280 by 720, while the intro's takes
    // the clip's own 640 by 360.
    EXPECT_EQ(service.GetLoopRenderTexture()->Name(), "VideoOfferService_RT_1280x720") << "a clip of size 0";
    EXPECT_EQ(intro->TargetTexture, service.GetIntroRenderTexture());
    EXPECT_TRUE(Audible(intro));
    // One player is heard at a time. The loop already runs, but gets its sound when the intro
    // ends, as checked below.
    EXPECT_TRUE(Muted(loop));

    ASSERT_TRUE(runtime.RunUntil([&] { return introEnds == 1; }));
    EXPECT_TRUE(Muted(intro));
    EXPECT_TRUE(Audible(loop));
    EXPECT_TRUE(loop->IsPlaying());

    // Bound already: the ended intro is played again, and the textures are the same.
    const auto texture = service.GetIntroRenderTexture();
    ASSERT_TRUE(Ready(offer));
    EXPECT_TRUE(intro->IsPlaying());
    EXPECT_EQ(service.GetIntroRenderTexture(), texture);
    EXPECT_TRUE(Audible(intro));
    EXPECT_TRUE(Muted(loop));

    // Takes effect at once, with no frame run in between.
    service.SetAudioEnabled(false);
    EXPECT_TRUE(Muted(intro));
    EXPECT_TRUE(Muted(loop));
}

TEST_F(VideoOfferPrepareServiceTest, ALoneLoopClipPlaysOnceOnTheIntroPlayer)
{
    Start();
    // The unknown clip is dropped before the roles are given out, so Loop becomes the first clip
    // and lands on the intro player, which does not loop. The loop player gets neither clip nor
    // texture.
    Register("offer", {"clips/Unknown", "clips/Loop"});
    VideoOffer offer("offer", "", true);
    int introEnds = 0;
    service.OnIntroEnded().Add(Engine::Delegate<void()>([&introEnds] { ++introEnds; }));
    ASSERT_TRUE(Ready(offer));
    EXPECT_EQ(service.IntroPlayer()->Clip(), Loop);
    EXPECT_EQ(service.LoopPlayer()->Clip(), nullptr);
    EXPECT_EQ(service.GetLoopRenderTexture(), nullptr);
    EXPECT_EQ(service.GetIntroRenderTexture()->Name(), "VideoOfferService_RT_1280x720");
    ASSERT_TRUE(runtime.RunUntil([&] { return introEnds == 1; }));
    // Running on past the end gives a restart or a second end event the chance to show itself.
    runtime.RunFrames(90);
    EXPECT_EQ(introEnds, 1) << "it does not loop";
    EXPECT_FALSE(service.IntroPlayer()->IsPlaying());
}

TEST_F(VideoOfferPrepareServiceTest, WithTheSoundSwitchedOffBothPlayersStayMuted)
{
    Start();
    // The global sound switch outranks SetAudioEnabled(true) below.
    Engine::Audio::SoundManager::MuteSounds(true);
    Register("offer", {"clips/Intro", "clips/Loop"});
    VideoOffer offer("offer", "", true);
    service.SetAudioEnabled(true);
    ASSERT_TRUE(Ready(offer));
    EXPECT_TRUE(Muted(service.IntroPlayer()));
    EXPECT_TRUE(Muted(service.LoopPlayer()));
    int introEnds = 0;
    service.OnIntroEnded().Add(Engine::Delegate<void()>([&introEnds] { ++introEnds; }));
    // The end of the intro is when the loop would normally become audible, so the mute is checked
    // again after it.
    ASSERT_TRUE(runtime.RunUntil([&] { return introEnds == 1; }));
    EXPECT_TRUE(Muted(service.IntroPlayer()));
    EXPECT_TRUE(Muted(service.LoopPlayer()));
}

TEST_F(VideoOfferPrepareServiceTest, AClipThatFailsToLoadMakesTheOfferNotReadyAndStopsPlayback)
{
    Start();
    // clips/Broken is a known address and therefore passes registration, unlike clips/Unknown,
    // which would be dropped. The failure comes from the load, and the service turns it into false
    // and a log line instead of letting the exception out.
    Register("offer", {"clips/Intro", "clips/Broken"});
    VideoOffer offer("offer", "", true);
    EXPECT_FALSE(Ready(offer));
    EXPECT_TRUE(log.Contains("[VideoOfferPrepareService] EnsureReady: failed for offer 'offer': "));
    EXPECT_FALSE(service.IntroPlayer()->IsPlaying());

    Engine::CancellationTokenSource cancel;
    Register("other", {"clips/Loop"});
    VideoOffer other("other", "", true);
    // The same service takes another offer after the failure. The cancel comes before any frame
    // has run.
    auto ready = service.EnsureReadyForOfferAsync(other, cancel.Token());
    cancel.Cancel();
    EXPECT_FALSE(runtime.Await(ready));
    EXPECT_TRUE(log.Contains("[VideoOfferPrepareService] EnsureReady: cancelled for offer 'other'."));
}

TEST_F(VideoOfferPrepareServiceTest, TheIntrosWarmUpEndsWithItsPrepareOrWhenItIsCancelledOrTheServiceGoes)
{
    Start();
    Register("offer", {"clips/Intro", "clips/Loop"});
    VideoOffer offer("offer", "", true);
    // The warm-up prepares the loop clip on the intro player first: it never ends by itself.
    Loop->PrepareLatency = 1e9;
    Engine::CancellationTokenSource cancel;
    auto cancelled = service.EnsureReadyForOfferAsync(offer, cancel.Token());
    // Enough frames for the clips to load and the warm-up to reach the player, where it then hangs
    // on the endless prepare.
    runtime.RunFrames(5);
    EXPECT_EQ(service.IntroPlayer()->Clip(), Loop);
    EXPECT_FALSE(cancelled.IsCompleted());
    cancel.Cancel();
    EXPECT_FALSE(runtime.Await(cancelled));
    EXPECT_TRUE(log.Contains("[VideoOfferPrepareService] EnsureReady: cancelled for offer 'offer'."));

    // This wait has no token to cancel, so ending the service is what must release it. If it did
    // not, the await below would have nothing to finish it.
    auto orphan = service.EnsureReadyForOfferAsync(offer, {});
    runtime.RunFrames(5);
    EXPECT_FALSE(orphan.IsCompleted());
    service.DeInitialize();
    EXPECT_FALSE(runtime.Await(orphan)) << "the wait ends with the players";

    Start();
    Register("offer", {"clips/Intro", "clips/Loop"});
    // Lowered before the next call, so the warm-up on Loop can finish and the intro player moves
    // on to its real clip.
    Loop->PrepareLatency = 0.0;
    EXPECT_TRUE(Ready(offer)) << "a warm-up that prepares goes on to the intro";
    EXPECT_EQ(service.IntroPlayer()->Clip(), Intro);
}
