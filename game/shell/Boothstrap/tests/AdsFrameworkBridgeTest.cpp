#include "game/Boothstrap/AdsFrameworkBridge.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/OfferwallSdk.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Ads/AdsService.h"
#include "game/Runtime/AdEventRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Platform::AdMediation;
using Engine::Platform::OfferwallSdk;
using Scripts::Runtime::AdEventRequest;
using Scripts::Runtime::OfferwallType;

namespace
{
    // The start-up scene's ad bridge object: the installer with the hub asset, the ads service
    // (started without its neighbours) and the bridge, over the stand-ins as the test sets them.
    struct BridgeWorld
    {
        explicit BridgeWorld(Engine::Platform::AdMediationOptions options)
        {
            // Calls recorded by an earlier test are cleared before the new options go in.
            AdMediation::Reset();
            OfferwallSdk::Reset();
            AdMediation::Configure(std::move(options));
            Hub = Engine::DataAsset::Create<AdEventRequest>();
            Hub->SetName("assets/AdEventRequest");
            Engine::Catalog::Current().Add("assets/AdEventRequest", Hub);
            Engine::SceneObject* object = Engine::SceneObject::Create("AdBridge");
            // The object stays inactive until the installer's Request and the bridge's Installer
            // are filled, so activation finds both references set.
            object->SetActive(false);
            auto* installer = object->AddComponent<Scripts::Runtime::Boothstrap::AdBridgeInstaller>();
            installer->Request = Engine::AssetRef("assets/AdEventRequest");
            Ads = object->AddComponent<Korvel::Ads::AdsService>();
            Bridge = object->AddComponent<AdsFrameworkBridge>();
            Bridge->Installer = Engine::ObjectRef<Scripts::Runtime::Boothstrap::AdBridgeInstaller>(installer);
            object->SetActive(true);
            Ads->Init();
            Runtime.RunFrames(3);
        }
        ~BridgeWorld()
        {
            AdMediation::Reset();
            OfferwallSdk::Reset();
        }

        // The name is copied into the callback but the world is captured by pointer, so the world
        // must outlive pending requests. Record("heal") called with true appends "heal true".
        std::function<void(bool)> Record(std::string name)
        {
            return [this, name](bool earned) { Heard.push_back(name + (earned ? " true" : " false")); };
        }

        // Declared first, so the runtime stands before the constructor body creates scene objects,
        // and it is destroyed after the other members.
        Engine::Testing::HeadlessRuntime Runtime;
        std::shared_ptr<AdEventRequest> Hub;
        Korvel::Ads::AdsService* Ads = nullptr;
        AdsFrameworkBridge* Bridge = nullptr;
        std::vector<std::string> Heard;
    };

    Engine::Platform::AdMediationOptions Ready(bool video, bool interstitial)
    {
        Engine::Platform::AdMediationOptions options;
        options.RewardedReady = video;
        options.InterstitialReady = interstitial;
        // With no playing time, a test can wait for a reward by counting frames.
        options.VideoSeconds = 0;
        return options;
    }
} // namespace

TEST(AdsFrameworkBridgeTest, ServesTheInstallersHubAndAReadyVideoRewardsTrueAFrameAfterItsReward)
{
    BridgeWorld world(Ready(true, true));
    ASSERT_EQ(world.Bridge->Hub(), world.Hub.get());
    EXPECT_TRUE(world.Hub->IsRewardedReady());
    world.Hub->ShowRewarded(world.Record("heal"), "heal_army");
    // No frame has run since the request, so the show call goes out at once, with the placement
    // passed on.
    EXPECT_EQ(AdMediation::CallsOf("ShowRewardedVideo"),
              (std::vector<AdMediation::Call>{{"ShowRewardedVideo", "heal_army"}}));
    // The stand-in rewards at the posts of the next frame; the callback follows in that frame's update.
    world.Runtime.RunFrames(1);
    EXPECT_EQ(world.Heard, std::vector<std::string>{"heal true"});
}

TEST(AdsFrameworkBridgeTest, WithOnlyAnInterstitialReadyTheRewardFollowsItsClose)
{
    BridgeWorld world(Ready(false, true));
    // The video is not ready here, so an interstitial alone is enough for the hub to answer ready.
    EXPECT_TRUE(world.Hub->IsRewardedReady());
    world.Hub->ShowRewarded(world.Record("chest"), "chest_slot_unlock");
    // The interstitial call carries no placement, unlike the video's.
    EXPECT_EQ(AdMediation::CallsOf("ShowInterstitial"), (std::vector<AdMediation::Call>{{"ShowInterstitial", ""}}));
    EXPECT_TRUE(world.Heard.empty());
    world.Runtime.RunFrames(2);
    EXPECT_EQ(world.Heard, std::vector<std::string>{"chest true"});
}

TEST(AdsFrameworkBridgeTest, WithNeitherReadyNothingIsShownAndNoCallbackComes)
{
    BridgeWorld world(Ready(false, false));
    EXPECT_FALSE(world.Hub->IsRewardedReady());
    // Asked in spite of the refusal above: the callback is not even called with false.
    world.Hub->ShowRewarded(world.Record("heal"), "heal_army");
    world.Runtime.RunFrames(3);
    EXPECT_TRUE(AdMediation::CallsOf("ShowRewardedVideo").empty());
    EXPECT_TRUE(AdMediation::CallsOf("ShowInterstitial").empty());
    EXPECT_TRUE(world.Heard.empty());
}

TEST(AdsFrameworkBridgeTest, OfferwallAndBannerRequests)
{
    BridgeWorld world(Ready(true, true));
    EXPECT_TRUE(world.Hub->IsOfferWallReady(OfferwallType::TapJoy));
    EXPECT_FALSE(world.Hub->IsOfferWallReady(OfferwallType::IronSource));
    world.Hub->ShowOfferwall(OfferwallType::TapJoy, "shop");
    const auto shown = OfferwallSdk::CallsOf("ShowContent");
    ASSERT_EQ(shown.size(), 1u);
    // The caller's "shop" does not choose the content shown.
    EXPECT_EQ(shown[0].Text, "DefaultOfferWall");

    // Start-up may already have recorded calls, so the banner check compares counts instead of
    // expecting none.
    const size_t calls = AdMediation::Calls().size();
    world.Hub->ShowBaner("hub");
    world.Runtime.RunFrames(1);
    EXPECT_EQ(AdMediation::Calls().size(), calls) << "a banner request does nothing";
    EXPECT_EQ(world.Ads->Banner(), nullptr);
}

TEST(AdsFrameworkBridgeTest, ALateRewardOfAnEarlierRequestCallsThatRequestsCallback)
{
    Engine::Platform::AdMediationOptions options = Ready(true, true);
    // Scripted delivery leaves it to the test to raise the reward below.
    options.Delivery = Engine::Platform::SdkDelivery::Scripted;
    BridgeWorld world(options);
    world.Hub->ShowRewarded(world.Record("A"), "heal_army");
    // 300 frames pass without a reward, so A's request is still open when B's is made.
    world.Runtime.RunFrames(5 * 60);
    world.Hub->ShowRewarded(world.Record("B"), "merchant");
    ASSERT_EQ(AdMediation::CallsOf("ShowRewardedVideo").size(), 2u);
    // The reward names A's placement, so A hears it although B asked last, and B hears nothing.
    AdMediation::RewardedVideoAdRewarded().Invoke("heal_army");
    world.Runtime.RunFrames(1);
    EXPECT_EQ(world.Heard, std::vector<std::string>{"A true"});
}
