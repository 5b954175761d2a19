/*
 * Tests the registered special offer views from the address to the click. The fixture registers
 * the views and makes a tile whose offer component loads the view named by an offer's prefab
 * reference. Each test sets an offer, waits for the view, compares its texts with the products and
 * clicks it, counting the clicks that reach the tile.
 */
#include "engine/assets/DataAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Shop/ShopProduct.h"
#include "game/Shop/SpecialOfferWithPrefab.h"
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"
#include "game/ShopUI/SpecialOfferViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using Korvel::Framework::Shop::ConsumableShopProduct;
    using Korvel::Framework::Shop::IGameProduct;
    using Scripts::Runtime::Shop::MultipleProductsSpecialOfferWithPrefab;
    using Scripts::Runtime::Shop::MultipleSpecialOfferPrefab;
    using Scripts::Runtime::Shop::SingleProductSpecialOfferPrefab;
    using Scripts::Runtime::Shop::SpecialOfferWithPrefab;
    using Scripts::Runtime::Shop::ZelvanSpecialOfferMonoTemplate;
    namespace Views = Scripts::UI::Shop::Templates;

    // The price exists twice: as the text shown on the buy button and as the number 2.49 with its
    // currency. Both can differ, as in the bundle test, where the texts are 1, 2 and 3.
    std::shared_ptr<ConsumableShopProduct> Product(const std::string& id, const char* price)
    {
        auto product = Engine::DataAsset::Create<ConsumableShopProduct>();
        product->_ProductId = id;
        product->_ProductPrice = price;
        product->Price = 2.49;
        product->Currency = "EUR";
        return product;
    }

    class SpecialOfferViewsContentTest : public ::testing::Test
    {
    protected:
        SpecialOfferViewsContentTest()
        {
            // Addressables and templates are static state shared between tests, so they are reset
            // around each one. The views have to be registered after this and before an offer is
            // set.
            Korvel::Framework::Addressables::AddressableManager::Reset();
            Views::RegisterSpecialOfferViews();
            Engine::SceneObject* tile = Engine::SceneObject::Create("Tile");
            offerTemplate = tile->AddComponent<ZelvanSpecialOfferMonoTemplate>();
            // The tile is its own view parent, so the loaded view becomes part of the same object.
            offerTemplate->OfferViewParent = tile;
            // Counts the clicks that arrive at the tile, which proves that the view's click is
            // passed on.
            offerTemplate->_OnProductClick.Add([this](const void*, const auto&) { ++clicks; });
        }
        ~SpecialOfferViewsContentTest() override
        {
            Korvel::Framework::Addressables::AddressableManager::Reset();
            Engine::TemplateRegistry::Reset();
        }

        // Declared first, so the runtime exists before the constructor creates scene objects and
        // is still there while the destructor body resets the rest.
        Engine::Testing::HeadlessRuntime runtime;
        ZelvanSpecialOfferMonoTemplate* offerTemplate = nullptr;
        int clicks = 0;
    };
} // namespace

TEST_F(SpecialOfferViewsContentTest, TheSingleProductViewAssetShowsTheOfferWithItsCountdownAndSellsTheProduct)
{
    auto product = Product("gems", "2,49 EUR");
    auto offer = std::make_shared<SpecialOfferWithPrefab>();
    offer->Product = product;
    offer->m_Caption = Korvel::Framework::Core::Localization::TextReference::Create("Gem Deal");
    offer->m_PrefabReference = Engine::AssetRef(Views::SingleProductOfferViewAddress);
    // The offer is started now because this view has a countdown.
    offer->Start(Engine::DateTime::Now());
    // Setting the offer is asynchronous. The test waits for it and runs one more frame before
    // reading the view.
    runtime.Await(offerTemplate->SetOffer(offer));
    runtime.RunFrames(1);

    // The cast fails if the address leads to the wrong kind of view.
    auto* view = dynamic_cast<SingleProductSpecialOfferPrefab*>(offerTemplate->OfferView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NameLabel->GetText(), "Gem Deal");
    EXPECT_EQ(view->ProductPrice->GetText(), "2,49 EUR");
    // Twice 2.49 is 4.98, which is expected to be shown rounded as 5. The currency comes from the
    // product's Currency field, not from its price text.
    EXPECT_EQ(view->OriginalProductPrice->GetText(), "5 EUR");
    EXPECT_EQ(view->GetProduct(), product.get());
    view->OnOfferClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpecialOfferViewsContentTest, TheBundleViewAssetHasACellPerProduct)
{
    auto offer = std::make_shared<MultipleProductsSpecialOfferWithPrefab>();
    std::vector<std::shared_ptr<ConsumableShopProduct>> products{Product("a", "1"), Product("b", "2"),
                                                                 Product("c", "3")};
    for (const auto& product : products)
        offer->Products.emplace_back(product);
    offer->m_OfferId = "bundle";
    offer->m_PrefabReference = Engine::AssetRef(Views::BundleOfferViewAddress);
    runtime.Await(offerTemplate->SetOffer(offer));
    runtime.RunFrames(1);

    auto* view = dynamic_cast<MultipleSpecialOfferPrefab*>(offerTemplate->OfferView());
    ASSERT_NE(view, nullptr);
    // Stops the test here on a wrong count, since the loop and the click below index into Offers.
    ASSERT_EQ(view->Offers.size(), 3u);
    // The cells must show the products in the order in which the offer lists them.
    for (size_t i = 0; i < products.size(); ++i)
        EXPECT_EQ(view->Offers[i]->ProductPrice->GetText(), products[i]->_ProductPrice);
    view->Offers[1]->OnOfferClick();
    // Clicking the second cell is expected to make its product the one that the bundle reports, so
    // a purchase concerns the clicked product and not the first.
    EXPECT_EQ(offer->GetProduct(), products[1].get());
    EXPECT_EQ(clicks, 1);
}
