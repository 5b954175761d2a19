#include "AdsWorld.h"

#include "engine/platform/Attribution.h"
#include "engine/platform/CloudAnalytics.h"
#include "engine/render/Screen.h"
#include "game/Events/ChannelId.h"
#include "game/SignIn/SignInServices.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using Engine::Platform::AdMediation;
using Engine::Platform::OfferwallSdk;
using Korvel::Ads::AdBanner;
using Korvel::Ads::Testing::AdsWorld;
using Korvel::Ads::Testing::CallCount;
using Korvel::Ads::Testing::Scripted;

namespace
{
    // What the caller's callbacks heard, in order.
    struct Heard
    {
        std::vector<std::string> Calls;

        // The callback keeps a pointer to this object and its own copy of the text. The Heard must
        // therefore neither move nor go out of scope while frames can still run the callback.
        std::function<void()> Say(std::string what)
        {
            return [this, what] { Calls.push_back(what); };
        }
    };

    // Turns seconds into frames at 60 per second. Adding 0.5 rounds to the nearest frame instead
    // of cutting off: 5 s gives 300.5, hence 300 frames.
    void Wait(AdsWorld& world, double seconds)
    {
        world.Runtime.RunFrames(static_cast<int>(seconds * 60.0 + 0.5));
    }
} // namespace

TEST(AdsServiceTest, StartsTheMediationSdkWithThePlayerIdAndTheStoredConsentOnly)
{
    using Engine::Platform::ConsentDecision;
    // An unknown decision is passed on exactly like a refusal, as "false"; only an explicit
    // consent gives "true".
    for (auto [decision, given] :
         {std::pair{ConsentDecision::Unknown, "false"}, std::pair{ConsentDecision::NotGiven, "false"},
          std::pair{ConsentDecision::Given, "true"}})
    {
        // This has to come before the world, whose constructor already starts the SDK. The
        // constructor leaves the decision alone and the destructor resets it, so each round sets
        // its own.
        Engine::Platform::ConsentSdk::SetDecision(decision);
        AdsWorld world;
        const std::vector<AdMediation::Call> expected{
            {"SetConsent", given}, {"SetAdaptersDebug", "false"}, {"SetUserId", "korv"}, {"Init", ""}};
        const auto calls = AdMediation::Calls();
        // Guards the iterator range below, which would run past the end with fewer than four
        // calls. Further calls may follow; only the first four and their order are fixed.
        ASSERT_GE(calls.size(), expected.size());
        EXPECT_EQ(std::vector<AdMediation::Call>(calls.begin(), calls.begin() + 4), expected);
    }
}

TEST(AdsServiceTest, AcceptedShowsAreFiveSecondsApartAndADroppedRequestNeverCallsBack)
{
    struct Case
    {
        const char* Name;
        bool FirstIsInterstitial;
        double Gap;
        bool SecondShown;
    };
    // The limit is inclusive: a gap of exactly 5 s lets the second show through, 3 s does not. The
    // third case shows that an interstitial with a closing callback starts the same waiting time
    // for a video.
    for (const Case& c :
         {Case{"video then video 3 s later", false, 3, false}, Case{"video then video 5 s later", false, 5, true},
          Case{"closing interstitial then video 2 s later", true, 2, false}})
    {
        SCOPED_TRACE(c.Name);
        // Scripted delivery leaves it to the test to raise the SDK events, so no reward or failure
        // arrives on its own during the wait.
        AdsWorld world(Scripted());
        Heard heard;
        if (c.FirstIsInterstitial)
            world.Ads->ShowInterstitial("shop", heard.Say("closed"));
        else
            world.Ads->ShowRewarded("heal_army", heard.Say("first reward"), heard.Say("first fail"), {});
        Wait(world, c.Gap);
        world.Ads->ShowRewarded("merchant", heard.Say("second reward"), heard.Say("second fail"), {});
        // Only videos are counted: 1 + 0 = 1 for the 3 s case, 1 + 1 = 2 for the 5 s case and 0 +
        // 0 = 0 after the interstitial.
        EXPECT_EQ(CallCount("ShowRewardedVideo"), (c.FirstIsInterstitial ? 0u : 1u) + (c.SecondShown ? 1u : 0u));
        if (!c.SecondShown)
        {
            // A late reward and a late failure may still reach the first request, so its entries
            // are allowed. Only the callbacks of the dropped request must stay silent.
            AdMediation::RewardedVideoAdRewarded().Invoke("heal_army");
            AdMediation::RewardedVideoAdShowFailed().Invoke("late");
            world.Runtime.RunFrames(2);
            for (const std::string& call : heard.Calls)
                EXPECT_EQ(call.find("second"), std::string::npos) << call;
        }
    }

    // No frame runs between these two shows, so an interstitial held to the five-second gap would
    // be dropped here.
    AdsWorld world(Scripted());
    Heard heard;
    world.Ads->ShowRewarded("heal_army", heard.Say("reward"), {}, {});
    // No closing callback: the guard lets it through.
    world.Ads->ShowInterstitial("shop");
    EXPECT_EQ(CallCount("ShowInterstitial"), 1u);
}

TEST(AdsServiceTest, AnUnavailableVideoFailsOnTheNextFrameAndStillSetsTheTimeStamp)
{
    Engine::Platform::AdMediationOptions none;
    none.RewardedReady = false;
    AdsWorld world(none);
    Heard heard;
    world.Ads->ShowRewarded("heal_army", heard.Say("reward"), heard.Say("fail"), {});
    // The failure is known at once but held back for a frame, so a caller never has its callback
    // run inside its own ShowRewarded call.
    EXPECT_TRUE(heard.Calls.empty()) << "not during the request";
    world.Runtime.RunFrames(1);
    EXPECT_EQ(heard.Calls, std::vector<std::string>{"fail"});

    // Two seconds lie within the waiting time that the failed request started. The second request
    // is dropped without even a "fail 2", unlike the first, which was accepted and then failed.
    Wait(world, 2);
    world.Ads->ShowRewarded("heal_army", heard.Say("reward 2"), heard.Say("fail 2"), {});
    world.Runtime.RunFrames(3);
    EXPECT_EQ(heard.Calls, std::vector<std::string>{"fail"}) << "dropped within 5 s of the failed one";
}

TEST(AdsServiceTest, ARewardFromAWorkerThreadReachesItsCallbackOnTheMainThreadAFrameLater)
{
    AdsWorld world(Scripted());
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> calledOn;
    world.Ads->ShowRewarded("heal_army", [&] { calledOn.push_back(std::this_thread::get_id()); }, {}, {});
    // Joining before the check makes reading calledOn free of a race and proves the point: the SDK
    // event has been fully handled on the worker thread, yet the callback has not run.
    std::thread sdk([] { AdMediation::RewardedVideoAdRewarded().Invoke("heal_army"); });
    sdk.join();
    EXPECT_TRUE(calledOn.empty());
    world.Runtime.RunFrames(1);
    // Comparing thread ids shows that the callback ran in the frame on the main thread and not
    // where the event was raised.
    EXPECT_EQ(calledOn, std::vector<std::thread::id>{main});
    world.Runtime.RunFrames(2);
    EXPECT_EQ(calledOn.size(), 1u) << "once";
}

TEST(AdsServiceTest, ARewardAndAFailureInOneFrameRunRewardFirst)
{
    AdsWorld world(Scripted());
    Heard heard;
    world.Ads->ShowRewarded("heal_army", heard.Say("reward"), heard.Say("fail"), {});
    // The failure is raised first on purpose. The expected order is still reward then failure, so
    // it comes from how the service works through a frame and not from the order of arrival.
    AdMediation::RewardedVideoAdShowFailed().Invoke("broken");
    AdMediation::RewardedVideoAdRewarded().Invoke("heal_army");
    world.Runtime.RunFrames(1);
    EXPECT_EQ(heard.Calls, (std::vector<std::string>{"reward", "fail"}));
}

TEST(AdsServiceTest, ALateRewardReachesTheRequestThatEarnedItNotANewerOne)
{
    AdsWorld world(Scripted());
    Heard heard;
    world.Ads->ShowRewarded("heal_army", heard.Say("A"), {}, {});
    // Exactly the five seconds after which a second show is accepted, so both requests are open
    // when the first reward arrives.
    Wait(world, 5);
    world.Ads->ShowRewarded("merchant", heard.Say("B"), {}, {});
    // The reward is matched by its placement name. "heal_army" therefore calls A although
    // "merchant" is the latest request, and B stays waiting for its own reward.
    AdMediation::RewardedVideoAdRewarded().Invoke("heal_army");
    world.Runtime.RunFrames(1);
    EXPECT_EQ(heard.Calls, std::vector<std::string>{"A"});
    AdMediation::RewardedVideoAdRewarded().Invoke("merchant");
    world.Runtime.RunFrames(1);
    EXPECT_EQ(heard.Calls, (std::vector<std::string>{"A", "B"}));
}

TEST(AdsServiceTest, FailedInterstitialTestsLoadAtTheSecondAndFourthAndACloseReloadsBeforeCallingBack)
{
    Engine::Platform::AdMediationOptions none;
    none.InterstitialReady = false;
    {
        AdsWorld world(none);
        std::vector<size_t> loads;
        for (int i = 0; i < 5; ++i)
        {
            // The count is read right after each test: the first finds 1 from the start, the
            // second raises it to 2, the third leaves it, the fourth raises it to 3 and the fifth
            // leaves it.
            EXPECT_FALSE(world.Ads->IsInterestReady());
            loads.push_back(CallCount("LoadInterstitial"));
        }
        // One load at the start, then the 2nd and 4th tests.
        EXPECT_EQ(loads, (std::vector<size_t>{1, 2, 2, 3, 3}));
    }

    AdsWorld world;
    world.Runtime.RunFrames(1);
    ASSERT_TRUE(world.Ads->IsInterestReady());
    std::vector<size_t> loadsWhenCalled;
    // The callback samples the load count at the moment it runs. The expected 2 is the load at the
    // start plus the reload, so the reload must already have been issued by then.
    world.Ads->ShowInterstitial("", [&] { loadsWhenCalled.push_back(CallCount("LoadInterstitial")); });
    world.Runtime.RunFrames(2);
    EXPECT_EQ(loadsWhenCalled, std::vector<size_t>{2});
}

TEST(AdsServiceTest, BannerHeightFollowsTheScreenDensityAndHidingGivesNone)
{
    struct Case
    {
        float Dpi;
        int Height;
        bool Adaptive;
        int32_t Expected;
    };
    // GetHeight is static and depends on the screen and the size passed in, so the table needs no
    // ads service.
    Engine::Testing::HeadlessRuntime runtime;
    // At 320 dpi the height falls from 190 to 110 between 1500 and 1400 px. At 400 dpi the 190
    // stays the same, so the height does not keep growing with density. A size that is not
    // adaptive gives 110 at 400 dpi even on a 100 px screen, and 160 dpi halves the 110 to 55.
    for (const Case& c : {Case{320, 1500, true, 190}, Case{320, 1400, true, 110}, Case{400, 1500, true, 190},
                          Case{400, 100, false, 110}, Case{160, 700, true, 55}})
    {
        Engine::Screen::SetDpi(c.Dpi);
        Engine::Screen::SetSize(540, c.Height);
        Engine::Platform::BannerSize size;
        size.Adaptive = c.Adaptive;
        EXPECT_EQ(AdBanner::GetHeight(size), c.Expected) << c.Dpi << " dpi, " << c.Height << " px";
    }

    AdsWorld world;
    // Set again so that the expected 190 does not depend on the 160 dpi and 700 px of the last
    // case in the loop.
    Engine::Screen::SetDpi(320);
    Engine::Screen::SetSize(540, 1500);
    world.Ads->ShowBanner();
    // The banner is looked at only after a frame has run; hiding it, in contrast, clears the
    // pointer at once.
    world.Runtime.RunFrames(1);
    ASSERT_NE(world.Ads->Banner(), nullptr);
    EXPECT_EQ(world.Ads->Banner()->Height(), 190);
    world.Ads->HideBanner();
    EXPECT_EQ(world.Ads->Banner(), nullptr);
    EXPECT_EQ(CallCount("HideBanner"), 1u);
}

TEST(AdsServiceTest, PaidImpressionsReportTheirRevenueOnAndroidOnly)
{
    struct Case
    {
        const char* Name;
        std::optional<double> Revenue;
        std::string Raw;
        bool Android;
        bool Roi360;
        bool Reported;
    };
    // Each of the first four cases spoils one condition and keeps the others valid: revenue of
    // zero, no revenue, no raw text, another platform. Any one of them suppresses both reports.
    // The last two differ only in the flag, which adds the attribution report.
    for (const Case& c :
         {Case{"no revenue", 0.0, "{}", true, true, false},
          Case{"absent revenue", std::nullopt, "{}", true, true, false},
          Case{"empty raw text", 0.002, "", true, true, false}, Case{"off Android", 0.002, "{}", false, true, false},
          Case{"paid, no attribution", 0.002, "{}", true, false, true},
          Case{"paid, with attribution", 0.002, "{}", true, true, true}})
    {
        SCOPED_TRACE(c.Name);
        Engine::Platform::AdMediationOptions options = Scripted();
        options.RunsOnAndroid = c.Android;
        AdsWorld world(options);
        // Set after the service has been initialized, so the flag has to be read when the
        // impression arrives, not at start-up.
        world.RemoteConfig.Record.Roi360Enabled = c.Roi360;
        // Both recordings are opened before the event is raised so that they catch what it
        // reports.
        Engine::Platform::CloudAnalytics::Recording analytics;
        Engine::Platform::Attribution::Recording attribution;
        Engine::Platform::ImpressionData data{"heal_army",      "unity", "unity_bidding", "rewarded_video",
                                              "Rewarded Video", "CZ",    c.Revenue,       c.Raw};
        // No frame runs before the checks, so the reports are made inside this call and not put
        // off to a later frame.
        AdMediation::ImpressionDataReady().Invoke(data);
        const auto events = analytics.Events("ad_impression");
        if (!c.Reported)
        {
            EXPECT_TRUE(events.empty());
            EXPECT_TRUE(attribution.OfKind("LogAdRevenue").empty());
            continue;
        }
        using P = Engine::Platform::CloudAnalytics::Parameter;
        ASSERT_EQ(events.size(), 1u);
        // The vectors are compared in order, so the sequence of the parameters counts too. The
        // session id is not part of the impression, and the country is left out here.
        EXPECT_EQ(events[0].Parameters, (std::vector<P>{{"ad_platform", std::string("ironSource")},
                                                        {"ad_placement", std::string("heal_army")},
                                                        {"ad_source", std::string("unity")},
                                                        {"ad_unit_name", std::string("unity_bidding")},
                                                        {"ad_format", std::string("rewarded_video")},
                                                        {"value", 0.002},
                                                        {"session_guid", std::string("session")},
                                                        {"currency", std::string("USD")}}));
        const auto revenue = attribution.OfKind("LogAdRevenue");
        ASSERT_EQ(revenue.size(), c.Roi360 ? 1u : 0u);
        if (c.Roi360)
        {
            EXPECT_EQ(revenue[0].Name, "unity");
            // The same impression in another form: the revenue becomes the text "0.002", the ad
            // type is the readable "Rewarded Video" instead of "rewarded_video", and the country
            // is added.
            EXPECT_EQ(revenue[0].Values, (Engine::Platform::Attribution::Texts{{"mediationNetwork", "ironsource"},
                                                                               {"currency", "USD"},
                                                                               {"revenue", "0.002"},
                                                                               {"country", "CZ"},
                                                                               {"ad_type", "Rewarded Video"},
                                                                               {"placement", "heal_army"}}));
        }
    }
}

TEST(AdsServiceTest, APlayerIdChangeMovesTheMediationUserIdWhileTheOfferwallKeepsItsFirst)
{
    AdsWorld world;
    Scripts::Runtime::SignIn::KorvIdChangeInfo change;
    change.FromKorvId = "korv";
    change.ToKorvId = "other";
    // The message carries the address of a local object, and the checks follow without a frame, so
    // the service has to react within Publish.
    Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::KORV_ID_CHANGED, &change);
    EXPECT_EQ(AdMediation::CallsOf("SetUserId").back().Text, "other");
    const auto offerwallIds = OfferwallSdk::CallsOf("SetUserId");
    // A single SetUserId means that the offerwall got its id once, at the start, and nothing on
    // the change.
    ASSERT_EQ(offerwallIds.size(), 1u);
    EXPECT_EQ(offerwallIds[0].Text, "korv");
}
