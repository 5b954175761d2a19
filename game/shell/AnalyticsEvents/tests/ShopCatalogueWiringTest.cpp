#include "game/AnalyticsEvents/AnalyticsCatalogue.h"

#include "engine/platform/CloudAnalytics.h"
#include "framework/Core/Messages.h"
#include "framework/Shop/ShopProduct.h"
#include "game/Analytics/AnalyticsProduct.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/AppsFlyerSettings.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakePurchaser.h"
#include "game/RecordsTesting/SpecialOfferFakes.h"

#include "AnalyticsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace CloudAnalytics = Engine::Platform::CloudAnalytics;

namespace
{
    std::string TextOf(const CloudAnalytics::Call& call, const std::string& name)
    {
        for (const auto& parameter : call.Parameters)
            if (parameter.Name == name && std::holds_alternative<std::string>(parameter.Value))
                return std::get<std::string>(parameter.Value);
        return "(none)";
    }
} // namespace

// Through the analytics service and its catalogue: the purchase event asks the catalogue's own
// special-offer event, and hears the store's report before that event closes the impression.
TEST(ShopCatalogueWiringTest, AStorePurchaseOfAShownOffersProductIsSentWithItsImpression)
{
    CloudAnalytics::Recording cloud;
    Scripts::Runtime::AnalyticsEvents::AnalyticsCatalogue catalogue;
    Scripts::Testing::FakePurchaser purchaser;
    Scripts::Testing::RecordingOffersAggregator offers;
    Scripts::Testing::InMemoryBattleProgress progress;
    Scripts::Testing::FakeGameContext context;
    AnalyticsTesting::Register(context, &catalogue, &purchaser, &offers, &progress);
    Scripts::Runtime::Analytics::AppsFlyerSettings settings;
    Scripts::Runtime::Analytics::AnalyticsService analytics(&settings);
    analytics.EnsureBackendsCreated();
    analytics.Initialize(context);
    analytics.OnStart();

    const auto pack = Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();
    pack->_ProductId = "zelvan.gems.small";
    Scripts::Testing::PlainOffer offer("spring", pack.get());
    offers.OnSpecialOfferImpression.Invoke(offer, "hub");
    Engine::Platform::Store::Product bought;
    bought.definition = {"zelvan.gems.small", "zelvan.gems.small", Engine::Platform::Store::ProductType::Consumable};
    bought.metadata.localizedPriceDecimal = "1.99";
    bought.metadata.isoCurrencyCode = "EUR";
    bought.availableToPurchase = true;
    bought.receipt = Scripts::Runtime::Analytics::FakeReceiptV3;
    purchaser.OnPurchaseCompleted.Invoke(bought, "token");
    analytics.DeInitialize();
    purchaser.OnPurchaseCompleted.Invoke(bought, "token");

    const auto shown = cloud.Events("offer_impression");
    const auto paid = cloud.Events("real_payment");
    const auto delayed = cloud.Events("offer_purchase");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(paid.size(), 1u) << "nothing after the service is deinitialized";
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_EQ(TextOf(paid[0], "impression_guid"), TextOf(shown[0], "impression_guid"));
    EXPECT_EQ(TextOf(paid[0], "placement"), "hub");
    EXPECT_EQ(TextOf(paid[0], "price_local_currency"), "1.9900");
    EXPECT_EQ(TextOf(delayed[0], "result"), "delayed buy");
    Korvel::Framework::Core::Messages::ClearAll();
}
