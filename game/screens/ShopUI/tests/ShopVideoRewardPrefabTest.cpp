/*
 * Runs the shop's video reward tile from the click to the claim and records what it sends out.
 * SetPortion gives the tile a reward, and Click claims it at once if it is free, or once the ad
 * handler has reported success. The messages that follow reach Acquired, Opened and Bought, which
 * store them in lists for the tests to read. Previews have to be in place before the tile shows a
 * portion, and the rolled rewards before it is clicked.
 */
#include "game/RecordsTesting/OfferFakes.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RangeRewardPreview.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/Events/CurrencyBoughtEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/RecordsTesting/FakeCompetitions.h"
#include "game/Rewards/TimedRewards/IVideoRewardsService.h"
#include "game/Rewards/TimedRewards/VideoRewardWithDelayPortion.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/ServicesTesting/NoTimersManager.h"
#include "game/ShopUI/ShopVideoRewardPrefab.h"

#include <gtest/gtest.h>

using Korvel::Framework::Core::Messages;
using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Events::CurrencyBoughtEventArgs;
using Scripts::Runtime::Rewards::TimedRewards::VideoRewardDefinition;
using Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion;
using Scripts::UI::Shop::ShopVideoRewardPrefab;
using ShopUiTesting::Part;

class ShopVideoRewardPrefabTest : public ::testing::Test
{
protected:
    ShopVideoRewardPrefabTest()
    {
        gems->SetName("Gems");
        context.DependencyManager().Register(&rewards);
        context.DependencyManager().Register(&progress);
        context.DependencyManager().Register(&competitions);
        context.DependencyManager().Register(&portions);
        context.DependencyManager().Register(&ads);
        context.DependencyManager().Register(&locator);
        // The highest arena is used when a chest is rolled and comes back in the chest test as the
        // 4 in {77, 4}.
        progress.State.ArenaProgres.MaxArenaReached = 4;
        Messages::Subscribe(ChannelId::REWARDS_ACQUIRED, {this, &ShopVideoRewardPrefabTest::Acquired});
        Messages::Subscribe(ChannelId::CHEST_OPENED, {this, &ShopVideoRewardPrefabTest::Opened});
        Messages::Subscribe(ChannelId::Shop::CURRENCY_BOUGHT, {this, &ShopVideoRewardPrefabTest::Bought});
        // Plays the part of an ad that is watched to the end. It notes the source and reports
        // success within the same call, so a click on an ad reward has already claimed it when
        // Click returns.
        ads.ShowReardedVideoEventHandler.Add(
            [this](Scripts::Runtime::IAdEventRequest*, const Scripts::Runtime::RewardedEventRequestParams& params)
            {
                adSources.push_back(params.Source);
                params.OnRewardCallback(true);
            });

        Engine::SceneObject* root = Engine::SceneObject::Create("Tile");
        tile = root->AddComponent<ShopVideoRewardPrefab>();
        tile->Caption = Part<Engine::UI::Text>(root, "Caption");
        tile->Remainig = Part<Engine::UI::Text>(root, "Remaining");
        tile->RewarAmountCount = Part<Engine::UI::Text>(root, "Amount");
        tile->Watched = Part<Engine::UI::LayoutRect>(root, "Watched");
        tile->AdIndicator = Engine::SceneObject::Create("Ad", root);
        // Comes last, when the services are registered and the tile's parts are attached.
        tile->Initialize(context);
    }

    ~ShopVideoRewardPrefabTest() override
    {
        // The tile is taken down first, while the services it was initialized with still exist.
        tile->DeInitialize();
        // The channels are reached through static calls and outlive the fixture, so each handler
        // has to go before the object it points to.
        Messages::Unsubscribe(ChannelId::REWARDS_ACQUIRED, {this, &ShopVideoRewardPrefabTest::Acquired});
        Messages::Unsubscribe(ChannelId::CHEST_OPENED, {this, &ShopVideoRewardPrefabTest::Opened});
        Messages::Unsubscribe(ChannelId::Shop::CURRENCY_BOUGHT, {this, &ShopVideoRewardPrefabTest::Bought});
    }

    // A claimable portion of a reward whose chest rolls the test's rewards.
    VideoRewardWithDelayPortion* Portion(bool isFree, bool showAsChest)
    {
        auto chest = Engine::DataAsset::Create<Scripts::Runtime::Rewards::ZelvanRewardChest>();
        chest->Chest = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChest>();
        // The chest test meets this id again as the source of the rewards, in the opened chest and
        // in the request for the roll.
        chest->Chest->Id = 77;
        // With a single entry, index 0 is the only rank that can be previewed.
        chest->GetRankRewardsDefinitions().RankRewards.resize(1);
        auto definition = Engine::DataAsset::Create<VideoRewardDefinition>();
        // This name is reported as the product id when the reward turns out to be currency.
        definition->SetName("ShopGems");
        definition->m_Id = 5;
        // The prefix given to SetPortion goes in front of this: "shop_" and "gems" make the ad
        // source "shop_gems".
        definition->m_Placement = "gems";
        definition->IsFree = isFree;
        definition->ShowAsChest = showAsChest;
        definition->m_RewardReference = Scripts::Runtime::Rewards::ZelvanRewardChestReference(chest);
        chests.push_back(chest);
        auto portion = std::make_unique<VideoRewardWithDelayPortion>(timers, "VideoRewardPortion5");
        portion->Definition = definition;
        // Expired means that the wait is over, so the portion can be claimed right away.
        portion->Expired = true;
        // The fixture owns the portion. When the list grows it moves the owning pointers and not
        // the portions, so the returned pointer stays valid until the fixture ends.
        owned.push_back(std::move(portion));
        return owned.back().get();
    }

    std::shared_ptr<CurrencyRewardAmount> Gems(int32_t amount)
    {
        auto reward = std::make_shared<CurrencyRewardAmount>();
        reward->Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gems);
        reward->SetAmount(amount);
        return reward;
    }

    // Copies the arguments, so a test can still read them after the message has been delivered.
    void Acquired(Scripts::Events::RewardsAcquiredArgs* args) { acquired.push_back(*args); }
    void Opened(Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest, Scripts::Events::ChestSource source)
    {
        // A null chest is written as -1, which cannot be mistaken for the 77 of the test's chest.
        opened.emplace_back(chest != nullptr ? chest->Id : -1, source);
    }
    // Adds one entry to each of the three lists per message, so equal positions belong together as
    // long as a test clears none of them or all. A missing reward is written as -1.
    void Bought(CurrencyBoughtEventArgs* args)
    {
        boughtTypes.push_back(args->ProductPriceType);
        boughtIds.push_back(args->ProductId);
        boughtValues.push_back(args->Reward != nullptr ? args->Reward->Value : -1);
    }

    Engine::Testing::HeadlessRuntime runtime;
    std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gems =
        Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
    // Declared before the portions, so it is destroyed after them, since each portion is built
    // with it.
    Scripts::Testing::NoTimersManager timers;
    std::vector<std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>> chests;
    std::vector<std::unique_ptr<VideoRewardWithDelayPortion>> owned;
    Scripts::Testing::ChestRollsRecorder rewards;
    Scripts::Testing::InMemoryBattleProgress progress;
    Scripts::Testing::FakeCompetitions competitions;
    ShopUiTesting::ClaimedPortions portions;
    Scripts::Runtime::AdEventRequest ads;
    Scripts::Testing::ScreenHolderLocatorStub locator;
    Scripts::Testing::FakeGameContext context;
    ShopVideoRewardPrefab* tile = nullptr;

    std::vector<Scripts::Events::RewardsAcquiredArgs> acquired;
    std::vector<std::pair<int32_t, Scripts::Events::ChestSource>> opened;
    std::vector<CurrencyBoughtEventArgs::PriceType> boughtTypes;
    std::vector<std::string> boughtIds;
    std::vector<int32_t> boughtValues;
    std::vector<std::string> adSources;
};

TEST_F(ShopVideoRewardPrefabTest, AFreeRewardNeedsNoAdAndAnAdRewardPlaysOneAtItsPlacement)
{
    struct Case
    {
        bool Free;
        CurrencyBoughtEventArgs::PriceType Type;
        size_t Ads;
    };
    for (const Case& c : {Case{true, CurrencyBoughtEventArgs::PriceType::Free, 0},
                          Case{false, CurrencyBoughtEventArgs::PriceType::Ad, 1}})
    {
        SCOPED_TRACE(c.Free);
        // Types and ad sources are compared as whole lists, so they start empty in each round. The
        // other lists keep growing and are read from the back.
        boughtTypes.clear();
        adSources.clear();
        // An ad is ready in both rounds, so the free round plays none because the reward is free
        // and not because there was nothing to play.
        ads.IsRewardedReadyFunction = [] { return true; };
        rewards.Rolled = {Gems(30)};
        VideoRewardWithDelayPortion* portion = Portion(c.Free, false);
        tile->SetPortion(portion, "shop_");
        EXPECT_EQ(tile->AdIndicator->ActiveSelf(), !c.Free);
        EXPECT_FALSE(tile->Watched->Owner()->ActiveSelf()) << "a claimable portion shows no overlay";

        tile->Click();
        EXPECT_EQ(adSources.size(), c.Ads);
        // The free round leaves the list empty, so its first entry may be read only when an ad was
        // expected.
        if (c.Ads > 0)
        {
            EXPECT_EQ(adSources[0], "shop_gems");
        }
        EXPECT_EQ(boughtTypes, std::vector<CurrencyBoughtEventArgs::PriceType>{c.Type});
        EXPECT_EQ(boughtIds.back(), "ShopGems");
        EXPECT_EQ(boughtValues.back(), 30);
        EXPECT_EQ(acquired.back().Source, Scripts::Events::RewardSource::Video);
        // The next round starts on this same tile, so its fresh portion also has to take the
        // overlay away again.
        EXPECT_TRUE(tile->Watched->Owner()->ActiveSelf()) << "the claimed portion waits";
    }
    // Checked once for both rounds: a reward that is not shown as a chest never sends the message
    // of an opened chest.
    EXPECT_TRUE(opened.empty());
}

TEST_F(ShopVideoRewardPrefabTest, AChestRewardHidesTheAmountAddsTheCompetitionPointsAndOpensTheChest)
{
    // The competition's 3 gems are added to the rolled 50, which makes two separate rewards in one
    // message.
    competitions.ChestScore = Gems(3);
    rewards.Rolled = {Gems(50)};
    tile->SetPortion(Portion(true, true), "shop_");
    EXPECT_FALSE(tile->RewarAmountCount->Owner()->ActiveSelf());
    tile->Click();
    // Stops the test if there is no message, since the checks below read the first entry.
    ASSERT_EQ(acquired.size(), 1u);
    // A reward shown as a chest is reported with the chest as its source and the chest's id, where
    // a plain one is reported as a video.
    EXPECT_EQ(acquired[0].Source, Scripts::Events::RewardSource::Chest);
    EXPECT_EQ(acquired[0].SourceId, 77);
    EXPECT_EQ(acquired[0].Rewards.size(), 2u);
    EXPECT_EQ(competitions.ChestSources, std::vector<Scripts::Events::ChestSource>{Scripts::Events::ChestSource::Shop});
    EXPECT_EQ(opened, (std::vector<std::pair<int32_t, Scripts::Events::ChestSource>>{
                          {77, Scripts::Events::ChestSource::Shop}}));
    EXPECT_EQ(rewards.Asked, (std::vector<std::pair<int32_t, int32_t>>{{77, 4}})) << "rolled at the highest arena";
}

TEST_F(ShopVideoRewardPrefabTest, AClickWhileWaitingDoesNothingAndAFirstRewardThatIsNoCurrencyBuysNoCurrency)
{
    // Only the first reward decides whether currency counts as bought. The 10 gems in second place
    // are still acquired but send no such message, whereas gems in first place would.
    rewards.Rolled = {std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>(), Gems(10)};
    VideoRewardWithDelayPortion* portion = Portion(true, false);
    tile->SetPortion(portion, "shop_");
    tile->Click();
    EXPECT_EQ(portions.Claims, 1);
    EXPECT_EQ(acquired.size(), 1u);
    EXPECT_TRUE(boughtTypes.empty());

    // The claim has put the portion into its wait, so this click must add neither a claim nor a
    // message.
    tile->Click();
    EXPECT_EQ(portions.Claims, 1) << "the portion waits";
    EXPECT_EQ(acquired.size(), 1u);
    EXPECT_TRUE(tile->Watched->Owner()->ActiveSelf());

    // Ends the wait by hand. The flag is set before the event goes out, so a tile that looks at
    // the portion in its handler finds it claimable.
    portion->Expired = true;
    portion->OnPortionExpired.Invoke(portion, *portion);
    EXPECT_FALSE(tile->Watched->Owner()->ActiveSelf()) << "the end of the wait lifts the overlay";
}

TEST_F(ShopVideoRewardPrefabTest, AmountTextComesFromTheFirstPreviewOrIsHiddenWithoutOne)
{
    VideoRewardWithDelayPortion* portion = Portion(true, false);
    // The preview has to be there before SetPortion, as the text is checked right after that call.
    // The range {20, 40} is written as "20 - 40".
    rewards.Previews = {std::make_shared<Korvel::Framework::MetaRewards::RangeRewardPreview>(
        1, nullptr, nullptr, Engine::Vector2Int{20, 40})};
    tile->SetPortion(portion, "shop_");
    EXPECT_TRUE(tile->RewarAmountCount->Owner()->ActiveSelf());
    EXPECT_EQ(tile->RewarAmountCount->GetText(), "20 - 40");
    EXPECT_EQ(rewards.PreviewedRanks, std::vector<int32_t>{0}) << "the entry in force at the highest arena";

    rewards.Previews.clear();
    // The portion stays the same, so this shows that a refresh reads the previews anew and does
    // not keep the old "20 - 40".
    tile->RefreshValue();
    EXPECT_FALSE(tile->RewarAmountCount->Owner()->ActiveSelf());
}

// No ready function is set here, unlike in the test that plays an ad, and the popup shows that the
// tile takes this as no ad being ready.
TEST_F(ShopVideoRewardPrefabTest, WithoutAReadyAdTheNoVideoPopupOpensAndNothingIsClaimed)
{
    Scripts::Testing::TestScreenStack stack;
    stack.RegisterPlain<Scripts::Runtime::Screens::GenericZelvanPopup>("GenericPopup");
    // The tile was initialized before this holder was set, so it has to get the holder from the
    // locator when the click comes.
    locator.Holder = stack.holder;
    stack.Start(context, runtime);
    tile->SetPortion(Portion(false, false), "shop_");
    tile->Click();
    auto* popup = stack.WaitForPopup<Scripts::Runtime::Screens::GenericZelvanPopup>(runtime);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Type, Korvel::Framework::Screens::GenericPopupType::Ok);
    // The refused click must leave the portion untouched, with no claim counted and no reward
    // sent.
    EXPECT_EQ(portions.Claims, 0);
    EXPECT_TRUE(acquired.empty());
    // The stack is local to this test and is stopped here, while the context and the runtime it
    // was started with are still alive.
    stack.Stop();
}
