// The merchant's map object, his popup with its three offers on a real screen stack, and the
// map screen's merchant button.
#include "game/Merchant/MerchantBehaviour.h"

#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Core/Messages.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/Events/MerchantPurchaseEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/PickupResult.h"
#include "game/Map/IMerchantService.h"
#include "game/Merchant/MerchantButton.h"
#include "game/Merchant/MerchantPopup.h"
#include "game/Merchant/MerchantPopupReward.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/RecordsTesting/FakeCompetitions.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/RewardChestDefinitionsStub.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/RewardScreens/Views/RewardViewTemplates.h"
#include "game/Rewards/ChestRewardAmount.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    using Scripts::Events::ChestSource;
    using Scripts::Events::RewardsAcquiredArgs;
    using Scripts::Events::RewardSource;
    using Scripts::Runtime::Interaction::Behaviours::MerchantBehaviour;
    using Scripts::Runtime::Map::MapType;
    using Scripts::Runtime::Merchant::MerchantButton;
    using Scripts::Runtime::Merchant::MerchantPopup;
    using Scripts::Runtime::Merchant::MerchantPopupReward;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using Json = Engine::Reflect::Json::Any;

    // Ids shared by the offers below, the wallet and the chest definitions: Gold is given as a
    // reward, Gems are the price, and ChestId names the chest for sale.
    constexpr int32_t Gold = 2;
    constexpr int32_t Gems = 3;
    constexpr int32_t ChestId = 7;

    // What the merchant object and popup ask and change.
    class RecordingMerchants final : public Scripts::Runtime::Map::IMerchantService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingMerchants, Scripts::Runtime::Map::IMerchantService);
        // A map counts as visited once it has an entry in Visits, whatever time is stored there.
        bool IsMerchantVisited(int32_t mapId) override { return Visits.count(mapId) != 0; }
        void MakeMerchantVisited(int32_t mapId, Engine::TimeSpan expiration) override { Visits[mapId] = expiration; }
        bool IsMerchantExpired(int32_t) override { return false; }
        // at() throws for an index outside the list. A map not seeded in Claimed gets an empty
        // list from operator[], so any index on it throws.
        bool IsRewardClaimed(int32_t mapId, int32_t index) override { return Claimed[mapId].at(index); }
        void SetRewardClaimed(int32_t mapId, int32_t index, bool claimed) override
        {
            Claimed[mapId].at(index) = claimed;
        }
        bool AreAllRewardsClaimed(int32_t mapId) override
        {
            // all_of is true for an empty list, so a map without seeded rewards counts as fully
            // claimed.
            const auto& claimed = Claimed[mapId];
            return std::all_of(claimed.begin(), claimed.end(), [](bool taken) { return taken; });
        }
        void ClearData(int32_t) override {}
        void RegisterButton(int32_t, Scripts::Runtime::Map::IMerchantButton&) override {}
        void UnregisterButton(int32_t, Scripts::Runtime::Map::IMerchantButton&) override {}

        std::map<int32_t, Engine::TimeSpan> Visits;
        // Map 2 starts with its three offers open. The id has to match maps.Loaded and the MapID
        // in the settings below.
        std::map<int32_t, std::vector<bool>> Claimed{{2, {false, false, false}}};
    };

    // The loaded map 2 of campaign 1, of the kind a test sets.
    class CampaignMaps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(CampaignMaps, Scripts::Testing::MapServiceStub);

        // The member initialisers below have already made both objects when this body runs, so
        // they can be filled in directly.
        CampaignMaps()
        {
            Definition->Id = 2;
            Definition->MapType = MapType::Campaign;
            Campaign->Id = 1;
        }
        // Gives the same campaign for any id asked.
        Scripts::Runtime::Settings::MapSettingsCollection* GetMapCollection(int32_t) const override
        {
            return Campaign.get();
        }
        const Scripts::Runtime::Map::MapDefinition* CurrentMapDefinition() const override { return Definition.get(); }

        // Shared and open to change, so a test can switch the map's type while a popup is already
        // showing.
        std::shared_ptr<Scripts::Runtime::Map::MapDefinition> Definition =
            std::make_shared<Scripts::Runtime::Map::MapDefinition>();
        std::shared_ptr<Scripts::Runtime::Settings::CampaignMapSettingsCollection> Campaign =
            std::make_shared<Scripts::Runtime::Settings::CampaignMapSettingsCollection>();
    };

    // A rewarded video that is ready when the test says; the callback waits for the test.
    class Ads final : public Scripts::Runtime::IAdEventRequest
    {
    public:
        ENGINE_DECLARE_BASES(Ads, IAdEventRequest);
        void ShowInterestial(std::string, std::vector<std::any>) override {}
        // Keeps the callback instead of calling it, so the time between the click and the video's
        // end can be tested. A second request would replace the first callback, and Placements
        // tells how many were made.
        void ShowRewarded(std::function<void(bool)> callback, std::string source, std::vector<std::any>) override
        {
            Placements.push_back(source);
            Pending = std::move(callback);
        }
        void ShowBaner(std::string, std::vector<std::any>) override {}
        void ShowOfferwall(Scripts::Runtime::OfferwallType, std::string, std::vector<std::any>) override {}
        void GetOfferWallCredits(std::function<void(int64_t, int64_t)>, std::string, std::vector<std::any>) override {}
        bool IsOfferWallReady(Scripts::Runtime::OfferwallType) const override { return false; }
        bool IsRewardedReady() const override { return Ready; }

        bool Ready = true;
        std::vector<std::string> Placements;
        std::function<void(bool)> Pending;
    };

    // Builds one item in the form the settings are read from. As used below, price types 0, 1 and
    // 2 are free, paid and advert, and reward types 0 and 1 are currency and chest. For free and
    // advert offers the price fields are left at 0.
    Json Offer(int32_t index, int32_t price, int32_t priceCurrency, int32_t priceAmount, int32_t reward,
               int32_t rewardId, int32_t amount)
    {
        return Json{{"MerchantItemIndex", index}, {"PriceType", price},   {"PriceCurrencyId", priceCurrency},
                    {"PriceAmount", priceAmount}, {"RewardType", reward}, {"RewardId", rewardId},
                    {"RewardAmount", amount}};
    }

    class MerchantBehaviourTest : public ::testing::Test
    {
    protected:
        // Builds the whole setting before any popup opens: currencies, templates, services, then
        // the screen stack. The services must be registered before stack.Start, which gets the
        // context.
        MerchantBehaviourTest()
        {
            auto& catalog = Engine::Catalog::Current();
            // The addresses are the ones CurrencySettings names in the registry below, so that an
            // offer's currency id leads to these objects.
            for (auto [id, address] : {std::pair{Gold, "test/Gold"}, std::pair{Gems, "test/Gems"}})
            {
                auto currency = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
                currency->SetId(id);
                catalog.Add(address, currency);
            }
            stack.RegisterTemplate<MerchantPopup>(MerchantPopup::TemplateAddress, &MerchantPopup::BuildTemplate);
            MerchantPopup::RegisterTemplate();
            Scripts::Runtime::Screens::Rewards::RewardViewTemplates::Register();
            locator.Holder = stack.holder;
            // Selects the map that both the settings and RecordingMerchants know.
            maps.Loaded = 2;
            chests.Add(ChestId);
            configuration.Chests = &chests;
            // The chest test expects this arena as the rank of the roll.
            progress.Progress().ArenaProgres.MaxArenaReached = 4;
            context.DependencyManager().Register(std::vector<Descriptor>{{&locator},
                                                                         {&merchants},
                                                                         {&maps},
                                                                         {&remote},
                                                                         {&wallet},
                                                                         {&progress},
                                                                         {&competitions},
                                                                         {&configuration},
                                                                         {&rolls},
                                                                         {&ads}});
            stack.Start(context, runtime);
            // Both handlers write to the one list heard, which is how a test sees the order of the
            // two messages.
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                         Acquired);
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::CHEST_OPENED, Opened);
        }
        // Messages outlives the fixture, while the handlers capture this. They have to be taken
        // off before the lists they write to are destroyed.
        ~MerchantBehaviourTest() override
        {
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                           Acquired);
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::CHEST_OPENED, Opened);
            stack.Stop();
        }

        // The remote switch is set before Initialize, so the merchant starts with the wanted
        // value. The two hours are what the offer test later expects as the expiration.
        MerchantBehaviour* Place(bool enabled)
        {
            remote.Record.MapFeatureMerchantEnabled = enabled;
            auto* merchant =
                Engine::SceneObject::Create("Merchant", runtime.MainScene())->AddComponent<MerchantBehaviour>();
            merchant->m_MerchantAvailabilityAfterClose = Engine::TimeSpan::FromHours(2);
            merchant->Initialize(context);
            return merchant;
        }

        // Waits for the popup and then for its three offers, which are not all there as soon as it
        // appears. Returns null if the popup does not open, so a test checks that before using it.
        MerchantPopup* Open()
        {
            stack.holder->Show(MerchantPopup::ID, true);
            MerchantPopup* popup = stack.WaitForPopup<MerchantPopup>(runtime);
            if (popup != nullptr)
                runtime.RunUntil([popup] { return popup->Offers().size() == 3; });
            return popup;
        }

        // Waits until the popup has finished closing, so that a following Open builds its offers
        // anew.
        void Close() { runtime.Await(stack.holder->Close(MerchantPopup::ID)->WaitForFinish()); }

        // Declared first, so it is built before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime runtime;
        // Free: 250 gold; paid: a chest for 100 gems; video: 40 gold.
        Scripts::Testing::SettingsRegistryLoad registry{std::map<std::string, Json>{
            {"CurrencySettings", Json{{"$type", "CurrencySettings"},
                                      {"ID", "dJ3m0aVQSk2f1Qm0x3iZ8w"},
                                      {"Gold", "test/Gold"},
                                      {"Gems", "test/Gems"}}},
            {"MerchantSettings", Json{{"$type", "MerchantSettings"},
                                      {"ID", "9xbuv-tY116ucsuU7YhvfA"},
                                      {"MapMerchantSettingsCollection",
                                       Json::array({Json{{"MapID", 2},
                                                         {"FreeItem", Offer(0, 0, 0, 0, 0, Gold, 250)},
                                                         {"PaidItem", Offer(1, 1, Gems, 100, 1, ChestId, 3)},
                                                         {"AdItem", Offer(2, 2, 0, 0, 0, Gold, 40)}}})}}}}};
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        RecordingMerchants merchants;
        CampaignMaps maps;
        Scripts::Testing::FakeRemoteConfig remote;
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::FakeCompetitions competitions;
        Scripts::Testing::RewardChestDefinitionsStub chests;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::ChestRollsRecorder rolls;
        Ads ads;
        Scripts::Testing::TestScreenStack stack;
        std::vector<std::string> heard;
        std::vector<RewardsAcquiredArgs> acquired;
        std::vector<ChestSource> opened;
        // Copies the arguments, because the publisher's object is gone once Publish returns.
        Engine::Delegate<void(RewardsAcquiredArgs*)> Acquired{[this](RewardsAcquiredArgs* args)
                                                              {
                                                                  acquired.push_back(*args);
                                                                  heard.push_back("REWARDS_ACQUIRED");
                                                              }};
        Engine::Delegate<void(Korvel::Framework::MetaRewards::RewardChest::RewardChest*, ChestSource)> Opened{
            [this](Korvel::Framework::MetaRewards::RewardChest::RewardChest*, ChestSource source)
            {
                opened.push_back(source);
                heard.push_back("CHEST_OPENED");
            }};
    };

    // Looks at the object's own active flag, not at its parents'. A null object counts as hidden,
    // so an expectation of false also holds for a part the view does not have.
    bool Shown(const Engine::SceneObject* object)
    {
        return object != nullptr && object->ActiveSelf();
    }

    bool Shown(const Engine::Component* component)
    {
        return component != nullptr && Shown(component->Owner());
    }
} // namespace

TEST_F(MerchantBehaviourTest, TheRemoteSwitchTakesTheMerchantOffTheMap)
{
    // Each Place makes its own merchant, so the second check does not depend on the first object
    // being switched on again.
    EXPECT_FALSE(Place(false)->Owner()->ActiveSelf());
    EXPECT_TRUE(Place(true)->Owner()->ActiveSelf());
}

// Meeting the merchant opens his popup for the loaded map; his offer starts only once it is
// closed, for the object's time, and the object's pick-up steps follow.
TEST_F(MerchantBehaviourTest, TheOfferStartsWhenThePopupClosesAndTheAvatarAndOffersGoWithIt)
{
    MerchantBehaviour* merchant = Place(true);
    // The interaction does not finish here. It waits for the popup to close, so its result is
    // awaited only after CloseClick.
    auto running = merchant->OnInteraction(nullptr);
    MerchantPopup* popup = stack.WaitForPopup<MerchantPopup>(runtime);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(runtime.RunUntil([popup] { return popup->Offers().size() == 3; }));
    EXPECT_EQ(popup->InstantiatedCount(), 4u) << "the campaign's avatar and the three offers";
    EXPECT_TRUE(merchants.Visits.empty()) << "not visited while the popup is open";

    popup->CloseClick();
    auto result = runtime.Await(running);
    EXPECT_NE(std::dynamic_pointer_cast<Scripts::Runtime::Interaction::PickupResult>(result), nullptr);
    ASSERT_EQ(merchants.Visits.count(2), 1u);
    EXPECT_EQ(merchants.Visits[2], Engine::TimeSpan::FromHours(2));
    EXPECT_EQ(popup->InstantiatedCount(), 0u);
    // Two of the three offers give a currency, the free one and the advert one, hence a count of
    // two. The paid offer shows a chest.
    EXPECT_EQ(Engine::Catalog::Current().UserCount("ui/merchant/CurrencyOffer"), 2)
        << "one load per offer view made, none kept by the loaders";
}

TEST_F(MerchantBehaviourTest, OffersShowTheirRewardAndPriceAndAPaidOneNeedsTheWholePrice)
{
    // One short of the price of 100, the nearest case that must fail.
    wallet.Balances[Gems] = 99;
    MerchantPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    std::vector<MerchantPopupReward*> offers = popup->Offers();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0]->m_RewardText->GetText(), "\u00d7250");
    EXPECT_TRUE(Shown(offers[0]->m_ButtonText.Get()));
    EXPECT_FALSE(Shown(offers[0]->m_ButtonAmount.Get()));
    EXPECT_TRUE(Shown(offers[2]->m_ButtonIcon.Get())) << "the video offer shows its icon";
    EXPECT_FALSE(Shown(offers[2]->m_ButtonText.Get()));

    MerchantPopupReward* paid = offers[1];
    EXPECT_EQ(paid->m_ButtonAmount->GetText(), "<color=red>100</color>");
    EXPECT_FALSE(paid->m_Button->IsInteractable());
    // Calls the handler directly and so passes by the dead button. This checks that the click
    // itself also refuses.
    paid->OnClaimButtonClicked();
    EXPECT_TRUE(acquired.empty()) << "nothing is spent or claimed short of the price";
    // The amount's colour and the button's state are set when an offer is initialised, so the
    // popup is reopened to show the new balance.
    Close();

    // Exactly the price, the lowest balance that must pass.
    wallet.Balances[Gems] = 100;
    popup = Open();
    paid = popup->Offers()[1];
    EXPECT_EQ(paid->m_ButtonAmount->GetText(), "<color=white>100</color>");
    EXPECT_TRUE(paid->m_Button->IsInteractable());
    // Remembers the log's length, so the next check counts what this one click adds: a single
    // entry of -100.
    const size_t logged = wallet.Log.size();
    paid->OnClaimButtonClicked();
    ASSERT_EQ(wallet.Log.size(), logged + 1);
    EXPECT_EQ(wallet.Log.back().Reason, "merchant_purchase");
    EXPECT_EQ(wallet.Log.back().Change, -100);
    EXPECT_EQ(wallet.Balances[Gems], 0);
}

TEST_F(MerchantBehaviourTest, AChestOfferRollsOneChestAtTheHighestArenaAndIsReportedOpened)
{
    // An object of its own, so the check further down can tell by its pointer that this very
    // reward was passed on.
    auto score = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
    competitions.ChestScore = score;
    wallet.Balances[Gems] = 100;
    MerchantPopup* popup = Open();
    popup->Offers()[1]->OnClaimButtonClicked();
    ASSERT_EQ(rolls.Asked.size(), 1u) << "one chest, whatever the amount set";
    // The pair is the chest's id and the rank of the roll, here chest 7 at arena 4.
    EXPECT_EQ(rolls.Asked[0], (std::pair<int32_t, int32_t>{ChestId, 4}));
    EXPECT_EQ(heard, (std::vector<std::string>{"REWARDS_ACQUIRED", "CHEST_OPENED"}));
    ASSERT_EQ(acquired.size(), 1u);
    EXPECT_EQ(acquired[0].Source, RewardSource::Merchant);
    // The paid offer's MerchantItemIndex, not the chest's id.
    EXPECT_EQ(acquired[0].SourceId, 1);
    EXPECT_EQ(acquired[0].SourceName, "Merchant");
    // The recorder adds no contents of its own, so the competition's points are the one reward
    // left in the list.
    ASSERT_EQ(acquired[0].Rewards.size(), 1u);
    EXPECT_EQ(acquired[0].Rewards[0], score) << "the competition points come with the chest";
    EXPECT_EQ(opened, (std::vector<ChestSource>{ChestSource::Campaign}));
    EXPECT_TRUE(merchants.Claimed[2][1]);
}

TEST_F(MerchantBehaviourTest, TheChestSourceFollowsTheMapType)
{
    using Scripts::Runtime::Interaction::Behaviours::OpenChestBehaviour;
    const std::vector<std::pair<MapType, ChestSource>> table{{MapType::Campaign, ChestSource::Campaign},
                                                             {MapType::Dungeon, ChestSource::Campaign},
                                                             {MapType::Event, ChestSource::Events},
                                                             {MapType::Adventure, ChestSource::Adventure}};
    MerchantPopup* popup = Open();
    // The free gold offer will do, since the source depends on the map and not on what the offer
    // gives.
    MerchantPopupReward* offer = popup->Offers()[0];
    for (const auto& [type, source] : table)
    {
        // Changed under an open popup: the source must be read at the time of the call and not
        // remembered.
        maps.Definition->MapType = type;
        EXPECT_EQ(offer->GetChestSource(), source) << static_cast<int>(type);
    }
    maps.Definition->MapType = MapType::None;
    // std::invalid_argument derives from std::logic_error, so this check would accept either,
    // while the one for type 9 asks for the narrower kind.
    EXPECT_THROW(offer->GetChestSource(), std::logic_error);
    maps.Definition->MapType = static_cast<MapType>(9);
    EXPECT_THROW(offer->GetChestSource(), std::invalid_argument);
}

TEST_F(MerchantBehaviourTest, TheVideoOfferClaimsOnceOnARewardedVideoOnly)
{
    MerchantPopup* popup = Open();
    MerchantPopupReward* video = popup->Offers()[2];
    video->OnClaimButtonClicked();
    // The second click comes while the callback is still waiting, so it must not make another
    // request.
    video->OnClaimButtonClicked();
    EXPECT_EQ(ads.Placements, (std::vector<std::string>{"merchant"})) << "one request while the video plays";
    // Taken out before it is called, so that a later click stores its own callback in Pending.
    auto callback = std::move(ads.Pending);
    callback(false);
    EXPECT_TRUE(acquired.empty()) << "no reward without the video's reward";
    EXPECT_FALSE(merchants.Claimed[2][2]);

    // The video without a reward has freed the offer, so this click makes a new request.
    video->OnClaimButtonClicked();
    ads.Pending(true);
    // The same callback a second time: the offer is already claimed by then, so no second reward
    // may be published.
    ads.Pending(true);
    ASSERT_EQ(acquired.size(), 1u) << "a claimed offer claims nothing more";
    EXPECT_TRUE(merchants.Claimed[2][2]);
    EXPECT_TRUE(Shown(video->m_ExhaustedOverlay.Get()));

    // Reopened, the claimed offer shows as claimed.
    Close();
    popup = Open();
    // These offers are new objects, so the overlay can only come from the claim kept in merchants.
    EXPECT_TRUE(Shown(popup->Offers()[2]->m_ExhaustedOverlay.Get()));
    EXPECT_FALSE(popup->Offers()[2]->m_Button->IsInteractable());
    // The free offer was not touched, which shows that claims are kept per offer and not per map.
    EXPECT_FALSE(Shown(popup->Offers()[0]->m_ExhaustedOverlay.Get()));
}

TEST_F(MerchantBehaviourTest, TheButtonShowsTheMinutesAndSecondsLeftAndHidesAfterTheLastClaim)
{
    remote.Record.MapFeatureMerchantEnabled = true;
    Engine::SceneObject* root = Engine::SceneObject::Create("Screen", runtime.MainScene());
    Engine::SceneObject* holder = MerchantButton::Build(root);
    auto* button = holder->GetComponent<MerchantButton>();
    button->Initialize(context);
    // 3930 seconds are 1 hour, 5 minutes and 30 seconds. The text leaves out the hour and reads
    // "05:30". With 59 seconds the minutes still take two digits.
    button->Setup(2);
    for (const auto& [time, text] : {std::pair{Engine::TimeSpan::FromSeconds(3930), "05:30"},
                                     std::pair{Engine::TimeSpan::FromSeconds(59), "00:59"}})
    {
        button->UpdateTime(time);
        EXPECT_EQ(button->TimeText->GetText(), text);
    }
    // Records the visit directly, without the popup, to put the button in the state of a running
    // offer.
    merchants.Visits[2] = Engine::TimeSpan::FromHours(1);
    button->OnShow(true);
    EXPECT_TRUE(button->Shown());
    // All three claimed, so there is nothing left to offer and the next OnShow must hide the
    // button although the map is still visited.
    merchants.Claimed[2] = {true, true, true};
    button->OnShow(true);
    EXPECT_FALSE(button->Shown());

    remote.Record.MapFeatureMerchantEnabled = false;
    // Setup runs again because the switch was changed after the first one.
    button->Setup(2);
    EXPECT_FALSE(holder->ActiveSelf()) << "no merchant, no button";
    // Done while the services are still alive, since they are members of the fixture and go with
    // it.
    button->DeInitialize();
}
