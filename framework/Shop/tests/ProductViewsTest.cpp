/*
 * Runs the product views and the exchange panel in a headless runtime and checks what they show
 * and which events they pass on. MakeView assembles a view and its parts by hand, and Init, called
 * on the view or on the panel, connects products to views. The tests then press a button, process
 * a purchase or start a video, and read the labels or the collected events.
 */
#include "ShopFixtures.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Shop/Views/ProductViews.h"

#include <gtest/gtest.h>

namespace Korvel::Framework::Shop::Views
{
    using namespace Korvel::Framework::Shop::Testing;
    using Core::Localization::TextReference;

    namespace
    {
        // Gives each part an object of its own below the view, so that one part can be hidden
        // without the others and Shown can ask about each separately.
        template <typename T> T* Part(Engine::SceneObject* root, const char* name)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, root);
            object->AddComponent<Engine::UI::LayoutRect>();
            return object->AddComponent<T>();
        }

        // Fills the five fields that the view classes used here have in common. A part that only
        // one test needs, such as the currency image, is added by that test.
        template <typename View> View* MakeView(Engine::SceneObject* parent, const char* name)
        {
            Engine::SceneObject* root = Engine::SceneObject::Create(name, parent);
            root->AddComponent<Engine::UI::LayoutRect>();
            auto* view = root->AddComponent<View>();
            view->_ProductName = Part<Engine::UI::Text>(root, "Name");
            view->_ProductDescription = Part<Engine::UI::Text>(root, "Description");
            view->_ProductPrice = Part<Engine::UI::Text>(root, "Price");
            view->_ProductIcon = Part<Engine::UI::Image>(root, "Icon");
            view->_ItemButton = Part<Engine::UI::Button>(root, "Button");
            return view;
        }

        std::shared_ptr<Engine::SpriteAsset> Sprite(const char* name)
        {
            return std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder(name, 8, 8));
        }

        // Asks for the object's own active flag, so the state of its parents does not matter.
        bool Shown(const Engine::Component* part)
        {
            return part->Owner()->ActiveSelf();
        }
    } // namespace

    class ProductViewsTest : public ::testing::Test
    {
    protected:
        // Products are assets that outlive the views showing them.
        template <typename T> std::shared_ptr<T> Keep(std::shared_ptr<T> asset)
        {
            kept.push_back(asset);
            return asset;
        }

        // Members are destroyed in reverse order, so the runtime goes first and the products after
        // it; declaring kept below runtime would turn that round. The runtime must in turn stand
        // before root, whose initializer already creates a scene object.
        std::vector<std::shared_ptr<void>> kept;
        Engine::Testing::HeadlessRuntime runtime;
        Engine::SceneObject* root = Engine::SceneObject::Create("Shop");
    };

    TEST_F(ProductViewsTest, AnEmptyTextHidesItsLabelAndAMissingIconItsImage)
    {
        // One view serves both cases: the second Init must show the description that the first one
        // hid, and hide the name, price and icon that it showed.
        auto* view = MakeView<ShopProductMonoTemplate>(root, "View");
        struct Case
        {
            std::string Name;
            std::string Description;
            std::string Price;
            bool Icon;
        };
        for (const Case& c : {Case{"Gem Pack", "", "€1.99", true}, Case{"", "Lots of gems", "", false}})
        {
            SCOPED_TRACE(c.Name);
            auto product = Keep(MakeProduct("gems"));
            product->_productName = TextReference::Create(c.Name);
            product->_productDescription = TextReference::Create(c.Description);
            product->_ProductPrice = c.Price;
            if (c.Icon)
                product->_ProductIcon = Engine::AssetLink<Engine::SpriteAsset>(Sprite("gems"));
            view->Init(product.get());

            EXPECT_EQ(Shown(view->_ProductName.Get()), !c.Name.empty());
            EXPECT_EQ(Shown(view->_ProductDescription.Get()), !c.Description.empty());
            EXPECT_EQ(Shown(view->_ProductPrice.Get()), !c.Price.empty());
            EXPECT_EQ(Shown(view->_ProductIcon.Get()), c.Icon);
            if (!c.Name.empty())
            {
                EXPECT_EQ(view->_ProductName->GetText(), c.Name);
            }
            if (!c.Price.empty())
            {
                EXPECT_EQ(view->_ProductPrice->GetText(), c.Price);
            }
        }
    }

    TEST_F(ProductViewsTest, InitTwiceLeavesOneClickListenerAndAClickReportsTheProduct)
    {
        auto* view = MakeView<ShopProductMonoTemplate>(root, "View");
        auto product = Keep(MakeProduct("gems"));
        view->Init(product.get());
        view->Init(product.get());
        EXPECT_EQ(view->_ItemButton->onClick.CodeListenerCount(), 1u);

        std::vector<IGameProduct*> clicked;
        view->_OnProductClick.Add([&](IGameProduct* p) { clicked.push_back(p); });
        view->_ItemButton->Press();
        // Comparing the whole list also catches a product reported twice by one press.
        EXPECT_EQ(clicked, std::vector<IGameProduct*>{product.get()});
    }

    TEST_F(ProductViewsTest, AnInGameViewShowsTheCurrencyIconAndTheBarePrice)
    {
        auto* view = MakeView<InGameChestProductMonoTemplate>(root, "Chest");
        view->_BuingCurrencyImage = Part<Engine::UI::Image>(view->Owner(), "Currency");
        auto gems = Engine::DataAsset::Create<Currencies::GameCurrency>();
        gems->SetName("Gems");
        auto icon = Sprite("gem-icon");
        gems->Icon = Engine::AssetLink<Engine::SpriteAsset>(icon);
        auto chest = Keep(Engine::DataAsset::Create<InGameChestProduct>());
        chest->_BuyingCurrency = Engine::AssetLink<Currencies::GameCurrency>(gems);
        chest->_Price = 250;
        // Fixes the contrast for the label check below: the product's own text carries the
        // currency name, while the view shows the number alone, next to the currency's icon.
        ASSERT_EQ(chest->PriceString(), "250 Gems");

        view->Init(chest.get());
        EXPECT_EQ(view->_ProductPrice->GetText(), "250");
        EXPECT_EQ(view->_BuingCurrencyImage->GetSprite(), icon->Sprite());
    }

    TEST_F(ProductViewsTest, ThePanelMakesAViewPerProductForwardsItsEventsAndRefreshesPrices)
    {
        // Stands apart from the panel, so the prefab is not among the children counted at the end.
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates");
        auto* prefab = MakeView<InGameExchangeProductMonoTemplate>(templates, "Exchange");
        Engine::SceneObject* panelObject = Engine::SceneObject::Create("Panel", root);
        auto* panel = panelObject->AddComponent<InGameExchangeProductPanel>();
        panel->Prefab = prefab;
        // The panel's own object takes the views, which is why its child count must match the
        // number of products.
        panel->PanelContent = panelObject;

        // Both products link to this one action, so setting its Result further down affects either
        // of them.
        auto action = Engine::DataAsset::Create<CountingAction>();
        std::vector<std::shared_ptr<InGameExchangeProduct>> products;
        for (int price : {10, 20})
        {
            auto product = Keep(Engine::DataAsset::Create<InGameExchangeProduct>());
            product->_Price = price;
            product->_BuyAction = Engine::AssetLink<BuyAction>(action);
            products.push_back(product);
            // The panel's list gets plain pointers; the fixture holds the products through Keep.
            panel->Products.push_back(product.get());
        }
        panel->Init();
        // An ASSERT, because the lines below index into Instances() and must not run with fewer
        // views.
        ASSERT_EQ(panel->Instances().size(), 2u);
        EXPECT_EQ(panel->Instances()[1]->_ProductPrice->GetText(), "20");

        std::vector<std::pair<const void*, InGameExchangeProduct*>> clicks, bought;
        std::vector<std::string> failures;
        panel->OnProductClick.Add([&](const void* sender, InGameExchangeProduct* p)
                                  { clicks.emplace_back(sender, p); });
        panel->OnProductBought.Add([&](const void* sender, InGameExchangeProduct* p)
                                   { bought.emplace_back(sender, p); });
        panel->OnProductBuyFailed.Add([&](const void*, const GameProductEventArgs& a)
                                      { failures.push_back(a.Message); });

        // The second view is pressed, so a panel that always reported its first product would
        // fail. The sender has to be the panel, not the view.
        panel->Instances()[1]->_ItemButton->Press();
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].first, panel);
        EXPECT_EQ(clicks[0].second, products[1].get());

        // The views were enabled before Init gave them a product: they hear purchases only
        // after they were disabled and enabled again.
        products[0]->ProcessPurchase();
        EXPECT_TRUE(bought.empty());
        Engine::SceneObject* first = panel->Instances()[0]->Owner();
        first->SetActive(false);
        first->SetActive(true);
        // The purchase made before the views were enabled again is not delivered late, so the
        // count is 1 and not 2.
        products[0]->ProcessPurchase();
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_EQ(bought[0].second, products[0].get());

        action->Result = false;
        products[0]->ProcessPurchase();
        EXPECT_TRUE(failures.empty()) << "a product's own failure is not the view's";

        // Refresh reads the price again into the views that exist, without another Init: the label
        // goes from 10 to 15.
        products[0]->_Price = 15;
        panel->Refresh();
        EXPECT_EQ(panel->Instances()[0]->_ProductPrice->GetText(), "15");

        panel->Init();
        EXPECT_EQ(panel->Instances().size(), 2u) << "a second Init replaces the views";
        // Instances() is right straight after Init, but the children are counted only once a frame
        // has run, when the replaced views must be gone from the panel object.
        runtime.RunFrames(1);
        EXPECT_EQ(panelObject->ChildCount(), 2u);
    }

    TEST_F(ProductViewsTest, AVideoViewWhoseRunnerCannotStartReportsTheFailure)
    {
        // Plays a video without showing one. RunVideo either returns false and never calls
        // onFinished, or calls it before returning, so the outcome of each ItemClick below can be
        // checked at once.
        class Runner final : public Engine::DataAssetOf<Runner, RewardedVideoAction>
        {
        public:
            bool RunVideo(std::function<void(bool)> onFinished) override
            {
                if (!Ready)
                    return false;
                onFinished(Watched);
                return true;
            }
            bool Ready = false;
            bool Watched = true;
        };
        auto* view = MakeView<VideoProductMonoTemplate>(root, "Video");
        auto runner = Engine::DataAsset::Create<Runner>();
        auto action = Engine::DataAsset::Create<CountingAction>();
        auto product = Keep(Engine::DataAsset::Create<InGameVideoProduct>());
        product->_VideoRunner = Engine::AssetLink<RewardedVideoAction>(runner);
        product->_BuyAction = Engine::AssetLink<BuyAction>(action);
        view->Init(product.get());
        std::vector<GameProductEventArgs> failures;
        view->_OnProductBoughtFailed.Add([&](const GameProductEventArgs& a) { failures.push_back(a); });

        // Ready is still false, so no video starts: the view reports one failure and the buy
        // action is not called.
        view->ItemClick();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].Message, "Video not avaliable");
        EXPECT_EQ(failures[0].Product, product.get());
        EXPECT_EQ(action->Calls, 0);

        runner->Ready = true;
        // The video now starts but is not watched to its end. That neither grants the product nor
        // counts as a failure: the last check of the test still finds only the first one.
        runner->Watched = false;
        view->ItemClick();
        EXPECT_EQ(action->Calls, 0) << "a video left early grants nothing";
        runner->Watched = true;
        view->ItemClick();
        // Calls is a running total: 0 after the first two clicks, 1 after the video that was
        // watched.
        EXPECT_EQ(action->Calls, 1);
        EXPECT_EQ(failures.size(), 1u);
    }
} // namespace Korvel::Framework::Shop::Views
