// The VIP and premium gate popups on a real screen stack: the zone's summary (one line per
// rewarding asset, by kind), the price with its previous price, the buy button that confirms
// only a player who holds the price and sends a short one to the shop, and the premium zone's
// unit cards and its announcement.
#include "game/MapGates/GatePopups.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/Events/ChannelId.h"
#include "game/Events/PremiumGateUnlockEventArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/Behaviours/TriggerPickupEventPickupBehaviour.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IMapPromotionSource.h"
#include "game/Interaction/IRewardSetupProvider.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/Data/MapData.h"
#include "game/Map/MapInstance.h"
#include "game/MapGates/VipZoneRewards.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/ScreensTesting/FakeShopOpener.h"
#include "game/UnitCards/UnitCard.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::Screens::Popups;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Interaction::MapInteractableObject;
    using Scripts::Testing::ShopStandIn;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using Content = std::vector<Engine::ObjectRef<MapInteractableObject>>;
    using Opened = Scripts::Runtime::Events::PremiumGateUnlockEventArgs;

    // Makes a currency asset with the two properties the tests read back: the name, which appears
    // in the price text, and the id, which keys the wallet and the shop calls.
    std::shared_ptr<GameCurrency> Currency(const char* name, int32_t id)
    {
        auto currency = Engine::DataAsset::Create<GameCurrency>();
        currency->SetName(name);
        currency->SetId(id);
        return currency;
    }

    // The score the competitions give for opening a zone.
    class ScoringCompetitions final : public Scripts::Testing::CompetitionsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(ScoringCompetitions, Scripts::Testing::CompetitionsServiceStub);
        // Both kinds of zone answer with the same field, so a test sets one number whichever popup
        // it shows.
        int32_t GetAdventurePremiumZoneScore() const override { return Score; }
        int32_t GetAdventureVipGateScore() const override { return Score; }
        // Zero by default, which leaves the score line out of the summary.
        int32_t Score = 0;
    };

    // The currencies a won battle of the object pays.
    class BattleCurrencies final : public Engine::Behaviour<BattleCurrencies>,
                                   public Scripts::Runtime::Interaction::IInteractionFinishedBehaviour,
                                   public Scripts::Runtime::Interaction::IRewardSetupProvider
    {
    public:
        int32_t Priority() const override { return 2; }
        // Completes at once and does nothing. No battle is run here; the summary reads what the
        // object would pay from RewardSetup.
        Engine::Task<> OnInteractionFinished(const Scripts::Runtime::Interaction::InteractionResultsCollection&,
                                             Scripts::Runtime::Interaction::IInteractable*) override
        {
            co_return;
        }
        // Returns a reference to the component's own member, so it is valid as long as the object
        // lives.
        const Scripts::Runtime::Rewards::IRewardSetup& RewardSetup() const override { return Rewards; }
        Scripts::Runtime::Rewards::CurrencyRewardSetup Rewards;
    };

    // Gives an object a promotion id and nothing else, so a zone that holds it has a promotion but
    // no reward line.
    class PromotionStep final : public Engine::Behaviour<PromotionStep>,
                                public Scripts::Runtime::Interaction::IMapPromotionSource
    {
    public:
        int32_t MapPromotionId() const override { return Id; }
        int32_t Id = 0;
    };

    // A card with a fixed display name. The faction may be null, which stands for a card that
    // names none.
    class NamedUnitCard final : public Scripts::Cards::UnitCard
    {
    public:
        explicit NamedUnitCard(const std::string& name, std::shared_ptr<Scripts::Runtime::Heroes::Fraction> faction)
        {
            m_CardName = {nullptr, name};
            Fraction = std::move(faction);
        }
    };

    // Sets just the id, which is what the announcement is compared by.
    std::shared_ptr<Scripts::Runtime::Heroes::Fraction> Faction(int32_t id)
    {
        auto faction = Engine::DataAsset::Create<Scripts::Runtime::Heroes::Fraction>();
        faction->m_Id = id;
        return faction;
    }

    // Runs both popups against fake services: a wallet, a shop opener, competitions, an adventure
    // and a current map whose progress is known. Premium zone announcements are collected in a
    // list.
    class GatePopupsTest : public ::testing::Test
    {
    protected:
        GatePopupsTest()
        {
            RegisterGate<VipGatePopup>(VipGatePopup::TemplateAddress, &VipGatePopup::BuildTemplate);
            RegisterGate<PremiumGatePopup>(PremiumGatePopup::TemplateAddress, &PremiumGatePopup::BuildTemplate);
            stack.RegisterPlain<ShopStandIn>("Shop");
            // The services are registered before Start receives the context, so they are there
            // when a popup first asks for them.
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&wallet}, {&shops}, {&competitions}, {&maps}, {&adventure}});
            stack.Start(context, runtime);
            chestType = Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
            // Four objects count towards progress and one is still active, so the map is at (4 -
            // 1) / 4 = 0.75, the value the announcement must carry.
            record.ProgresInteractablesCount = 4;
            record.ActiveInteractables = {1};
            Scripts::Runtime::Map::MapState state;
            // The state is a local, but it points at the fixture's record, which is declared
            // before the map and therefore outlives it.
            state.Data = &record;
            map = std::make_unique<Scripts::Runtime::Map::MapInstance>(state);
            maps.Current = map.get();
            // The event is copied out of the pointer while the callback runs, so the tests can
            // read it later without relying on the sender's object.
            announcements.Add(
                Scripts::Runtime::Events::ChannelId::Map::PREMIUM_ZONE_OPENED,
                Engine::Delegate<void(Opened*)>([this](Opened* opened) { Announced.push_back(*opened); }));
        }
        // Stops the screens while the services, the map and the announcement list still exist.
        ~GatePopupsTest() override { stack.Stop(); }

        // The popup's own template, with this test's currencies, no reveal delay and two unit slots.
        template <typename TPopup> void RegisterGate(const char* address, Engine::SceneObject* (*build)())
        {
            // The builder runs when the stack asks for the template, not here. It reads the
            // currencies through this, so the fixture has to outlive the stack's use of it.
            stack.RegisterTemplate<TPopup>(address,
                                           [this, build]
                                           {
                                               Engine::SceneObject* root = build();
                                               auto* content = root->GetComponent<TPopup>()->ContentHolder.Get();
                                               // The summary sorts rewards by comparing them with
                                               // the popup's own currencies, so these must be the
                                               // same objects the test puts into prices and zones.
                                               content->m_GoldCurrency = gold;
                                               content->m_GemsCurrency = gems;
                                               content->m_CompetitionScoreCurrency = points;
                                               // Without a delay the reward lines appear frame by
                                               // frame, which lets a test count frames instead of
                                               // time.
                                               content->m_ShowNextRewardDelay = 0;
                                               // The branch is compiled for the premium popup
                                               // alone. Two slots are fewer than the three cards
                                               // one test loads, so a card without a slot is
                                               // covered too.
                                               if constexpr (std::is_same_v<TPopup, PremiumGatePopup>)
                                                   root->GetComponent<TPopup>()->UnitItems.resize(2);
                                               return root;
                                           });
        }

        // Moves the data into the popup, waits until it is up and returns it from the stack.
        // Callers check for null before they use it.
        template <typename TPopup, typename TData> TPopup* Show(TData data)
        {
            runtime.Await(stack.holder->Show(TPopup::ID, std::move(data), true)->WaitForShow());
            return stack.holder->GetOnStack<TPopup>(true);
        }

        // The object lives in the runtime's main scene; callers get its interactable component and
        // add behaviours to the owner.
        MapInteractableObject* Object(const char* name)
        {
            return Engine::SceneObject::Create(name, runtime.MainScene())->AddComponent<MapInteractableObject>();
        }

        MapInteractableObject* Chest()
        {
            MapInteractableObject* object = Object("Chest");
            auto* opening =
                object->Owner()->AddComponent<Scripts::Runtime::Interaction::Behaviours::OpenChestBehaviour>();
            opening->PickupChest = Engine::DataAsset::Create<Scripts::Runtime::Rewards::ZelvanRewardChest>();
            opening->PickupChest->Chest = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChest>();
            // Every chest made here shares one type, which is what makes two of them equal and
            // lets them add up in one line.
            opening->PickupChest->Chest->Type = chestType;
            return object;
        }

        MapInteractableObject* Pickup(const std::shared_ptr<GameCurrency>& currency, int32_t count)
        {
            MapInteractableObject* object = Object("Pickup");
            // The item type is new for each pickup while the currency is shared, so amounts can be
            // added up only by currency.
            auto type = Engine::DataAsset::Create<Scripts::Runtime::Interaction::CurrencyPickableItemType>();
            type->Currency = currency;
            object->Owner()
                ->AddComponent<Scripts::Runtime::Interaction::Behaviours::TriggerPickupEventPickupBehaviour>()
                ->Items.emplace_back(type, count);
            return object;
        }

        // Stands for an object with a fight: the rewards sit in a component and are not paid out
        // in these tests.
        MapInteractableObject* Battle(std::vector<CurrencyChange> rewards)
        {
            MapInteractableObject* object = Object("Battle");
            object->Owner()->AddComponent<BattleCurrencies>()->Rewards.Rewards = std::move(rewards);
            return object;
        }

        MapInteractableObject* Promotion(int32_t id)
        {
            MapInteractableObject* object = Object("Promotion");
            object->Owner()->AddComponent<PromotionStep>()->Id = id;
            return object;
        }

        // Reads the text of the reward lines in their order. It includes lines not yet revealed,
        // so it can be used right after the show.
        static std::vector<std::string> Lines(const GatePurchaseView& popup)
        {
            std::vector<std::string> lines;
            for (const auto& item : popup.ContentHolder.Get()->RewardInstances())
                lines.push_back(item.Get()->Text.Get()->GetText());
            return lines;
        }

        static std::string TextOf(const Engine::ObjectRef<Engine::UI::Text>& text) { return text.Get()->GetText(); }

        // A unit card the catalogue hands out under the address.
        Engine::AssetRef Card(const std::string& name,
                              std::shared_ptr<Scripts::Runtime::Heroes::Fraction> faction = nullptr)
        {
            // The address comes from the name, so two cards of one name share an address and
            // should be interchangeable within a test.
            const std::string address = "test/gates/cards/" + name;
            Engine::Catalog::Current().Add(address, std::make_shared<NamedUnitCard>(name, std::move(faction)));
            return Engine::AssetRef(address);
        }

        // Declared first and destroyed last, since the context, the stack and the scene objects
        // depend on it.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::FakeShopOpener shops;
        ScoringCompetitions competitions;
        Scripts::Testing::MapServiceStub maps;
        Scripts::Testing::FakeAdventureService adventure;
        Scripts::Testing::TestScreenStack stack;
        // The currencies are made by member initialisers, so they exist before the constructor's
        // body registers the templates that use them.
        std::shared_ptr<GameCurrency> gold = Currency("Gold", 1);
        std::shared_ptr<GameCurrency> gems = Currency("Gems", 2);
        std::shared_ptr<GameCurrency> wood = Currency("Wood", 7);
        std::shared_ptr<GameCurrency> points = Currency("CompetitionsScorePoints", 9);
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> chestType;
        Scripts::Runtime::Map::Data::MapData record;
        std::unique_ptr<Scripts::Runtime::Map::MapInstance> map;
        Korvel::Framework::Core::MessageSubscriptions announcements;
        std::vector<Opened> Announced;
    };
} // namespace

// Equal assets add up in one line; the lines go chests, gems, gold, other currencies, then the
// competition score, which only a score of 1 or more adds.
TEST_F(GatePopupsTest, TheZoneSummaryAddsUpEqualAssetsAndListsTheLinesByKind)
{
    // One zone is shown twice, with a score of 30 and of 0, and the two expected lists differ in
    // the last line alone.
    struct Case
    {
        int32_t Score;
        std::vector<std::string> Lines;
    };
    // Two chests give the first line, 12500 gems the shortened "12.5k", and gold adds up to 25
    // from the battle and 50 from the pickup, 75. Wood follows with 40, and the score gets a plus
    // sign.
    for (const Case& each : {Case{30,
                                  {"\u00d7"
                                   "2",
                                   "12.5k", "75", "40", "+30"}},
                             Case{0,
                                  {"\u00d7"
                                   "2",
                                   "12.5k", "75", "40"}}})
    {
        SCOPED_TRACE(each.Score);
        competitions.Score = each.Score;
        VipGatePopupData data;
        data.Cost = {{gold, 200}};
        // The objects are deliberately not in the order of the expected lines, and the battle
        // mixes two kinds, so the order must come from the summary itself.
        data.Content = {Battle({{wood, 40}, {gold, 25}}), Chest(), Pickup(gold, 50), Chest(), Pickup(gems, 12500)};
        VipGatePopup* popup = Show<VipGatePopup>(std::move(data));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Lines(*popup), each.Lines);
        EXPECT_FALSE(popup->ContentHolder.Get()->m_PromotionHolder.Get()->ActiveSelf());
        EXPECT_EQ(TextOf(popup->CostText), "200 Gold");
        // The previous price is twice the current one, 2 * 200, and is written without the
        // currency's name.
        EXPECT_EQ(TextOf(popup->PreviousCostText), "400");
        const auto& items = popup->ContentHolder.Get()->RewardInstances();
        // Right after the show the first line is visible and the last is not; lines are created
        // together and switched on one by one.
        EXPECT_TRUE(items.front().Get()->Owner()->ActiveSelf() && !items.back().Get()->Owner()->ActiveSelf())
            << "one after another";
        // One frame per line is enough with the delay at zero: five frames with the score, four
        // without.
        runtime.RunFrames(static_cast<int>(items.size()));
        for (const auto& item : items)
            EXPECT_TRUE(item.Get()->Owner()->ActiveSelf()) << "all revealed";
        popup->CloseClick();
        runtime.Await(popup->WaitUntilClosed());
        // Closing removes the lines, so a popup that is shown again does not start with those of
        // the last zone.
        EXPECT_TRUE(popup->ContentHolder.Get()->RewardInstances().empty());
    }
}

TEST_F(GatePopupsTest, MissingEntriesAreWarnedOnceAndTheLaterPromotionIsShown)
{
    // Three empty entries around two promotions, at the start, in the middle and at the end.
    const Content content{nullptr, Promotion(4), nullptr, Promotion(9), nullptr};
    Engine::Log::ScopedCapture capture;
    // The filter is run by itself first. The warning is counted before the popup filters the same
    // content again, so the count belongs to this single call.
    const VipZoneRewardCollection collection = VipGatePopupContentFilter(gold.get(), gems.get()).FilterData(content);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("VIP zone contains 3 null interactables."));
    // A zone has room for one promotion id, and a later object replaces an earlier one: 4 is read
    // first, then 9.
    EXPECT_EQ(collection.PromotionId, 9);
    // A promotion is not a reward, so it adds no line. The popup below shows its promotion block
    // with an empty list.
    EXPECT_TRUE(collection.Get().empty());

    VipGatePopup* popup = Show<VipGatePopup>(VipGatePopupData{{{gold, 10}}, content});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ContentHolder.Get()->m_PromotionHolder.Get()->ActiveSelf());
    EXPECT_TRUE(Lines(*popup).empty());
}

// A player short of the second currency of the price is sent to the shop there; the popup closes
// under the shop unconfirmed and the premium zone is not announced.
TEST_F(GatePopupsTest, AShortSecondCurrencyOpensTheShopAtIt)
{
    // Gold is covered, 500 against 200, but of the 10 gems the player holds 3. Every currency of
    // the price has to be checked, not just the first.
    wallet.Balances = {{1, 500}, {2, 3}};
    const std::vector<CurrencyChange> cost{{gold, 200}, {gems, 10}};
    for (bool premium : {false, true})
    {
        SCOPED_TRACE(premium ? "premium" : "vip");
        shops.OpenedAt.clear();
        // The two popups have different data and types, so each is shown in its own branch; the
        // common checks go through their shared base.
        GatePurchaseView* view = nullptr;
        Engine::Task<> closed;
        if (premium)
        {
            PremiumGatePopup* popup = Show<PremiumGatePopup>(PremiumGatePopupData{cost, {}, {}, false});
            ASSERT_NE(popup, nullptr);
            // The wait is taken before the click, so it covers the close that the click causes.
            closed = popup->WaitUntilClosed();
            popup->BuyClick();
            view = popup;
        }
        else
        {
            VipGatePopup* popup = Show<VipGatePopup>(VipGatePopupData{cost, {}});
            ASSERT_NE(popup, nullptr);
            closed = popup->WaitUntilClosed();
            popup->BuyClick();
            view = popup;
        }
        runtime.Await(closed);
        // Id 2 is gems, the currency that falls short, although gold comes first in the price.
        EXPECT_EQ(shops.OpenedAt, (std::vector<int32_t>{2}));
        EXPECT_FALSE(view->PurchaseConfirmed());
        EXPECT_NE(stack.holder->GetOnStack<ShopStandIn>(true), nullptr);
        // The shop is closed before the second popup, so its presence there is proof of that
        // pass's own click.
        runtime.Await(stack.holder->Close(ShopStandIn::ID)->WaitForFinish());
    }
    EXPECT_TRUE(Announced.empty());
    EXPECT_EQ(wallet.Balances[1], 500) << "the gate spends, not the popup";
}

// A gate without a price shows none and lets the player through.
TEST_F(GatePopupsTest, AnEmptyPriceShowsNoPriceAndConfirms)
{
    // The wallet is empty here as well: with no price there is nothing to fall short of, so the
    // click confirms.
    VipGatePopup* vip = Show<VipGatePopup>(VipGatePopupData{});
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(TextOf(vip->CostText), "");
    EXPECT_EQ(TextOf(vip->PreviousCostText), "");
    auto closed = vip->WaitUntilClosed();
    vip->BuyClick();
    runtime.Await(closed);
    EXPECT_TRUE(vip->PurchaseConfirmed());

    PremiumGatePopup* premium = Show<PremiumGatePopup>(PremiumGatePopupData{});
    ASSERT_NE(premium, nullptr);
    EXPECT_EQ(TextOf(premium->CostText), "");
    premium->BuyClick();
    runtime.Await(premium->WaitUntilClosed());
    EXPECT_TRUE(premium->PurchaseConfirmed());
    ASSERT_EQ(Announced.size(), 1u);
    // A premium zone without a price is announced too, and listeners have to expect a null price.
    EXPECT_EQ(Announced[0].Price, nullptr);
}

// The cards load one after another; those that fail are left out and the rest move up a slot.
TEST_F(GatePopupsTest, ThePremiumZoneLoadsItsUnitCardsAndShowsTheFirstInItsSlots)
{
    // Cards are the requested units and Loaded those that should remain, in the same order.
    struct Case
    {
        const char* Name;
        std::vector<std::string> Cards;
        std::vector<std::string> Loaded;
    };
    for (const Case& each : {Case{"three cards", {"Griffin", "Wolf", "Drake"}, {"Griffin", "Wolf", "Drake"}},
                             Case{"a failed load in the middle", {"Griffin", "", "Drake"}, {"Griffin", "Drake"}}})
    {
        SCOPED_TRACE(each.Name);
        PremiumGatePopupData data;
        // Nothing is registered under the missing address, so its load fails while the others
        // succeed.
        for (const std::string& name : each.Cards)
            data.Units.push_back(name.empty() ? Engine::AssetRef("test/gates/cards/missing") : Card(name));
        PremiumGatePopup* popup = Show<PremiumGatePopup>(std::move(data));
        ASSERT_NE(popup, nullptr);
        std::vector<std::string> loaded;
        // The list keeps the loaded cards even where there is no slot: three cards for two slots
        // in the first case.
        for (const auto& card : popup->Units())
            loaded.push_back(card->DisplayName());
        EXPECT_EQ(loaded, each.Loaded);
        ASSERT_EQ(popup->UnitItems.size(), 2u);
        EXPECT_EQ(TextOf(popup->UnitItems[0].Get()->Text), each.Loaded[0]);
        // In the second case Drake is the third unit requested but the second one loaded, so it
        // takes the second slot and no gap is left.
        EXPECT_EQ(TextOf(popup->UnitItems[1].Get()->Text), each.Loaded[1]);
        popup->CloseClick();
        runtime.Await(popup->WaitUntilClosed());
    }
}

// A confirm with enough currency announces the zone once, with the map's progress, before the
// gate pays; also a zone none of whose cards loaded. A close announces nothing.
TEST_F(GatePopupsTest, AConfirmedPremiumZoneIsAnnouncedOnceAndAClosedOneNever)
{
    // Enough for the price of 200, so each buy click below is confirmed.
    wallet.Balances[1] = 500;
    for (bool cards : {true, false})
    {
        SCOPED_TRACE(cards ? "with a card" : "without a loaded card");
        Announced.clear();
        // The last value marks the high variant, which has to come back in the announcement.
        PremiumGatePopupData data{{{gold, 200}}, {}, {}, true};
        data.Units = {cards ? Card("Griffin") : Engine::AssetRef("test/gates/cards/missing")};
        // Passed as a copy, because the same data is shown a second time below.
        PremiumGatePopup* popup = Show<PremiumGatePopup>(data);
        ASSERT_NE(popup, nullptr);
        auto closed = popup->WaitUntilClosed();
        popup->BuyClick();
        runtime.Await(closed);
        EXPECT_TRUE(popup->PurchaseConfirmed());
        // The announcement goes out whether or not a card loaded, and once in both cases.
        ASSERT_EQ(Announced.size(), 1u);
        EXPECT_TRUE(Announced[0].IsHighVariant);
        EXPECT_FLOAT_EQ(Announced[0].MapProgress, 0.75f);
        // Compared by address: the event refers to the adventure service's own info and not to a
        // copy.
        EXPECT_EQ(Announced[0].AdventureInfo, &adventure.GetAdventureInfo());

        // Cleared so that the second showing, closed without buying, is judged alone.
        Announced.clear();
        popup = Show<PremiumGatePopup>(data);
        ASSERT_NE(popup, nullptr);
        popup->CloseClick();
        runtime.Await(popup->WaitUntilClosed());
        EXPECT_FALSE(popup->PurchaseConfirmed());
        EXPECT_TRUE(Announced.empty());
    }
    // Two confirmed purchases at 200 leave the balance at 500, because the popup only confirms and
    // does not charge.
    EXPECT_EQ(wallet.Balances[1], 500);
}

// The zone is announced with its units' faction: that of the first loaded card naming one, and
// none when no card names one.
TEST_F(GatePopupsTest, AnOpenedPremiumZoneIsAnnouncedWithTheFactionOfItsFirstUnitThatHasOne)
{
    // Each case costs 100 and the balance is not touched by the popup, so one setting serves them
    // all.
    wallet.Balances[1] = 500;
    const auto wildwood = Faction(2);
    const auto kingdom = Faction(1);
    struct Case
    {
        const char* Name;
        std::vector<Engine::AssetRef> Units;
        // The expected faction id, with -1 for an announcement that carries none.
        int32_t Faction;
    };
    // In the first case both cards name a faction and the first wins, 2. In the second the failed
    // load and Drake, which has none, are passed over, so Peasant's 1 is taken.
    const std::vector<Case> cases{
        {"the first card's", {Card("Archer", wildwood), Card("Knight", kingdom)}, 2},
        {"past a failed load and a card without one",
         {Engine::AssetRef("test/gates/cards/missing"), Card("Drake"), Card("Peasant", kingdom)},
         1},
        {"no card names one", {Card("Drake")}, -1},
        {"no units", {}, -1}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        Announced.clear();
        // The cases are constant, so the units are copied into the data before it is moved into
        // the popup.
        PremiumGatePopupData data{{{gold, 100}}, {}, each.Units, false};
        PremiumGatePopup* popup = Show<PremiumGatePopup>(std::move(data));
        ASSERT_NE(popup, nullptr);
        auto closed = popup->WaitUntilClosed();
        popup->BuyClick();
        runtime.Await(closed);
        ASSERT_EQ(Announced.size(), 1u);
        // A missing faction is turned into -1 first, so a null pointer is compared like any id and
        // not followed.
        EXPECT_EQ(Announced[0].Faction != nullptr ? Announced[0].Faction->Id() : -1, each.Faction);
    }
}
