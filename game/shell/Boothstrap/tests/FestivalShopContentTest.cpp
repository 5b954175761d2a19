// The festival as it ships: its one event shop read from the event's file, with the card offers,
// the chest and the gold exchange it links, all sold for gems.
#include "ShippedContentFixture.h"
#include "engine/assets/AssetLink.h"
#include "engine/assets/Catalog.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Shop/ShopProduct.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Shop/ShopCardOfferPricing.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    using Scripts::Runtime::TimedEvents::TimedEventSetting;
    using Scripts::Runtime::TimedEvents::TimedEventShopSetting;

    class FestivalShopContentTest : public BoothstrapTesting::ShippedContentTest
    {
    };
} // namespace

TEST_F(FestivalShopContentTest, TheFestivalShipsOneShopOfCardOffersAChestAndAGoldExchangeForGems)
{
    // The link is a temporary and Get returns a plain pointer, so nothing in this test owns the
    // event. It has to stay loaded by other means while shop refers into it.
    const TimedEventSetting* festival =
        Engine::AssetLink<TimedEventSetting>(std::string("assets/timedevents/FestivalEvent")).Get();
    ASSERT_NE(festival, nullptr);
    ASSERT_EQ(festival->ShopSettings.size(), 1u);
    const TimedEventShopSetting& shop = festival->ShopSettings[0];
    // The key shows which currency the file names, and Get on the next line shows that the name
    // leads to an asset that loads.
    EXPECT_EQ(shop.EventCurrency.Key(), "assets/currencies/Gems");
    ASSERT_NE(shop.EventCurrency.Get(), nullptr);
    EXPECT_TRUE(shop.VideoRewards.empty());

    const auto* offers = shop.CardOfferManager.Get();
    ASSERT_NE(offers, nullptr) << "the card offers load from their own file";
    EXPECT_EQ(offers->PersistentDataKey, "Festival_Card_Offers") << "saved apart from the shop's main row";
    EXPECT_EQ(offers->SlotsCount, 2);
    EXPECT_NE(offers->OfferCounting, nullptr);
    EXPECT_NE(offers->OfferCardSelector, nullptr);
    // Null here means either no pricing at all or a strategy of another class; the members read
    // below exist on this one only.
    const auto* pricing = dynamic_cast<const Scripts::Shop::RarityConstantPricingStrategy*>(offers->OfferPricing.get());
    ASSERT_NE(pricing, nullptr);
    // Prices are compared with the shop's own currency key, not with a second literal. If the
    // event changes its currency, the cards, the chest and the exchange must all change with it.
    EXPECT_EQ(pricing->m_Currency.Key(), shop.EventCurrency.Key()) << "cards are priced in the event's currency";
    EXPECT_EQ(pricing->CardCosts.size(), 3u);

    // The size is asserted before the first element is read, since indexing an empty vector is
    // undefined behaviour.
    ASSERT_EQ(shop.InGameProducts.size(), 1u);
    const auto* chest = shop.InGameProducts[0].Get();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->ProductName(), "Festival Chest");
    EXPECT_EQ(chest->_Price, 30);
    EXPECT_EQ(chest->_BuyingCurrency.Key(), shop.EventCurrency.Key());
    EXPECT_NE(chest->Chest.Get(), nullptr);

    ASSERT_EQ(shop.InGameCurrencyProducts.size(), 1u);
    const auto* exchange = shop.InGameCurrencyProducts[0].Get();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->ProductName(), "Festival Gold");
    EXPECT_EQ(exchange->_Price, 10);
    EXPECT_EQ(exchange->_BuyingCurrency.Key(), shop.EventCurrency.Key());
    // One reward of 600 for a price of 10 comes to 60 for each gem. A change to either number in
    // the product's file has to be repeated here.
    ASSERT_EQ(exchange->Rewards().Rewards.size(), 1u);
    EXPECT_EQ(exchange->Rewards().Rewards[0].Value, 600);
}
