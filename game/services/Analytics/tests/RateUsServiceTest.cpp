/*
 * Checks when the rating invitation may be shown, how its cooldown runs, and what is saved as the
 * player answers it. GameRun models one application run: it puts the previous run's record into
 * prefs, starts the service through the container and plays frames that the container updates.
 * Tests chain runs by passing the saved text of one into the next. ShouldShow and CooldownExpired
 * are separate answers, the first about limits and rating and the second about play time, so the
 * tests check them side by side.
 */
#include "game/Analytics/ZelvanRateUsService.h"

#include "engine/platform/Browser.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/text/TimeSpan.h"
#include "game/FoundationTesting/TestPersistenceContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using Scripts::Runtime::Analytics::RateUsSettings;
using Scripts::Runtime::Analytics::ZelvanRateUsService;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;
using ::testing::ElementsAre;

namespace
{
    // A quarter second is exact in binary, so adding it up gives no rounding error: 1200 frames
    // make exactly 300 s, and the checks at 299 s and 300 s are sharp.
    constexpr double Step = 0.25;

    std::shared_ptr<const RateUsSettings> Settings(double cooldownSeconds, int perRun, int inAll)
    {
        auto settings = Engine::DataAsset::Create<RateUsSettings>();
        settings->CooldownPeriod = Engine::TimeSpan(
            static_cast<int64_t>(cooldownSeconds * static_cast<double>(Engine::TimeSpan::TicksPerSecond)));
        settings->MaxShowInSession = perRun;
        settings->MaxShowGlobal = inAll;
        settings->StorePageAddress = "https://store.example/details?id=";
        return settings;
    }

    // The generic rules with a rating hook that reads what is saved at that moment.
    class SavedAtRating final
        : public Scripts::Runtime::Analytics::RateUsService<Scripts::Runtime::Boothstrap::IZelvanGameContext,
                                                            Scripts::Runtime::Analytics::IZelvanRateUsService>,
          public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(
            SavedAtRating,
            Scripts::Runtime::Analytics::RateUsService<Scripts::Runtime::Boothstrap::IZelvanGameContext,
                                                       Scripts::Runtime::Analytics::IZelvanRateUsService>,
            Scripts::Runtime::Boothstrap::IInitializableContext);
        using RateUsService::RateUsService;
        // Overrides the container's hook and forwards to the generic rules. Without the forward
        // their own set-up would not run when the context starts.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override
        {
            RateUsService::Initialize(context);
        }
        void DeInitialize() override {}
        std::string Saved;

    protected:
        // Takes the stored text at the moment the hook runs. If the rating were saved after the
        // hook, this copy would lack it.
        void RateTrigger() override { Saved = Engine::Storage::Prefs::GetString(PersistenceKey); }
    };

    // One application run: the saved record of the run before, the service started through the
    // container and frames of play that the container updates.
    struct GameRun
    {
        explicit GameRun(std::shared_ptr<const RateUsSettings> settings, const std::string& saved = "")
            : Service(std::move(settings))
        {
            // The ceiling lies above the 0.25 s step, so it does not shorten a frame.
            Engine::Time::SetMaximumDeltaTime(1.0f);
            // Empty text means a first run and leaves prefs untouched. A record has to be in place
            // before the context starts the service below.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(ZelvanRateUsService::PersistenceKey, saved);
            Context.Start({TestPersistenceContext::Descriptor(&Service)});
        }

        void Play(double seconds)
        {
            // Counts frame time before scaling: Play(1.0) runs four frames, and Play(0.0) runs
            // none.
            for (double played = 0.0; played < seconds; played += Step)
            {
                // The frame goes first, so the update that follows sees the time of that frame.
                Runtime.RunFrames(1);
                Context.Services().OnUpdate();
            }
        }

        std::string Saved() const { return Engine::Storage::Prefs::GetString(ZelvanRateUsService::PersistenceKey); }

        // Members are built in this order, so the runtime exists before the context and the
        // service, and the service is the first to be destroyed.
        Engine::Testing::HeadlessRuntime Runtime{Step};
        TestPersistenceContext Context;
        ZelvanRateUsService Service;
    };
} // namespace

// With 1 per run, 3 in all and 300 s: each of the first three runs invites once after 300 s of
// play, and the fourth never does.
TEST(RateUsService, InvitesOncePerRunAfterTheCooldownUntilTheOverallLimit)
{
    struct Case
    {
        int Run;
        bool Invites;
    };
    // The saved record is the sole link between runs. After three runs with one invitation each it
    // has reached the overall limit of 3, so run 4 refuses from the start although its own count
    // is still 0.
    const Case cases[] = {{1, true}, {2, true}, {3, true}, {4, false}};
    std::string saved;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("run " + std::to_string(c.Run));
        GameRun run(Settings(300.0, 1, 3), saved);
        EXPECT_EQ(run.Service.ShouldShow(), c.Invites);
        // The limits allow an invitation here while the cooldown does not, so a caller has to ask
        // both.
        EXPECT_FALSE(run.Service.CooldownExpired());
        run.Play(299.0);
        EXPECT_FALSE(run.Service.CooldownExpired()) << "299 s of play";
        run.Play(1.0);
        EXPECT_TRUE(run.Service.CooldownExpired()) << "300 s of play";
        EXPECT_EQ(run.Service.ShouldShow(), c.Invites);
        if (c.Invites)
        {
            run.Service.Show();
            // Showing uses up the one invitation of this run and restarts the cooldown, which
            // turns both answers to false.
            run.Service.Later();
            EXPECT_FALSE(run.Service.ShouldShow()) << "one per run";
            EXPECT_FALSE(run.Service.CooldownExpired());
        }
        saved = run.Saved();
    }
    EXPECT_NE(saved.find("\"RateUsShown\""), std::string::npos) << saved;
}

// Later leaves what Show decided; the next invitation waits a whole cooldown again.
TEST(RateUsService, LaterLeavesTheCountAndTheRestartedCooldown)
{
    GameRun run(Settings(300.0, 2, 3));
    run.Play(300.0);
    ASSERT_TRUE(run.Service.CooldownExpired());
    run.Service.Show();
    run.Service.Later();
    EXPECT_TRUE(run.Service.ShouldShow()) << "one of two this run";
    run.Play(299.0);
    EXPECT_FALSE(run.Service.CooldownExpired());
    run.Play(1.0);
    EXPECT_TRUE(run.Service.CooldownExpired());
    // Neither Show nor Later opens the store page.
    EXPECT_TRUE(Engine::Platform::Browser::Opened().empty());
}

// The rating is saved before the store page opens, so a player who leaves through the store
// and never rates is not asked again, in this run or the next, and the countdown stops.
TEST(RateUsService, RateSavesBeforeOpeningTheStorePageAndEndsTheInvitations)
{
    // The list of opened pages is shared between tests, and the match below is exact.
    Engine::Platform::Browser::Reset();
    std::string saved;
    {
        GameRun run(Settings(300.0, 1, 3));
        run.Play(300.0);
        run.Service.Show();
        run.Service.Rate();
        EXPECT_THAT(
            Engine::Platform::Browser::Opened(),
            ElementsAre("https://store.example/details?id=" + std::string(ZelvanRateUsService::PackageIdentifier)));
        EXPECT_FALSE(run.Service.ShouldShow());
        saved = run.Saved();
        // The 1200 frames played before add no writes: the countdown itself is not saved frame by
        // frame.
        EXPECT_EQ(run.Context.Backend.WriteCount(ZelvanRateUsService::PersistenceKey), 2) << "shown, then rated";
    }
    EXPECT_NE(saved.find("\"Rated\":true"), std::string::npos) << saved;
    {
        TestPersistenceContext context;
        // A second service with its own hook, because the finished run above cannot tell whether
        // the save came before or after the page was opened.
        SavedAtRating hooked(Settings(0.0, 1, 3));
        context.Start({TestPersistenceContext::Descriptor(&hooked)});
        hooked.Rate();
        EXPECT_NE(hooked.Saved.find("\"Rated\":true"), std::string::npos) << "saved when the page opens";
    }

    GameRun next(Settings(300.0, 1, 3), saved);
    EXPECT_FALSE(next.Service.ShouldShow());
    // Well past the 300 s cooldown, so a countdown still running would have expired.
    next.Play(400.0);
    EXPECT_FALSE(next.Service.CooldownExpired()) << "no countdown once rated";
    Engine::Platform::Browser::Reset();
}

// The cooldown counts scaled play time only: a paused game (time scale 0) does not advance it.
TEST(RateUsService, CooldownCountsScaledPlayTime)
{
    struct Case
    {
        const char* Name;
        double Cooldown;
        float TimeScale;
        double Played;
        bool Expired;
    };
    // Played is unscaled time. At half speed 400 s count as 200 s, short of 300 s, and at scale 0
    // the 600 s count as nothing.
    const Case cases[] = {
        {"a cooldown of 0 has run out at the start", 0.0, 1.0f, 0.0, true},
        {"not yet at 299 s", 300.0, 1.0f, 299.0, false},
        {"out at 300 s", 300.0, 1.0f, 300.0, true},
        {"paused for 600 s", 300.0, 0.0f, 600.0, false},
        {"half speed for 400 s", 300.0, 0.5f, 400.0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        GameRun run(Settings(c.Cooldown, 1, 3));
        Engine::Time::SetTimeScale(c.TimeScale);
        run.Play(c.Played);
        EXPECT_EQ(run.Service.CooldownExpired(), c.Expired);
        // The cooldown has no part in ShouldShow: it stays true in each case, whether the time has
        // run out or not.
        EXPECT_TRUE(run.Service.ShouldShow());
    }
}
