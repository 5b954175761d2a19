/*
 * Checks the shop's data side without a view: the ids, price texts and events a product gives,
 * what a ShopItem row takes over from it, and what CreateCsv writes. Each test makes its own
 * products, with MakeProduct or DataAsset::Create, and sets the fields it needs by hand, so
 * nothing carries over from one test to the next.
 */
#include "ShopFixtures.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/log/Log.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Shop/ShopItem.h"
#include "framework/Shop/ShopProductsCSVExporter.h"

#include <gtest/gtest.h>

namespace Korvel::Framework::Shop
{
    using namespace Testing;

    TEST(GameProductTest, TheEffectiveIdTakesTheOverrideFromOneOn)
    {
        struct Case
        {
            int Override;
            std::string Expected;
        };
        // The values lie around the threshold: 1 is the lowest override that adds a "gp" prefix,
        // while 0 and -1 leave the id bare.
        for (const Case& c : {Case{2, "gp2_gems_1"}, Case{1, "gp1_gems_1"}, Case{0, "gems_1"}, Case{-1, "gems_1"}})
        {
            auto product = MakeProduct("gems_1");
            product->SetProductIdOverride(c.Override);
            EXPECT_EQ(product->ProductId(), c.Expected) << "override " << c.Override;
        }
    }

    TEST(GameProductTest, TheAnalyticsIdIgnoresTheOverrideAndCapsTheArena)
    {
        struct Case
        {
            std::string AnalyticsId;
            bool UseArena;
            int Arena;
            std::string Expected;
        };
        // Without an analytics id the plain product id is returned and the arena is left out, even
        // with UseArena set. Arena 5 passes unchanged, while 31 is cut to the cap and gives
        // "gems_30".
        for (const Case& c : {Case{"", true, 5, "gems_1"}, Case{"gems", false, 5, "gems"},
                              Case{"gems", true, 5, "gems_5"}, Case{"gems", true, 31, "gems_30"}})
        {
            auto product = MakeProduct("gems_1");
            // If the override leaked into analytics, the first case would give "gp2_gems_1".
            product->SetProductIdOverride(2);
            product->_AnalyticsProductId = c.AnalyticsId;
            product->_UseArenaInAnalytics = c.UseArena;
            EXPECT_EQ(product->GetAnalyticsProductId(c.Arena), c.Expected) << c.AnalyticsId << " " << c.Arena;
        }
    }

    TEST(ShopItemTest, ARowTakesTheProductsEffectiveTextsAndItsIconOnlyWhenAsked)
    {
        auto product = MakeProduct("gems_1");
        product->SetProductIdOverride(2);
        product->_ProductPrice = "$1.99";
        const auto icon = Engine::Render::Sprite::CreatePlaceholder("gems", 4, 4);
        product->_ProductIcon = Engine::AssetLink<Engine::SpriteAsset>(std::make_shared<Engine::SpriteAsset>(icon));
        const auto own = Engine::Render::Sprite::CreatePlaceholder("own", 4, 4);
        for (const bool setIcon : {true, false})
        {
            // A new row for each pass, so the false pass cannot inherit the product's icon from
            // the true one. Its own icon, set before Setup, tells an icon left alone from one that
            // was cleared.
            ShopItem item;
            item.ProductIcon = own;
            item.Setup(product, setIcon);
            EXPECT_EQ(item.ProductId, "gp2_gems_1");
            EXPECT_EQ(item.ProductPrice, "$1.99");
            EXPECT_EQ(item.ProductName, product->ProductName());
            EXPECT_EQ(item._Product, product);
            EXPECT_EQ(item.ProductIcon, setIcon ? icon : own) << setIcon;
        }
    }

    TEST(GameProductTest, PriceTextsOfTheProductKinds)
    {
        auto subscription = MakeProduct("vip");
        subscription->_ProductType = Engine::Platform::Store::ProductType::Subscription;
        subscription->_ProductPrice = "€4.99";
        EXPECT_EQ(subscription->PriceString(), "€4.99/ per week");

        // A fixed text: no price or currency is set on this product.
        EXPECT_EQ(Engine::DataAsset::Create<InGameVideoProduct>()->PriceString(), "video free*");

        auto gems = Engine::DataAsset::Create<Currencies::GameCurrency>();
        // The currency's name becomes the unit in the price text below.
        gems->SetName("Gems");
        auto inGame = Engine::DataAsset::Create<InGameProduct>();
        inGame->_BuyingCurrency = Engine::AssetLink<Currencies::GameCurrency>(gems);
        inGame->_Price = 50;
        EXPECT_EQ(inGame->PriceString(), "50 Gems");
    }

    TEST(GameProductTest, ProcessingRaisesBoughtOnlyForAGrantingAction)
    {
        auto action = Engine::DataAsset::Create<CountingAction>();
        action->SetName("Grant");
        auto product = MakeProduct("gems_1", action);
        int bought = 0;
        std::string failure;
        product->OnProductBought.Add([&](const GameProductEventArgs&) { ++bought; });
        product->OnProductBuyFailed.Add([&](const GameProductEventArgs& args) { failure = args.Message; });

        EXPECT_TRUE(product->ProcessPurchase());
        EXPECT_EQ(bought, 1);

        // The product is linked to this same action object, so the change decides its next
        // purchase. The count of bought events must stay at 1 while the failure arrives through
        // the other event.
        action->Result = false;
        EXPECT_FALSE(product->ProcessPurchase());
        EXPECT_EQ(bought, 1);
        EXPECT_EQ(failure, "Grant process failed");

        auto withoutAction = MakeProduct("gems_2");
        withoutAction->OnProductBought.Add([&](const GameProductEventArgs&) { ++bought; });
        EXPECT_TRUE(withoutAction->ProcessPurchase());
        EXPECT_EQ(bought, 1) << "a product without an action reports success but raises nothing";
    }

    TEST(ShopProductsCSVExporterTest, WritesTheStoreConsoleCatalogue)
    {
        auto decimal = MakeProduct("gems_1");
        decimal->_productName = Core::Localization::TextReference::Create("Gems");
        decimal->_productDescription = Core::Localization::TextReference::Create("Some gems");
        // A numeric price other than 0 wins, and the price text is not read.
        decimal->Price = 1.99;
        auto fromText = MakeProduct("gems_2");
        fromText->_productName = Core::Localization::TextReference::Create("More");
        fromText->_productDescription = Core::Localization::TextReference::Create("More gems");
        // Read because no numeric price is set here. The text begins with a number, so the row
        // gets the same 1990000 as the one before it.
        fromText->_ProductPrice = "1.99 €";
        auto noNumber = MakeProduct("gems_3");
        noNumber->_productName = Core::Localization::TextReference::Create("Most");
        noNumber->_productDescription = Core::Localization::TextReference::Create("Most gems");
        // The leading currency sign leaves the exporter's pattern with an empty match, so this row
        // is still written, but with price 0 and a warning that names its id.
        noNumber->_ProductPrice = "€1.99";

        // Has to exist before CreateCsv runs, or the warning would not be captured.
        Engine::Log::ScopedCapture log;
        EXPECT_EQ(ShopProductsCSVExporter::CreateCsv({decimal, fromText, noNumber}),
                  "Product ID,Published State,Purchase Type,Auto Translate,Locale; Title; Description,Auto Fill "
                  "Prices,Price,Pricing Template ID\n"
                  "gems_1, published, managed_by_android, false, en_US; Gems; Some gems,true, 1990000,\n"
                  "gems_2, published, managed_by_android, false, en_US; More; More gems,true, 1990000,\n"
                  "gems_3, published, managed_by_android, false, en_US; Most; Most gems,true, 0,\n");
        // One warning for three products shows that the first two prices were found without
        // complaint.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("gems_3"));
    }
} // namespace Korvel::Framework::Shop
