#include "AdsWorld.h"

#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Engine::Platform::OfferwallSdk;
using Korvel::Ads::Testing::AdsWorld;
using Scripts::Runtime::OfferwallType;

namespace
{
    using Credits = std::vector<std::pair<int64_t, int64_t>>;

    Engine::Platform::OfferwallOptions Earned(int64_t amount)
    {
        Engine::Platform::OfferwallOptions options;
        options.CurrencyEarned = amount;
        return options;
    }

    // The callback holds a reference, so the vector must stay alive while frames run that may
    // still call it. Each call appends one pair, which lets a test check the amounts and the
    // number of calls in a single comparison.
    std::function<void(int64_t, int64_t)> Into(Credits& credits)
    {
        return [&credits](int64_t earned, int64_t total) { credits.emplace_back(earned, total); };
    }

    std::vector<std::string> Texts(const std::vector<OfferwallSdk::Call>& calls)
    {
        std::vector<std::string> texts;
        for (const auto& call : calls)
            texts.push_back(call.Text);
        return texts;
    }

    // Connected, with the placement's content requested.
    void Connect(AdsWorld& world)
    {
        // The connection and the content request need a few frames to go through. ASSERT_TRUE
        // works only in a void function and, on failure, returns from this helper alone.
        world.Runtime.RunFrames(3);
        ASSERT_TRUE(world.Ads->IsOfferwallReady(OfferwallType::TapJoy));
    }
} // namespace

TEST(AdOfferwallTapJoyTest, EarnedCurrencyIsSpentInTheWallAndHandedBackOnceOnTheMainThread)
{
    {
        // The inner scope tears this world down before the next one is built, since both share the
        // static SDK records and the message channels.
        AdsWorld world({}, Earned(0));
        Connect(world);
        Credits credits;
        world.Ads->GetOfferwallCredits(Into(credits));
        world.Runtime.RunFrames(3);
        EXPECT_TRUE(credits.empty()) << "nothing earned, no call";
        EXPECT_TRUE(OfferwallSdk::CallsOf("SpendCurrency").empty());
    }

    AdsWorld world({}, Earned(150));
    Connect(world);
    Credits credits;
    world.Ads->GetOfferwallCredits(Into(credits));
    EXPECT_TRUE(credits.empty()) << "the answer comes later";
    world.Runtime.RunFrames(3);
    // 150 earned with a total of 0: the wall's balance is spent in full, as the single
    // SpendCurrency of "150" shows.
    EXPECT_EQ(credits, (Credits{{150, 0}}));
    EXPECT_EQ(Texts(OfferwallSdk::CallsOf("SpendCurrency")), std::vector<std::string>{"150"});
    world.Ads->GetOfferwallCredits(Into(credits));
    world.Runtime.RunFrames(3);
    EXPECT_EQ(credits, (Credits{{150, 0}})) << "once";
}

TEST(AdOfferwallTapJoyTest, OfTwoQueriesBeforeTheAnswerOnlyTheSecondIsAnswered)
{
    AdsWorld world({}, Earned(150));
    Connect(world);
    Credits first;
    Credits second;
    // Both queries are made before any frame runs, so the second takes the place of the first,
    // whose callback is never called, not even with zero.
    world.Ads->GetOfferwallCredits(Into(first));
    world.Ads->GetOfferwallCredits(Into(second));
    world.Runtime.RunFrames(3);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (Credits{{150, 0}}));
}

TEST(AdOfferwallTapJoyTest, CurrencyEarnedWithNoQueryWaitingReachesTheNextQuery)
{
    AdsWorld world;
    Connect(world);
    // The event is raised directly, without a query. The spending is checked before any frame
    // runs, so it happens inside Invoke, while the 70 are kept until somebody asks.
    OfferwallSdk::EarnedCurrency().Invoke("Gems", 70);
    EXPECT_EQ(Texts(OfferwallSdk::CallsOf("SpendCurrency")), std::vector<std::string>{"70"});
    Credits credits;
    world.Ads->GetOfferwallCredits(Into(credits));
    // One frame is enough here because the amount is already kept; the tests that first have to
    // ask the wall run three.
    world.Runtime.RunFrames(1);
    EXPECT_EQ(credits, (Credits{{70, 0}}));
    world.Ads->GetOfferwallCredits(Into(credits));
    world.Runtime.RunFrames(3);
    EXPECT_EQ(credits, (Credits{{70, 0}})) << "kept once, handed once";
}

TEST(AdOfferwallTapJoyTest, AQueryWhileNotConnectedIsDroppedAndAResumeConnectsAgain)
{
    Engine::Platform::OfferwallOptions refused;
    refused.ConnectFails = true;
    AdsWorld world({}, refused);
    world.Runtime.RunFrames(3);
    EXPECT_FALSE(world.Ads->IsOfferwallReady(OfferwallType::TapJoy));
    Credits credits;
    world.Ads->GetOfferwallCredits(Into(credits));
    // No balance request goes out while the wall is not connected. The query is not queued either:
    // credits is still empty at the end, long after the later connection.
    EXPECT_TRUE(OfferwallSdk::CallsOf("GetCurrencyBalance").empty());

    Engine::Application::SimulatePause(true);
    world.Runtime.RunFrames(1);
    EXPECT_EQ(OfferwallSdk::CallsOf("Connect").size(), 1u) << "a pause does not connect";
    // Only the options change; the recorded calls remain. The next attempt therefore succeeds, and
    // the count of 2 below includes the refused first one.
    OfferwallSdk::Configure({});
    Engine::Application::SimulatePause(false);
    world.Runtime.RunFrames(4);
    EXPECT_EQ(OfferwallSdk::CallsOf("Connect").size(), 2u);
    EXPECT_TRUE(world.Ads->IsOfferwallReady(OfferwallType::TapJoy));

    Engine::Application::SimulatePause(true);
    world.Runtime.RunFrames(1);
    Engine::Application::SimulatePause(false);
    world.Runtime.RunFrames(1);
    EXPECT_EQ(OfferwallSdk::CallsOf("Connect").size(), 2u) << "a resume while connected does nothing";
    EXPECT_TRUE(credits.empty());
}

TEST(AdOfferwallTapJoyTest, APayerIsTaggedAtTheConnectionAndEveryPurchaseTags)
{
    // With 0 purchases there is no tag after connecting and one after the purchase; with 2 there
    // is one after connecting and a second after the purchase, so a known payer is tagged again.
    for (int32_t purchases : {0, 2})
    {
        SCOPED_TRACE(purchases);
        AdsWorld world({}, {}, purchases);
        Connect(world);
        EXPECT_EQ(OfferwallSdk::CallsOf("AddUserTag").size(), purchases > 0 ? 1u : 0u);
        world.Purchaser.OnPurchaseCompleted.Invoke(Engine::Platform::Store::Product{}, "token");
        EXPECT_EQ(Texts(OfferwallSdk::CallsOf("AddUserTag")).back(), "payer");
        EXPECT_EQ(OfferwallSdk::CallsOf("AddUserTag").size(), purchases > 0 ? 2u : 1u);
    }
}

TEST(AdOfferwallTapJoyTest, AnyPlacementShowsTheDefaultWallAndADismissalRequestsNewContent)
{
    AdsWorld world;
    Connect(world);
    // Connecting has already requested content, so only the growth from this count shows what the
    // dismissal caused.
    const size_t requests = OfferwallSdk::CallsOf("RequestContent").size();
    world.Ads->ShowOfferwall(OfferwallType::TapJoy, "shop_tile");
    world.Ads->ShowOfferwall(OfferwallType::IronSource, "shop_tile");
    // Two shows give one ShowContent: the TapJoy one replaces "shop_tile" with the default
    // placement, and the IronSource one never reaches this SDK.
    EXPECT_EQ(Texts(OfferwallSdk::CallsOf("ShowContent")), std::vector<std::string>{"DefaultOfferWall"});
    EXPECT_FALSE(world.Ads->IsOfferwallReady(OfferwallType::IronSource));
    // The test does not raise the dismissal itself; running the frames is enough for it to arrive
    // and bring exactly one more request.
    world.Runtime.RunFrames(2);
    EXPECT_EQ(OfferwallSdk::CallsOf("RequestContent").size(), requests + 1);
}
