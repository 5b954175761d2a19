/*
 * Checks the price and count labels that two product templates fill in from a product. Each test
 * builds a bare view with just those two labels, passes it a product through Init and reads the
 * labels back. The store template adds its rewards up, while the exchange template shows only the
 * first.
 */
#include "game/RecordsTesting/OfferFakes.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/Terms.h"
#include "game/ShopUI/ZelvanProductTemplates.h"

#include <gtest/gtest.h>

using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Scripts::UI::Shop::ZelvanExchangeProductTemplate;
using Scripts::UI::Shop::ZelvanShopProductTemplate;
using ShopUiTesting::Part;

namespace
{
    // Works for any component with these two label fields; both are assigned before the view is
    // returned, so Init finds them set.
    template <typename View> View* MakeView()
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("View");
        auto* view = root->AddComponent<View>();
        view->_ProductPrice = Part<Engine::UI::Text>(root, "Price");
        view->CountText = Part<Engine::UI::Text>(root, "Count");
        return view;
    }
} // namespace

class ZelvanProductTemplatesTest : public ::testing::Test
{
protected:
    CurrencyChange Gems(int32_t value) { return CurrencyChange{Engine::AssetLink<GameCurrency>(gems), value}; }

    // Init takes a raw pointer, so the products are held here past the loop pass that made them. A
    // shared_ptr<void> still destroys the object by its real type.
    std::vector<std::shared_ptr<void>> kept;
    Engine::Testing::HeadlessRuntime runtime;
    std::shared_ptr<GameCurrency> gems = Engine::DataAsset::Create<GameCurrency>();
};

TEST_F(ZelvanProductTemplatesTest, AStoreProductShowsTheCurrencyItGivesAndNotAvailableWhileTheStoreSellsNothing)
{
    auto* view = MakeView<ZelvanShopProductTemplate>();
    struct Case
    {
        bool Available;
        std::vector<int32_t> Rewards;
        std::string Price;
        bool CountShown;
        std::string Count;
    };
    // The first row sums its rewards, 500 + 50 = 550. The second replaces only the price text and
    // keeps the count. The third has no reward, so the label that the earlier rows left visible on
    // this same view must be hidden.
    for (const Case& c : {Case{true, {500, 50}, "€4.99", true, "550"},
                          Case{false,
                               {500},
                               Korvel::Framework::Core::Localization::Terms::TextOrTerm("Button/Not_available"),
                               true,
                               "500"},
                          Case{true, {}, "€4.99", false, ""}})
    {
        SCOPED_TRACE(c.Price + " " + c.Count);
        auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();
        kept.push_back(product);
        product->_ProductPrice = "€4.99";
        product->Available = c.Available;
        for (int32_t value : c.Rewards)
            product->_GameRewards.Rewards.push_back(Gems(value));
        view->Init(product.get());
        EXPECT_EQ(view->_ProductPrice->GetText(), c.Price);
        EXPECT_EQ(view->CountText->Owner()->ActiveSelf(), c.CountShown);
        // A hidden label may hold any text, so its content is compared only when it is shown.
        if (c.CountShown)
        {
            EXPECT_EQ(view->CountText->GetText(), c.Count);
        }
    }
}

TEST_F(ZelvanProductTemplatesTest, AnExchangeShowsItsFirstRewardAndNothingWithoutAProduct)
{
    auto* view = MakeView<ZelvanExchangeProductTemplate>();
    // Called before Init, so the view has no product yet and must hide the count.
    view->FillDetails();
    EXPECT_FALSE(view->CountText->Owner()->ActiveSelf());

    auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameExchangeProduct>();
    kept.push_back(product);
    product->_BuyingCurrency = Engine::AssetLink<GameCurrency>(gems);
    product->_Price = 20;
    // Two different amounts tell the rule apart from a sum: the label must read 300, not 307.
    product->_GameRewards.Rewards = {Gems(300), Gems(7)};
    view->Init(product.get());
    EXPECT_TRUE(view->CountText->Owner()->ActiveSelf());
    EXPECT_EQ(view->CountText->GetText(), "300");
    EXPECT_EQ(view->_ProductPrice->GetText(), "20");
}
