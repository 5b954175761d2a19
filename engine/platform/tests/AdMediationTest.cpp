/*
 * Drives simulated ad mediation and offerwall SDKs under a headless runtime and checks which
 * events reach subscribers, in what order, when and on which thread. Both SDKs hold static state,
 * so the fixture resets them around each test. The usual path is to set options, subscribe,
 * initialise and request an ad, then run frames until the events arrive.
 */
#include "engine/platform/AdMediation.h"
#include "engine/platform/OfferwallSdk.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using Engine::Platform::AdMediation;
using Engine::Platform::OfferwallSdk;

namespace
{
    struct Listener
    {
        std::vector<std::string> Heard;
        // Atomic because in worker mode one thread writes it while the main thread polls it.
        std::atomic<bool> OffTheMainThread{false};
        std::thread::id Main = std::this_thread::get_id();

        void Rewarded(const std::string& placement)
        {
            Heard.push_back("rewarded " + placement);
            // Stored after the push, so a thread that reads true also finds the entry in Heard.
            OffTheMainThread = std::this_thread::get_id() != Main;
        }
        void Closed() { Heard.emplace_back("closed"); }
        void Impression(const Engine::Platform::ImpressionData& data)
        {
            // to_string prints six decimals, so a revenue of 0.002 reads "0.002000"; a missing
            // revenue reads as zero.
            Heard.push_back("impression " + data.Placement + " " + std::to_string(data.Revenue.value_or(0)));
        }
    };

    struct AdStandInsTest : ::testing::Test
    {
        AdStandInsTest()
        {
            AdMediation::Reset();
            OfferwallSdk::Reset();
        }
        ~AdStandInsTest() override
        {
            // A destructor body runs before the members are destroyed, so Runtime and Heard, whose
            // address the handlers carry, still exist here.
            AdMediation::Reset();
            OfferwallSdk::Reset();
        }
        Engine::Testing::HeadlessRuntime Runtime;
        Listener Heard;

        void Listen()
        {
            AdMediation::RewardedVideoAdRewarded().Add({&Heard, &Listener::Rewarded});
            AdMediation::RewardedVideoAdClosed().Add({&Heard, &Listener::Closed});
            AdMediation::ImpressionDataReady().Add({&Heard, &Listener::Impression});
        }
    };
} // namespace

TEST_F(AdStandInsTest, ARewardedVideoPlaysASecondOfRealTimeThenRewardsClosesAndReportsItsImpression)
{
    Listen();
    AdMediation::Init("");
    ASSERT_TRUE(AdMediation::IsRewardedVideoAvailable());
    AdMediation::ShowRewardedVideo("heal_army");
    // At 60 frames a second, 59 frames are about 0.98 s, just short of the video's end; the two
    // further frames pass it.
    Runtime.RunFrames(59);
    EXPECT_TRUE(Heard.Heard.empty());
    Runtime.RunFrames(2);
    EXPECT_EQ(Heard.Heard, (std::vector<std::string>{"rewarded heal_army", "closed", "impression heal_army 0.002000"}));
    EXPECT_FALSE(Heard.OffTheMainThread);
}

TEST_F(AdStandInsTest, TheWorkerThreadModeDeliversOffTheMainThread)
{
    Engine::Platform::AdMediationOptions options;
    options.Delivery = Engine::Platform::SdkDelivery::WorkerThread;
    // A zero-length video leaves only the thread hand-over to wait for.
    options.VideoSeconds = 0;
    AdMediation::Configure(options);
    Listen();
    AdMediation::Init("secret-key");
    AdMediation::ShowRewardedVideo("heal_army");
    ASSERT_TRUE(Runtime.RunUntil([&] { return Heard.OffTheMainThread.load(); }));
    EXPECT_EQ(AdMediation::CallsOf("Init")[0].Text, "(key)") << "the key is never kept in the open";
}

TEST_F(AdStandInsTest, TheOfferwallReportsEarnedCurrencyOnceAtTheNextBalanceRequest)
{
    Engine::Platform::OfferwallOptions options;
    options.CurrencyEarned = 150;
    OfferwallSdk::Configure(options);
    std::vector<int64_t> earned;
    auto onEarned = [&earned](const std::string&, int64_t amount) { earned.push_back(amount); };
    Engine::Delegate<void(const std::string&, int64_t)> handler(onEarned);
    OfferwallSdk::EarnedCurrency().Add(handler);
    OfferwallSdk::GetCurrencyBalance();
    // The second request must not pay the 150 again.
    OfferwallSdk::GetCurrencyBalance();
    Runtime.RunFrames(2);
    // The braces make a list holding the single value 150, not 150 elements.
    EXPECT_EQ(earned, std::vector<int64_t>{150});
}
