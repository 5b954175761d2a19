/*
 * Checks the ad request hub in both directions: requests go out to handlers added with +=, and
 * readiness questions are answered by functions assigned to the hub. Each test builds its own hub,
 * so no handler carries over from one test to the next.
 */
#include "game/Runtime/AdEventRequest.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime;

TEST(AdEventRequest, ARequestNobodyListensToDoesNothingAndNeverCallsBack)
{
    AdEventRequest hub;
    bool called = false;
    hub.ShowRewarded([&](bool) { called = true; }, "shop");
    hub.GetOfferWallCredits([&](int64_t, int64_t) { called = true; }, "shop");
    hub.ShowInterestial("map");
    hub.ShowBaner("map");
    hub.ShowOfferwall(OfferwallType::TapJoy, "map");
    // Both callbacks set the same flag, so an answer from either request would fail here.
    EXPECT_FALSE(called);
}

TEST(AdEventRequest, EachRequestReachesItsListenersOnceWithTheHubAndItsParameters)
{
    AdEventRequest hub;
    IAdEventRequest* sender = nullptr;
    int rewarded = 0, offerwall = 0, interstitial = 0;
    bool earned = false;
    hub.ShowReardedVideoEventHandler += [&](IAdEventRequest* from, const RewardedEventRequestParams& params)
    {
        ++rewarded;
        sender = from;
        EXPECT_EQ(params.Source, "chest");
        // ASSERT leaves the handler before the index below could read past an empty list; the
        // reward callback is then skipped too, and earned stays false.
        ASSERT_EQ(params.AditionalAdParams.size(), 1u);
        EXPECT_EQ(std::any_cast<int>(params.AditionalAdParams[0]), 3);
        params.OnRewardCallback(true);
    };
    hub.ShowOfferEventHandler += [&](IAdEventRequest*, const OfferwallEventRequestParams& params)
    {
        ++offerwall;
        EXPECT_EQ(params.Type, OfferwallType::TapJoy);
    };
    hub.ShowInterestHadnler += [&](IAdEventRequest*, const EventRequestParameters& params)
    {
        ++interstitial;
        EXPECT_EQ(params.Source, "battle end");
    };

    hub.ShowRewarded([&](bool reward) { earned = reward; }, "chest", {3});
    hub.ShowOfferwall(OfferwallType::TapJoy, "shop");
    hub.ShowInterestial("battle end");
    hub.ShowBaner("nobody listens");

    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(sender, &hub);
    EXPECT_TRUE(earned);
    EXPECT_EQ(offerwall, 1);
    EXPECT_EQ(interstitial, 1);
}

TEST(AdEventRequest, ReadinessIsTheBridgesAnswerOrFalseWithoutOne)
{
    AdEventRequest hub;
    EXPECT_FALSE(hub.IsRewardedReady());
    EXPECT_FALSE(hub.IsOfferWallReady(OfferwallType::IronSource));

    hub.IsRewardedReadyFunction = [] { return true; };
    // The answer depends on the type, so the hub has to pass its argument on: TapJoy gives true,
    // IronSource false.
    hub.IsOfferwallReadyFunction = [](OfferwallType type) { return type == OfferwallType::TapJoy; };
    EXPECT_TRUE(hub.IsRewardedReady());
    EXPECT_TRUE(hub.IsOfferWallReady(OfferwallType::TapJoy));
    EXPECT_FALSE(hub.IsOfferWallReady(OfferwallType::IronSource));
}
