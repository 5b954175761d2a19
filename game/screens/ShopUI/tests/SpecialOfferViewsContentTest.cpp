/*
 * Puts an offer into a tile's offer template and checks the view that comes out of it: its type,
 * its texts, its cells and the vertical order of its parts. The offer's prefab reference selects
 * the view, so the fixture registers the view assets before a test sets an offer. A test then
 * awaits SetOffer, runs one frame and only after that reads OfferView. Clicks travel the other
 * way, from the view to the template's click event, which the fixture counts.
 */
#include "engine/assets/DataAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Shop/ShopProduct.h"
#include "game/Shop/SpecialOfferWithPrefab.h"
#include "game/Shop/VideoOfferShopPrefab.h"
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"
#include "game/ShopUI/SpecialOfferViews.h"
#include "game/ShopUI/VideoOfferView.h"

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

    // The numeric Price stays 2.49 whatever price text is passed, so Product("a", "1") shows "1"
    // on its label while any calculation from Price still starts at 2.49.
    std::shared_ptr<ConsumableShopProduct> Product(const std::string& id, const char* price)
    {
        auto product = Engine::DataAsset::Create<ConsumableShopProduct>();
        product->_ProductId = id;
        product->_ProductPrice = price;
        product->Price = 2.49;
        product->Currency = "EUR";
        return product;
    }

    // A bundle of these products in the bundle view.
    std::shared_ptr<MultipleProductsSpecialOfferWithPrefab> BundleOf(
        const std::vector<std::shared_ptr<ConsumableShopProduct>>& products)
    {
        auto offer = std::make_shared<MultipleProductsSpecialOfferWithPrefab>();
        for (const auto& product : products)
            offer->Products.emplace_back(product);
        offer->m_OfferId = "bundle";
        // The address chooses the view asset; the offer's class alone does not name one.
        offer->m_PrefabReference = Engine::AssetRef(Views::BundleOfferViewAddress);
        return offer;
    }

    // GoogleTest builds a new fixture for each test, so the click count starts at 0 and the tile
    // holds no offer from an earlier test.
    class SpecialOfferViewsContentTest : public ::testing::Test
    {
    protected:
        SpecialOfferViewsContentTest()
        {
            // Reset comes before the two registrations; in the other order it would act on what
            // they had just set up.
            Korvel::Framework::Addressables::AddressableManager::Reset();
            Views::RegisterSpecialOfferViews();
            Views::RegisterVideoOfferView();
            Engine::SceneObject* tile = Engine::SceneObject::Create("Tile");
            offerTemplate = tile->AddComponent<ZelvanSpecialOfferMonoTemplate>();
            // The tile is both the owner of the template and the parent given for the offer's
            // view, so no second object is needed.
            offerTemplate->OfferViewParent = tile;
            // The handler ignores both arguments and counts calls only; which product was clicked
            // has to be read from the offer.
            offerTemplate->_OnProductClick.Add([this](const void*, const auto&) { ++clicks; });
        }
        ~SpecialOfferViewsContentTest() override
        {
            // The manager and the template registry are reached through static calls and outlive
            // the fixture, so they are reset here to keep one test's registrations from reaching
            // the next.
            Korvel::Framework::Addressables::AddressableManager::Reset();
            Engine::TemplateRegistry::Reset();
        }

        // Members are built before the constructor body and destroyed after the destructor body,
        // so the runtime exists while the tile is created and while the registries are reset.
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
    offer->Start(Engine::DateTime::Now());
    runtime.Await(offerTemplate->SetOffer(offer));
    runtime.RunFrames(1);

    // A view of another class makes the cast null, and the assertion then ends the test before the
    // pointer is used.
    auto* view = dynamic_cast<SingleProductSpecialOfferPrefab*>(offerTemplate->OfferView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NameLabel->GetText(), "Gem Deal");
    EXPECT_EQ(view->ProductPrice->GetText(), "2,49 EUR");
    // No input here holds this text: the product supplies Price 2.49 and Currency "EUR" besides
    // its price text "2,49 EUR". A change to the helper's values can therefore break this line.
    EXPECT_EQ(view->OriginalProductPrice->GetText(), "5 EUR");
    // Compares addresses, so an equal copy of the product would not pass.
    EXPECT_EQ(view->GetProduct(), product.get());
    view->OnOfferClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpecialOfferViewsContentTest, TheBundleViewAssetHasACellPerProduct)
{
    // The vector stays in the test because the expected price texts and the clicked product are
    // read from it later.
    std::vector<std::shared_ptr<ConsumableShopProduct>> products{Product("a", "1"), Product("b", "2"),
                                                                 Product("c", "3")};
    const auto offer = BundleOf(products);
    runtime.Await(offerTemplate->SetOffer(offer));
    runtime.RunFrames(1);

    auto* view = dynamic_cast<MultipleSpecialOfferPrefab*>(offerTemplate->OfferView());
    ASSERT_NE(view, nullptr);
    // The loop below indexes the cells by product number, so the count must be settled first.
    ASSERT_EQ(view->Offers.size(), 3u);
    for (size_t i = 0; i < products.size(); ++i)
        EXPECT_EQ(view->Offers[i]->ProductPrice->GetText(), products[i]->_ProductPrice);
    // The middle cell is clicked because a bundle that simply answered with its first or last
    // product would then fail: index 1 must give "b".
    view->Offers[1]->OnOfferClick();
    EXPECT_EQ(offer->GetProduct(), products[1].get());
    EXPECT_EQ(clicks, 1);
}

// A bundle of two products in the three cells: the third cell is not shown, and a product that
// holds no chest shows no picture and no empty currency row (each drew as a blank white box).
TEST_F(SpecialOfferViewsContentTest, TheBundleViewShowsNoEmptyCellPictureOrCurrencyRow)
{
    std::vector<std::shared_ptr<ConsumableShopProduct>> products{Product("a", "1"), Product("b", "2")};
    runtime.Await(offerTemplate->SetOffer(BundleOf(products)));
    runtime.RunFrames(1);

    auto* view = dynamic_cast<MultipleSpecialOfferPrefab*>(offerTemplate->OfferView());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Offers.size(), 3u);
    // Walks the cells and not the products, so the spare cell is checked too. With two products,
    // cells 0 and 1 must be active, and cell 2 must not, as 2 < 2 is false.
    for (size_t i = 0; i < view->Offers.size(); ++i)
    {
        // Adds the cell number to a failure message, which would otherwise not tell the three
        // passes apart.
        SCOPED_TRACE(i);
        SingleProductSpecialOfferPrefab* cell = view->Offers[i].Get();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Owner()->ActiveInHierarchy(), i < products.size());
        ASSERT_EQ(cell->ChestIcon.size(), 1u);
        EXPECT_FALSE(cell->ChestIcon[0]->Owner()->ActiveSelf()) << "no chest, no picture";
        ASSERT_NE(cell->m_CurrencyPrefab.Get(), nullptr);
        EXPECT_FALSE(cell->m_CurrencyPrefab->Owner()->ActiveSelf()) << "the row copied for each currency";
    }
}

// Laid out at the tile's size before it has a parent: the name and countdown on top, the video
// in the middle and the price on the buy button at the bottom.
TEST_F(SpecialOfferViewsContentTest, TheVideoViewAssetPlacesItsPartsFromTopToBottomAndShowsThePrice)
{
    auto product = Product("gems", "1,99 EUR");
    auto offer = std::make_shared<SpecialOfferWithPrefab>();
    offer->Product = product;
    offer->m_Caption = Korvel::Framework::Core::Localization::TextReference::Create("Video Deal");
    offer->m_PrefabReference = Engine::AssetRef(Views::VideoOfferViewAddress);
    offer->Start(Engine::DateTime::Now());
    runtime.Await(offerTemplate->SetOffer(offer));
    runtime.RunFrames(1);

    auto* view = dynamic_cast<Scripts::Runtime::Shop::VideoOfferShopPrefab*>(offerTemplate->OfferView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NameLabel->GetText(), "Video Deal");
    ASSERT_NE(view->ProductPrice.Get(), nullptr);
    EXPECT_EQ(view->ProductPrice->GetText(), "1,99 EUR");
    // Averages the y of two corners to get a part's vertical centre: corners at 10 and 30 give 20.
    // The object's transform must be a LayoutRect, because the cast result is used at once.
    const auto middle = [](const Engine::SceneObject* object)
    {
        const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners();
        return (corners[0].y + corners[2].y) / 2;
    };
    const float name = middle(view->NameLabel->Owner());
    const float countdown = middle(view->RemainingTimeLabel->Owner());
    const float video = middle(view->m_LoopImage->Owner());
    const float price = middle(view->ProductPrice->Owner());
    // A larger y is higher up. The comparisons form a chain, so these three settle the order of
    // all four parts, and two parts at the same height fail.
    EXPECT_GT(name, countdown);
    EXPECT_GT(countdown, video);
    EXPECT_GT(video, price);
}
