/*
 * Drives SpecialOffersPresenter against a recording aggregator, a held store and a panel, then
 * checks which offers are listed and which reports are sent. Offers go into the aggregator, Show
 * turns them into panel views, a tap opens a purchase, and the product's bought or failed event
 * closes it. Reports read "action:offer@placement" and pile up in one list, so tests clear it
 * before the step they examine. The last test is separate: it follows the WasShopExited flag as
 * screens are hidden with different screens on top.
 */
#include "game/RecordsTesting/OfferFakes.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Shop/ZelvanSpecialOfferPanel.h"
#include "game/ShopUI/SpecialOffersPresenter.h"

#include <gtest/gtest.h>

using namespace ShopUiTesting;
using Korvel::Framework::Shop::ConsumableShopProduct;
using Korvel::Framework::Shop::ShopProduct;
using Scripts::Runtime::Shop::ZelvanSpecialOfferMonoTemplate;
using Scripts::Runtime::Shop::ZelvanSpecialOfferPanel;
using Scripts::Screens::SpecialOffersPresenter;
using Strings = std::vector<std::string>;

// Holds what the presenter is initialized with, while each test creates its own presenter and ends
// by calling DeInitialize on it.
class SpecialOffersPresenterTest : public ::testing::Test
{
protected:
    SpecialOffersPresenterTest()
    {
        context.DependencyManager().Register(&aggregator);
        context.DependencyManager().Register(&store);
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates");
        Engine::SceneObject* view = Engine::SceneObject::Create("Offer", templates);
        panelObject = Engine::SceneObject::Create("Offers");
        panel = panelObject->AddComponent<ZelvanSpecialOfferPanel>();
        // The template view sits under an object of its own, outside the panel, so it is not among
        // the panel's children.
        panel->Prefab = view->AddComponent<ZelvanSpecialOfferMonoTemplate>();
        // The panel's content is the panel's own object, which lets the tests read whether the
        // list is hidden from panelObject.
        panel->PanelContent = panelObject;
    }

    // An active offer of a product the store sells.
    std::shared_ptr<ISpecialOffer> AddOffer(const std::string& id, bool withView = true)
    {
        auto product = Engine::DataAsset::Create<ConsumableShopProduct>();
        product->_ProductId = id + "_product";
        // The offer receives only a raw pointer, so this list is what keeps the product alive.
        products.push_back(product);
        store.Sell(product->ProductId());
        // The two offer classes give unrelated pointer types, so one branch names the common base
        // type; without it the conditional would not compile.
        std::shared_ptr<ISpecialOffer> offer =
            withView ? std::shared_ptr<ISpecialOffer>(std::make_shared<ViewOffer>(id, product.get()))
                     : std::make_shared<PlainOffer>(id, product.get());
        aggregator.Active.push_back(offer);
        return offer;
    }

    // Gives the ids in the panel's order, so comparisons with it check order as well as content.
    Strings Listed() const
    {
        Strings ids;
        for (ZelvanSpecialOfferMonoTemplate* view : panel->Views())
            ids.push_back(view->CurrentOffer()->Id());
        return ids;
    }

    // An id that is not listed clicks nothing and raises no failure, so a test has to confirm the
    // tap by its effects.
    void Tap(const std::string& id)
    {
        for (ZelvanSpecialOfferMonoTemplate* view : panel->Views())
            if (view->CurrentOffer()->Id() == id)
                view->Click();
    }

    // Members are destroyed in reverse order: the context goes before the aggregator and store it
    // was given pointers to, and the products go last.
    std::vector<std::shared_ptr<ShopProduct>> products;
    Engine::Testing::HeadlessRuntime runtime;
    RecordingAggregator aggregator;
    HeldStore store;
    Scripts::Testing::FakeGameContext context;
    Engine::SceneObject* panelObject = nullptr;
    ZelvanSpecialOfferPanel* panel = nullptr;
};

namespace
{
    // What the store reports once it has taken the payment.
    void StoreConfirms(ShopProduct* product)
    {
        product->OnProductBought.Invoke(Korvel::Framework::Shop::GameProductEventArgs{product, ""});
    }
} // namespace

TEST_F(SpecialOffersPresenterTest, ListsAndReportsTheOffersWithAViewThatThePredicateTakes)
{
    AddOffer("a");
    AddOffer("plain", false);
    AddOffer("b");
    AddOffer("c");
    SpecialOffersPresenter shop(panel);
    shop.Initialize(context);

    // The predicate accepts "plain", so only its missing view can keep it out, while "b" has a
    // view and is refused by the predicate. That leaves "a" and "c".
    shop.Show("ShopScreen", [](const ISpecialOffer& offer) { return offer.Id() != "b"; });
    // The parentheses around the list are needed because the macro would otherwise split its
    // arguments at the comma inside the braces.
    EXPECT_EQ(Listed(), (Strings{"a", "c"}));
    EXPECT_TRUE(panelObject->ActiveSelf());
    EXPECT_EQ(aggregator.Reports, (Strings{"show:a@ShopScreen", "show:c@ShopScreen"}));

    aggregator.Reports.clear();
    shop.Hide();
    EXPECT_EQ(aggregator.Reports, (Strings{"hide:a@ShopScreen", "hide:c@ShopScreen"}));
    EXPECT_EQ(Listed(), (Strings{"a", "c"})) << "hiding keeps the views";
    shop.DeInitialize();
}

TEST_F(SpecialOffersPresenterTest, NothingToListClearsAndHidesThePanelAndReportsNothing)
{
    struct Case
    {
        const char* Name;
        bool WithView;
        bool Accept;
    };
    // Each row empties the list by one cause alone: the first has an accepting predicate but no
    // view, the second a view but a refusing predicate.
    for (const Case& c : {Case{"no offer with a view", false, true}, Case{"a predicate that takes none", true, false}})
    {
        SCOPED_TRACE(c.Name);
        aggregator.Active.clear();
        aggregator.Reports.clear();
        // One offer is listed first, since a panel that was empty from the start would pass even
        // if Show cleared nothing.
        AddOffer("first");
        SpecialOffersPresenter shop(panel);
        shop.Initialize(context);
        shop.Show("ShopScreen");
        ASSERT_EQ(Listed(), Strings{"first"});

        aggregator.Active.clear();
        aggregator.Reports.clear();
        AddOffer("other", c.WithView);
        shop.Show("ShopScreen", [&](const ISpecialOffer&) { return c.Accept; });
        EXPECT_TRUE(Listed().empty());
        EXPECT_FALSE(panelObject->ActiveSelf());
        EXPECT_TRUE(aggregator.Reports.empty());
        // Both rows share the panel object, so it is made active again and the second row starts
        // as the first did.
        panelObject->SetActive(true);
        shop.DeInitialize();
    }
}

TEST_F(SpecialOffersPresenterTest, APurchaseSilencesShowAndHideUntilItsProductAnswers)
{
    AddOffer("a");
    AddOffer("b");
    SpecialOffersPresenter shop(panel);
    shop.Initialize(context);
    shop.Show("EventShop");
    aggregator.Reports.clear();

    Tap("b");
    EXPECT_TRUE(shop.PurchaseInProgress());
    EXPECT_EQ(aggregator.Reports, Strings{"purchase:b@EventShop"});
    ASSERT_EQ(store.Open.size(), 1u);

    // With this third offer waiting, a Show that took effect would change the list and a Hide
    // would add reports; neither may happen while the purchase is open.
    AddOffer("late");
    shop.Show("EventShop");
    shop.Hide();
    EXPECT_EQ(aggregator.Reports, Strings{"purchase:b@EventShop"});
    EXPECT_EQ(Listed(), (Strings{"a", "b"}));

    aggregator.Reports.clear();
    StoreConfirms(store.Open[0]);
    EXPECT_FALSE(shop.PurchaseInProgress());
    // The order counts: the purchase is reported first, then the offer's hiding, though the test
    // makes no new Hide call.
    EXPECT_EQ(aggregator.Reports, (Strings{"bought:b@EventShop", "hide:b@EventShop"}));
    // The list is checked after a frame has run, so removal of the view need not be immediate.
    runtime.RunFrames(1);
    EXPECT_EQ(Listed(), Strings{"a"}) << "the bought offer's view is gone, the other stays";

    aggregator.Reports.clear();
    // Raises the same product's event a second time.
    StoreConfirms(store.Open[0]);
    EXPECT_TRUE(aggregator.Reports.empty()) << "a finished purchase leaves no handler on its product";
    shop.DeInitialize();
}

TEST_F(SpecialOffersPresenterTest, AFailedPurchaseKeepsTheOfferAndATapRepeatedLeavesOnePairOfHandlers)
{
    std::shared_ptr<ISpecialOffer> offer = AddOffer("a");
    SpecialOffersPresenter shop(panel);
    shop.Initialize(context);
    shop.Show("ShopScreen");
    auto* product = offer->GetProduct();
    // The bought event may already have handlers, so the count is compared with this baseline; two
    // taps must add one, not two.
    const size_t boughtBefore = product->OnProductBought.Count();
    Tap("a");
    Tap("a");
    EXPECT_EQ(product->OnProductBought.Count(), boughtBefore + 1);
    EXPECT_EQ(product->OnProductBuyFailed.Count(), 1u);

    aggregator.Reports.clear();
    product->PurchaseFailed("cancelled");
    EXPECT_FALSE(shop.PurchaseInProgress());
    EXPECT_EQ(aggregator.Reports, Strings{"failed:a@ShopScreen"});
    EXPECT_EQ(Listed(), Strings{"a"});

    // A product the store does not sell fails before the tap returns.
    aggregator.Reports.clear();
    std::shared_ptr<ISpecialOffer> unsold = AddOffer("unsold");
    // AddOffer has already put "unsold_product" on sale, so the id is changed afterwards to one
    // the store was never given. The cast holds because AddOffer creates a ConsumableShopProduct.
    static_cast<ShopProduct*>(unsold->GetProduct())->_ProductId = "not_in_store";
    // The new offer needs a view before it can be tapped; the reports of this Show are then
    // cleared.
    shop.Show("ShopScreen");
    aggregator.Reports.clear();
    Tap("unsold");
    EXPECT_FALSE(shop.PurchaseInProgress());
    EXPECT_EQ(aggregator.Reports, (Strings{"purchase:unsold@ShopScreen", "failed:unsold@ShopScreen"}));
    shop.DeInitialize();
}

TEST_F(SpecialOffersPresenterTest, BeforeAnyShowThePlacementIsUnknown)
{
    AddOffer("a");
    SpecialOffersPresenter shop(panel);
    shop.Initialize(context);
    // Fills the panel directly, without Show, so that Hide has an offer to report while no
    // placement has been given.
    panel->Create({std::dynamic_pointer_cast<Scripts::Runtime::Shop::ISpecialOfferWithPrefab>(aggregator.Active[0])});
    shop.Hide();
    EXPECT_EQ(aggregator.Reports, Strings{"hide:a@Unknown"});

    // A show without a placement lists the offers but reports none shown.
    aggregator.Reports.clear();
    shop.Show("");
    EXPECT_EQ(Listed(), Strings{"a"});
    EXPECT_TRUE(aggregator.Reports.empty());
    shop.DeInitialize();
}

#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/ShopUI/SchopItemDetailPopup.h"

class ShopScreenVisibleResolverTest : public ::testing::Test
{
protected:
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::FakeGameContext context;
    Scripts::Testing::TestScreenStack stack;
    Scripts::Testing::ScreenHolderLocatorStub locator;
};

TEST_F(ShopScreenVisibleResolverTest, OnlyTheShopsOwnPopupOnTopKeepsThePlayerInTheShop)
{
    using Scripts::UI::Shop::SchopItemDetailPopup;
    // The resolver keeps working through the same locator, so the holder assigned later reaches it
    // without a new resolver.
    Scripts::Screens::ShopScreenVisibleResolver resolver(&locator);
    EXPECT_TRUE(resolver.WasShopExited);
    resolver.OnScreenHide();
    EXPECT_TRUE(resolver.WasShopExited) << "no screen holder";

    stack.RegisterPlain<SchopItemDetailPopup>("ItemDetail");
    locator.Holder = stack.holder;
    stack.Start(context, runtime);
    resolver.OnScreenHide();
    EXPECT_TRUE(resolver.WasShopExited) << "another screen on top";

    stack.holder->Show(SchopItemDetailPopup::ID, Scripts::UI::Shop::ShopItemDetailScreenData{}, true);
    // The popup has to be up before the next check, so the test waits for it here.
    ASSERT_NE(stack.WaitForPopup<SchopItemDetailPopup>(runtime), nullptr);
    resolver.OnScreenHide();
    EXPECT_FALSE(resolver.WasShopExited);

    // Waits for the close to finish, as the popup could otherwise still be on top. The flag then
    // turns true again, which shows that it follows each hide and does not stay at its last value.
    runtime.Await(stack.holder->Close(SchopItemDetailPopup::ID)->WaitForFinish());
    resolver.OnScreenHide();
    EXPECT_TRUE(resolver.WasShopExited);
    stack.Stop();
}
