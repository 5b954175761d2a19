/*
 * Publishes the messages of the game's economy and compares the analytics events they cause,
 * parameter by parameter and in order. EconomyKinds initializes a group of event kinds on one fake
 * analytics, so a message passes all of them and the recorded list also shows if a wrong kind
 * answered. Kinds that read services or belong to a single test are added with Start, after their
 * services are registered. Message arguments hold raw pointers to prices, rewards and currencies,
 * so the tests keep those objects alive while publishing. Further tests cover dropped events, null
 * values and silence after DeInitialize.
 */
#include "game/AnalyticsEvents/EconomyAnalyticsEvents.h"

#include "engine/assets/DataAsset.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/TextReference.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/GameCardType.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/Shop/ShopProduct.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Competitions/CompetitionMarketSlot.h"
#include "game/Currencies/CurrencyTransactionArgs.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ChestSlotUnlockedArgs.h"
#include "game/Events/CompetitionsShopPurchaseEventArgs.h"
#include "game/Events/CurrencyBoughtEventArgs.h"
#include "game/Events/MerchantPurchaseEventArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MerchantSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/UnitDynamicStats.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include "EventKindTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Korvel::Framework::Core::Messages;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Scripts::Runtime::Events::ChannelId;
using namespace Scripts::Runtime::AnalyticsEvents;
namespace RuntimeEvents = Scripts::Runtime::Events;
namespace Map = Scripts::Runtime::Map;

namespace
{
    std::shared_ptr<GameCurrency> Currency(const std::string& name)
    {
        auto currency = std::make_shared<GameCurrency>();
        currency->SetName(name);
        return currency;
    }

    CurrencyChange Change(const std::shared_ptr<GameCurrency>& currency, int32_t value)
    {
        CurrencyChange change;
        change.Currency = Engine::AssetLink<GameCurrency>(currency);
        change.Value = value;
        return change;
    }

    // The six kinds of the economy that answer a message, initialized as the analytics service does.
    struct EconomyKinds
    {
        // The gained and spent kinds both concern CURRENCY_TRANSACTION, so having them initialized
        // together lets a test see that one transaction is reported by just one of them.
        EconomyKinds()
        {
            kinds.push_back(std::make_unique<ResourceGainedAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<ResourceSpentAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<HealArmyForCurrencyEvent>(&analytics, "heal_army_spent"));
            kinds.push_back(std::make_unique<MerchantPurchaseEvent>(&analytics, "merchant_purchase"));
            kinds.push_back(std::make_unique<CurrencyBoughtEvent>(&analytics, "buy_currency"));
            kinds.push_back(std::make_unique<SpeedUpUnlockChestAnalyticsEvent>(&analytics, "buy_speed_up"));
            kinds.push_back(std::make_unique<BuyInGameChestAnalyticsEvent>(&analytics, "buy_chest"));
            kinds.push_back(std::make_unique<CompetitionsShopPurchaseEvent>(&analytics, "competition_shop_purchase"));
            EventKindTesting::InitializeAll(kinds, context);
        }
        // Messages is reached through static calls and outlives this object, so the kinds have to
        // be de-initialized before analytics and context go away. Otherwise a message from a later
        // test could reach a destroyed kind.
        ~EconomyKinds() { EventKindTesting::DeInitializeAll(kinds); }
        // A kind that needs services the test registers first.
        void Start(std::unique_ptr<GameAnalyticsEventBase> kind)
        {
            // Initialize comes first, so a kind that throws here does not enter the list. Once in
            // the list, it is de-initialized by the destructor together with the others.
            kind->Initialize(context);
            kinds.push_back(std::move(kind));
        }
        std::vector<std::string> Sent() const { return EventKindTesting::SentTexts(analytics); }

        // Declared before kinds because the events keep its address: members are destroyed in
        // reverse order, so the events go first.
        Scripts::Testing::FakeAnalytics analytics;
        Scripts::Testing::FakeGameContext context;
        std::vector<std::unique_ptr<GameAnalyticsEventBase>> kinds;
    };

    // Transaction arguments take the currency as a raw pointer from get(). The static keeps the
    // object alive for the whole run, and it lets the table's lambdas use it without capturing
    // anything.
    const std::shared_ptr<GameCurrency>& GoldCurrency()
    {
        static const auto gold = Currency("Gold");
        return gold;
    }
    const std::shared_ptr<GameCurrency>& GemsCurrency()
    {
        static const auto gems = Currency("Gems");
        return gems;
    }
} // namespace

// Each case's lambda builds its arguments and publishes them when the loop calls it, not when the
// table is filled. The expected list is complete, so an additional event from another kind fails
// the case.
TEST(EconomyAnalyticsEventsTest, EachSignalSendsItsEventWithItsParametersInOrder)
{
    struct Case
    {
        std::string name;
        std::function<void()> publish;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases{
        {"gold spent without a reason",
         []
         {
             Scripts::Events::CurrencyTransactionArgs args;
             args.Currency = GoldCurrency().get();
             // The sign picks the event: -50 is sent as resource_spent with amount_spent=50, while
             // the +5 in the next case is sent as resource_gained. The reason left unset here
             // becomes the text unknown, but the unset subreason stays empty.
             args.Value = -50;
             args.BalanceAfter = 70;
             Messages::Publish(ChannelId::CURRENCY_TRANSACTION, &args);
         },
         {"resource_spent: session_guid=session, resource=Gold, amount_spent=50, balance_after_transaction=70, "
          "reason=unknown, subreason="}},
        {"gems gained with reasons",
         []
         {
             Scripts::Events::CurrencyTransactionArgs args;
             args.Currency = GemsCurrency().get();
             args.Value = 5;
             args.BalanceAfter = 15;
             args.Reason = "quest";
             args.Subreason = "daily";
             Messages::Publish(ChannelId::CURRENCY_TRANSACTION, &args);
         },
         {"resource_gained: session_guid=session, resource=Gems, amount_gained=5, balance_after_transaction=15, "
          "reason=quest, subreason=daily"}},
        {"a change of nothing",
         []
         {
             // Value keeps its default, so there is neither a gain nor a loss and both transaction
             // kinds stay silent.
             Scripts::Events::CurrencyTransactionArgs args;
             args.Currency = GoldCurrency().get();
             Messages::Publish(ChannelId::CURRENCY_TRANSACTION, &args);
         },
         {}},
        {"healing paid",
         []
         {
             // This event writes the currency name in lower case: Gold is sent as gold, unlike in
             // the other events of this table.
             CurrencyChange cost = Change(GoldCurrency(), 30);
             Messages::Publish(ChannelId::CURRENCY_SPENT_ON_HEAL, &cost);
         },
         {"heal_army_spent: session_guid=session, currency=gold, amount=30"}},
        {"three currency products at 20 gems",
         []
         {
             // Price and reward are given for one product. With a count of 3 the event sends
             // reward_amount 3 * 100 = 300 and price_amount 3 * 20 = 60, while product_price stays
             // at the single price of 20.
             CurrencyChange price = Change(GemsCurrency(), 20);
             CurrencyChange reward = Change(GoldCurrency(), 100);
             RuntimeEvents::CurrencyBoughtEventArgs args;
             args.ProductId = "gold_pack";
             args.ProductCount = 3;
             args.Reward = &reward;
             args.ProductCurrencyPrice = &price;
             Messages::Publish(ChannelId::Shop::CURRENCY_BOUGHT, &args);
         },
         {"buy_currency: session_guid=session, product_id=gold_pack, product_price=20, product_count=3, "
          "reward_name=Gold, reward_amount=300, price_name=Gems, price_amount=60"}},
        {"a currency product for an ad",
         []
         {
             CurrencyChange reward = Change(GoldCurrency(), 100);
             RuntimeEvents::CurrencyBoughtEventArgs args;
             args.ProductId = "gold_ad";
             args.ProductCount = 1;
             args.Reward = &reward;
             // No currency price is set, so the price type supplies price_name. Both price fields
             // read null in the text, which does not show whether they hold a text or a null
             // value; the test after this one checks that.
             args.ProductPriceType = RuntimeEvents::CurrencyBoughtEventArgs::PriceType::Ad;
             Messages::Publish(ChannelId::Shop::CURRENCY_BOUGHT, &args);
         },
         {"buy_currency: session_guid=session, product_id=gold_ad, product_price=null, product_count=1, "
          "reward_name=Gold, reward_amount=100, price_name=Ad, price_amount=null"}},
        {"a competition market slot",
         []
         {
             CurrencyChange price = Change(GemsCurrency(), 40);
             RuntimeEvents::CompetitionsShopPurchaseEventArgs args;
             // The enum value is sent by its name, Chest, while reward_name is taken from the free
             // text in RewardName.
             args.RewardType = Scripts::Runtime::Competitions::RewardType::Chest;
             args.Price = &price;
             args.SlotIndex = 2;
             args.RewardName = "Gold Chest";
             args.RewardAmount = 1;
             Messages::Publish(ChannelId::Competitions::COMPETITIONS_SHOP_PURCHASED, &args);
         },
         {"competition_shop_purchase: session_guid=session, slot=2, reward_type=Chest, reward_name=Gold Chest, "
          "reward_amount=1, price_name=Gems, price_amount=40"}},
    };
    for (const Case& c : cases)
    {
        // Built before publish so that the kinds are listening, and anew for each case so that the
        // list starts empty.
        EconomyKinds kinds;
        c.publish();
        EXPECT_EQ(kinds.Sent(), c.sent) << c.name;
    }
}

TEST(EconomyAnalyticsEventsTest, AnAdPaidCurrencyProductSendsTheTextNullNotANullValue)
{
    EconomyKinds kinds;
    RuntimeEvents::CurrencyBoughtEventArgs args;
    // Neither a price nor a reward is set. The price type Free must replace the price, and the
    // missing reward must not stop the event from being sent.
    args.ProductPriceType = RuntimeEvents::CurrencyBoughtEventArgs::PriceType::Free;
    Messages::Publish(ChannelId::Shop::CURRENCY_BOUGHT, &args);

    // An assert, because the next line reads the first event and would go out of range on an empty
    // list.
    ASSERT_EQ(kinds.analytics.Backend.Events.size(), 1u);
    const auto& sent = kinds.analytics.Backend.Events[0];
    using Value = Scripts::Runtime::Analytics::AnalyticsValue;
    // Two kinds of absence are kept apart: the missing price is the four-letter text null, while
    // the missing reward below is a real null value. Find is dereferenced, so these parameters
    // have to be present even when they have no value.
    EXPECT_EQ(*sent.Find("product_price"), Value(std::string("null")));
    EXPECT_EQ(*sent.Find("price_name"), Value(std::string("Free")));
    EXPECT_EQ(*sent.Find("reward_name"), Value(nullptr)) << "no reward";
    EXPECT_EQ(*sent.Find("reward_amount"), Value(nullptr));
}

TEST(EconomyAnalyticsEventsTest, MerchantItemsNameTheirKindsAndOnlyAPaidOneHasAnAmount)
{
    struct Case
    {
        Map::MapMerchantItemPriceType price;
        Map::MapMerchantItemRewardType reward;
        std::string sent;
    };
    // The names sent are not simply the enum names: Paid is sent as gems and Resource as currency.
    const std::vector<Case> cases{
        {Map::MapMerchantItemPriceType::Paid, Map::MapMerchantItemRewardType::Unit,
         "merchant_purchase: session_guid=session, map_name=Valley, slot=1, reward_type=unit, reward_id=12, "
         "reward_amount=3, price_type=gems, price_amount=25"},
        {Map::MapMerchantItemPriceType::Ad, Map::MapMerchantItemRewardType::Chest,
         "merchant_purchase: session_guid=session, map_name=Valley, slot=1, reward_type=chest, reward_id=12, "
         "reward_amount=3, price_type=ad, price_amount="},
        {Map::MapMerchantItemPriceType::Free, Map::MapMerchantItemRewardType::Resource,
         "merchant_purchase: session_guid=session, map_name=Valley, slot=1, reward_type=currency, reward_id=12, "
         "reward_amount=3, price_type=free, price_amount="},
    };
    Map::MapDefinition map;
    map.SceneName = "Valley";
    for (const Case& c : cases)
    {
        EconomyKinds kinds;
        Map::MerchantItemSettings item;
        item.MerchantItemIndex = 1;
        item.PriceType = c.price;
        // Set for all three cases, also for the ad and the free item, so the test shows that the
        // amount is left out because of the price type and not because it was zero.
        item.PriceAmount = 25;
        item.RewardType = c.reward;
        item.RewardId = 12;
        item.RewardAmount = 3;
        RuntimeEvents::MerchantPurchaseEventArgs args{&map, &item};
        Messages::Publish(ChannelId::Merchant::MERCHANT_PURCHASE, &args);
        EXPECT_EQ(kinds.Sent(), std::vector<std::string>{c.sent});
        // The comparison above does not end the test when it fails, so this assert protects the
        // access to the first event below.
        ASSERT_FALSE(kinds.analytics.Backend.Events.empty());
        // The text price_amount= would look the same for an empty string and for a null value.
        // Looking at the parameter itself settles that it is null.
        if (c.price != Map::MapMerchantItemPriceType::Paid)
        {
            EXPECT_EQ(*kinds.analytics.Backend.Events[0].Find("price_amount"),
                      Scripts::Runtime::Analytics::AnalyticsValue(nullptr));
        }
    }
}

// An exception thrown inside one listener must not reach the publisher or cut off the listeners
// that follow. Both are checked with a merchant item whose reward type cannot be named.
TEST(EconomyAnalyticsEventsTest, AFailureIsDroppedAndTheListenersAfterTheKindStillHearTheMessage)
{
    EconomyKinds kinds;
    int heardAfter = 0;
    auto after = [&heardAfter](RuntimeEvents::MerchantPurchaseEventArgs*) { ++heardAfter; };
    Engine::Delegate<void(RuntimeEvents::MerchantPurchaseEventArgs*)> listener(after);
    // Subscribed after kinds was built, so this listener comes behind the merchant event. Its
    // counter reaches 1 only if the message goes on past the failure.
    Messages::Subscribe(ChannelId::Merchant::MERCHANT_PURCHASE, listener);

    Map::MapDefinition map;
    Map::MerchantItemSettings item;
    // The number 9 is cast straight to the enum and matches none of the reward types in the
    // merchant cases, so no reward_type text can be chosen for it.
    item.RewardType = static_cast<Map::MapMerchantItemRewardType>(9);
    RuntimeEvents::MerchantPurchaseEventArgs args{&map, &item};
    EXPECT_NO_THROW(Messages::Publish(ChannelId::Merchant::MERCHANT_PURCHASE, &args));

    EXPECT_TRUE(kinds.analytics.Backend.Events.empty());
    EXPECT_EQ(heardAfter, 1);
}

// Publishes two unlocks of the same chest, one with a price of 12 gems and one without a price.
// Only the first counts as a paid speed-up.
TEST(EconomyAnalyticsEventsTest, ASpedUpChestSlotNamesTheChestsTypeAndThePrice)
{
    EconomyKinds kinds;
    auto type = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
    type->SetName("Silver");
    Korvel::Framework::MetaRewards::RewardChest::RewardChest chest;
    chest.Type = Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>(type);
    CurrencyChange cost = Change(GemsCurrency(), 12);
    Messages::Publish(ChannelId::CHEST_UNLOCKED, RuntimeEvents::ChestSlotUnlockedArgs::Create(1, &chest, &cost));
    // A null cost stands for an unlock that was not paid for. It must be dropped without an error,
    // leaving the one event from the line before.
    Messages::Publish(ChannelId::CHEST_UNLOCKED, RuntimeEvents::ChestSlotUnlockedArgs::Create(2, &chest, nullptr));

    EXPECT_EQ(kinds.Sent(),
              std::vector<std::string>{
                  "buy_speed_up: session_guid=session, speed_up_type=Silver, currency_type=Gems, cost=12"})
        << "an unlock without a price is dropped";
}

// Two names are involved and must not be mixed up: tier is the name of the chest type, Gold, while
// chest_name is the name of the product asset, Gold_Chest_Offer.
TEST(EconomyAnalyticsEventsTest, ABoughtChestNamesItsTypeTheProductAndThePrice)
{
    EconomyKinds kinds;
    auto type = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
    type->SetName("Gold");
    auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameChestProduct>();
    product->SetName("Gold_Chest_Offer");
    product->Chest = Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>(type);
    product->_BuyingCurrency = Engine::AssetLink<GameCurrency>(GemsCurrency());
    product->_Price = 90;
    // The product itself is the message argument here, without a wrapping args object, so the
    // listener has to expect a pointer to the product.
    Messages::Publish(ChannelId::CHEST_BOUGHT, product.get());

    EXPECT_EQ(kinds.Sent(), std::vector<std::string>{"buy_chest: session_guid=session, tier=Gold, "
                                                     "chest_name=Gold_Chest_Offer, currency_type=Gems, cost=90"});
}

TEST(EconomyAnalyticsEventsTest, NothingIsSentAfterDeInitialize)
{
    EconomyKinds kinds;
    // The kinds stay in the list and are de-initialized again by the destructor of EconomyKinds,
    // so a second DeInitialize has to be harmless.
    for (auto& kind : kinds.kinds)
        kind->DeInitialize();
    Scripts::Events::CurrencyTransactionArgs args;
    args.Currency = GoldCurrency().get();
    // A loss of 5 and a paid healing are both messages that the table test shows being reported,
    // so an empty list here comes from DeInitialize and not from unsuitable arguments.
    args.Value = -5;
    Messages::Publish(ChannelId::CURRENCY_TRANSACTION, &args);
    CurrencyChange cost = Change(GoldCurrency(), 30);
    Messages::Publish(ChannelId::CURRENCY_SPENT_ON_HEAL, &cost);
    EXPECT_TRUE(kinds.analytics.Backend.Events.empty());
}

namespace
{
    // An owned unit card of a kind of its own: named by its text, not its definition.
    class SpecialUnitCard final : public Scripts::Runtime::Cards::Units::ZelvanUnitCard
    {
    };

    // Builds an owned card over a new definition. The asset name and the displayed card name are
    // set to different texts, so that a test can tell from item_name which of the two an event
    // used.
    template <typename Owned, typename Definition>
    std::shared_ptr<Owned> OwnedCard(const std::string& asset, const std::string& text,
                                     const std::shared_ptr<Korvel::Framework::MetaCards::GameCardType>& type,
                                     const std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity>& rarity)
    {
        auto definition = std::make_shared<Definition>();
        definition->SetName(asset);
        definition->SetCardName(Korvel::Framework::Core::Localization::TextReference::Create(text));
        definition->SetCardType(Engine::AssetLink<Korvel::Framework::MetaCards::GameCardType>(type));
        definition->SetCardRarity(Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>(rarity));
        auto owned = std::make_shared<Owned>();
        owned->Setup(definition, std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>(), nullptr);
        return owned;
    }

    // The highest map reached is the test's.
    class ReachedMaps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(ReachedMaps, Scripts::Testing::MapServiceStub);
        // Null, the default, means that no map has been reached yet. The balance events then leave
        // out max_map_name instead of sending it empty.
        Map::MapDefinition* GetMaxRankMapIdReached() const override { return Highest; }
        Map::MapDefinition* Highest = nullptr;
    };
} // namespace

TEST(EconomyAnalyticsEventsTest, ABoughtCardOfferNamesOwnedCardsByTheirDefinition)
{
    auto unitType = Engine::DataAsset::Create<Korvel::Framework::MetaCards::GameCardType>();
    unitType->SetName("Unit");
    auto spellType = Engine::DataAsset::Create<Korvel::Framework::MetaCards::GameCardType>();
    spellType->SetName("Spell");
    auto rare = Engine::DataAsset::Create<Korvel::Framework::MetaCards::GameCardRarity>();
    rare->SetName("Rare");
    struct Case
    {
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> card;
        std::string sent;
    };
    // Archer and Fireball are sent under the asset names of their definitions, not as Sharp Archer
    // and Fire. SpecialUnitCard derives from ZelvanUnitCard but is sent as Stone Golem, its card
    // text, so a derived class must not be treated like its base when the name is chosen.
    const std::vector<Case> cases{
        {OwnedCard<Scripts::Runtime::Cards::Units::ZelvanUnitCard, Scripts::Cards::UnitCard>("Archer", "Sharp Archer",
                                                                                             unitType, rare),
         "buy_game_item: session_guid=session, item_type=Unit, tier=Rare, item_name=Archer, count=4, "
         "currency_type=Gold, cost=250"},
        {OwnedCard<Scripts::Runtime::Spells::ZelvanSpellCard, Scripts::Cards::Spells::SpellCard>("Fireball", "Fire",
                                                                                                 spellType, rare),
         "buy_game_item: session_guid=session, item_type=Spell, tier=Rare, item_name=Fireball, count=4, "
         "currency_type=Gold, cost=250"},
        {OwnedCard<SpecialUnitCard, Scripts::Cards::UnitCard>("Golem", "Stone Golem", unitType, rare),
         "buy_game_item: session_guid=session, item_type=Unit, tier=Rare, item_name=Stone Golem, count=4, "
         "currency_type=Gold, cost=250"},
    };
    for (const Case& c : cases)
    {
        EconomyKinds kinds;
        // This kind is not part of the EconomyKinds constructor. It is started before the offers
        // are published, since it hears nothing until it is initialized.
        kinds.Start(std::make_unique<BuyShopCardOfferAnalyticsEvent>(&kinds.analytics, "buy_game_item"));
        Scripts::Runtime::Shop::ShopCardOffer offer;
        offer.Card = c.card;
        offer.Count = 4;
        offer.Cost = Change(GoldCurrency(), 250);
        Messages::Publish(ChannelId::Shop::CARD_OFFER_BOUGHT, &offer);
        // Published after the full offer, with no card set. The expected list still holds a single
        // event, so the empty offer neither sends anything nor disturbs the one before it.
        Scripts::Runtime::Shop::ShopCardOffer empty;
        Messages::Publish(ChannelId::Shop::CARD_OFFER_BOUGHT, &empty);
        EXPECT_EQ(kinds.Sent(), std::vector<std::string>{c.sent}) << "an offer without a card is dropped";
    }
}

// Follows five currencies through both start events: the basic one sends Gold, Gems and Wood, the
// other one sends Bronze_Key, and Pearl is left out of both although the wallet holds 9 of it.
TEST(EconomyAnalyticsEventsTest, TheStartBalancesFollowTheSaveKeysThatEachEventAllows)
{
    Scripts::Testing::SettingsRegistryLoad settings(
        "CurrencySettings", {{"$type", "CurrencySettings"}, {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}});
    auto* currencies = dynamic_cast<Scripts::Runtime::Settings::CurrencySettings*>(
        Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
    // The cast gives null if the loaded settings are of another type, and the loop below writes
    // through this pointer.
    ASSERT_NE(currencies, nullptr);
    std::vector<std::shared_ptr<GameCurrency>> kept;
    for (const std::string key : {"Gold", "Bronze_Key", "Gems", "Wood", "Pearl"})
    {
        auto currency = Currency(key);
        // The id is taken before the currency is added to kept, so the ids run from 1 in list
        // order: Gold 1, Bronze_Key 2, Gems 3, Wood 4, Pearl 5. The wallet below uses the same
        // numbers.
        currency->SetId(static_cast<int32_t>(kept.size()) + 1);
        currencies->CurrencyPersistenceKeys.push_back({Engine::AssetLink<GameCurrency>(currency), key});
        kept.push_back(currency);
    }
    Scripts::Testing::FakeWallet wallet;
    // Id 4 is missing on purpose of the case: Wood has a save key but no balance, and is sent as
    // Wood=0 instead of being skipped.
    wallet.Balances = {{1, 120}, {2, 2}, {3, 15}, {5, 9}};
    Scripts::Testing::InMemoryBattleProgress progress;
    progress.State.ArenaProgres.MaxArenaReached = 5;
    ReachedMaps maps;
    Map::MapDefinition peaks;
    peaks.SceneName = "Peaks";

    // Runs once without a reached map and once with Peaks. The cast gives both entries the same
    // pointer type, which the braced list needs to be deduced.
    for (Map::MapDefinition* highest : {static_cast<Map::MapDefinition*>(nullptr), &peaks})
    {
        maps.Highest = highest;
        EconomyKinds kinds;
        // The services are registered before Start initializes the two balance events. They are
        // declared outside the loop, so they outlive the context and kinds of each round.
        kinds.context.DependencyManager().Register(&wallet);
        kinds.context.DependencyManager().Register(&progress);
        kinds.context.DependencyManager().Register(&maps);
        kinds.Start(std::make_unique<CurrencyBalanceBasicAnalyticsEvent>(&kinds.analytics));
        kinds.Start(std::make_unique<CurrencyBalanceOtherAnalyticsEvent>(&kinds.analytics));
        // Sent without arguments: the events take everything from the settings, the wallet, the
        // progress and the maps. The expected order, basic before other, is the order in which
        // they were started.
        Messages::Publish(ChannelId::GAME_STARTED);
        const std::string map = highest != nullptr ? ", max_map_name=Peaks" : "";
        EXPECT_EQ(kinds.Sent(),
                  (std::vector<std::string>{
                      "currency_balance_basic: session_guid=session, Gold=120, Gems=15, Wood=0, max_arena_id=5" + map,
                      "currency_balance_other: session_guid=session, Bronze_Key=2, max_arena_id=5" + map}));
    }
}
