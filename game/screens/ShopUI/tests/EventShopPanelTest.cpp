/*
 * Tests the event shop panel against fake services: how shops are spread over widget groups, which
 * offers are reported, and how card offers and products are paid for. The fixture registers the
 * fakes in a context. MakePanel then builds the widgets and initializes the panel, and a test
 * hands its shops to SetupEventShop and reads the results from the widgets, the wallet log or the
 * aggregator's reports. Tests that open the item popup must also call StartStack before they
 * click. The gems currency, the wallet and the buy action are shared by the helpers and the tests.
 */
#include "game/RecordsTesting/OfferFakes.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Shop/BuyActions.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/FoundationTesting/AnsweringBuyAction.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/ShopUI/EventShopPanel.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/ShopUI/ShowCondition.h"

#include <gtest/gtest.h>

using ShopUiTesting::Part;
using namespace ShopUiTesting;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Korvel::Framework::Shop::InGameChestProduct;
using Korvel::Framework::Shop::InGameExchangeProduct;
using Scripts::Runtime::Shop::ShopCardOffer;
using Scripts::Runtime::TimedEvents::TimedEventShopSetting;
using Scripts::UI::Shop::SchopItemDetailPopup;
using Scripts::UI::ShopScreen::EventShopPanel;
using Strings = std::vector<std::string>;

namespace
{
    using AnsweringAction = Scripts::Testing::AnsweringBuyAction;

    // An event's offer system that holds the offers of the ids it lists.
    class ListedOffers final : public Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting
    {
    public:
        explicit ListedOffers(Strings ids) : m_Ids(std::move(ids)) {}
        bool ShouldAddOffer(Engine::DateTime, const Korvel::Framework::Shop::SpecialOffers::ISpecialOfferConditions&,
                            const Korvel::Framework::Shop::SpecialOffers::SpecialOfferList&) override
        {
            return false;
        }
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferList Offers() override { return {}; }
        std::shared_ptr<ISpecialOffer> GetNewOffer(
            const Korvel::Framework::Shop::SpecialOffers::SpecialOfferList&) override
        {
            return nullptr;
        }
        void StartOffer(ISpecialOffer*, Engine::DateTime) override {}
        Engine::DateTime GetFirstOfferAdded(Engine::DateTime now) override { return now; }
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferList GetOffers(const std::vector<std::string>&) override
        {
            return {};
        }
        // The one answer that depends on the listed ids. The other overrides return empty or
        // neutral values, so a test's result can come from this filter alone.
        bool ContainsOffer(const std::string& offerId) override
        {
            return std::find(m_Ids.begin(), m_Ids.end(), offerId) != m_Ids.end();
        }

    private:
        Strings m_Ids;
    };
} // namespace

class EventShopPanelTest : public ::testing::Test
{
protected:
    EventShopPanelTest()
    {
        gems->SetName("EventGems");
        // The starting balance behind the sums in the tests: a purchase at 50 leaves 950, and a
        // price of 5000 cannot be met.
        wallet.Balances[gems->Id()] = 1000;
        context.DependencyManager().Register(&wallet);
        context.DependencyManager().Register(&locator);
        context.DependencyManager().Register(&videoRewards);
        context.DependencyManager().Register(&aggregator);
        context.DependencyManager().Register(&store);
        // The registered name equals the one Shop() gives its card definition. The two must stay
        // the same, as the name is what ties a shop's card row to this service.
        context.DependencyManager().Register(
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&cardOffers),
            "WinterCards");
        // The popup type is registered here, ahead of any StartStack call, so a started stack can
        // already show it.
        stack.RegisterPlain<SchopItemDetailPopup>("ItemDetail");
        locator.Holder = stack.holder;
    }

    // The panel is shut down first, while the stack, the scene and the services still exist,
    // because members are destroyed after this body has run. Both steps are conditional: a test
    // may leave the panel null or the stack unstarted.
    ~EventShopPanelTest() override
    {
        if (panel != nullptr)
            panel->DeInitialize();
        if (started)
            stack.Stop();
    }

    // A panel of `groups` widget groups, each with its currency, card row, chests and exchanges.
    void MakePanel(size_t groups, bool withOffers = false)
    {
        // The prefabs live under an object of their own, apart from the shop's root, so they do
        // not count as children of the panels under test.
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates");
        auto* slot = Part<Scripts::UI::Shop::CardPurchaseSlot>(templates, "Slot");
        slot->PriceText = Part<Engine::UI::Text>(slot->Owner(), "Price");
        auto* chestView = Part<Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate>(templates, "Chest");
        auto* exchangeView =
            Part<Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate>(templates, "Exchange");
        auto* tile = Part<Scripts::UI::Shop::ShopVideoRewardPrefab>(templates, "Video");

        Engine::SceneObject* root = Engine::SceneObject::Create("EventShop");
        root->AddComponent<Engine::UI::LayoutRect>();
        panel = root->AddComponent<EventShopPanel>();
        panel->VideoRewardPrefab = tile;
        // Without this flag the panel gets no special offer widget. The tests that check show and
        // hide reports pass true.
        if (withOffers)
        {
            auto* offers = Part<Scripts::Runtime::Shop::ZelvanSpecialOfferPanel>(root, "Offers");
            offers->Prefab = Part<Scripts::Runtime::Shop::ZelvanSpecialOfferMonoTemplate>(templates, "Offer");
            offers->PanelContent = offers->Owner();
            panel->SpecialOffers = offers;
        }
        // All groups share the same slot, chest and exchange prefabs, while the widgets that hold
        // the copies are made anew for each group.
        for (size_t i = 0; i < groups; ++i)
        {
            Scripts::UI::ShopScreen::EventShopPanelsSetup setup;
            setup.CurrencyDisplay = Part<Scripts::Runtime::Screens::CurrencyDisplay>(root, "Currency");
            setup.CardOffersPanel = Part<Scripts::UI::Shop::CardPurchaseSlotPanel>(root, "Cards");
            setup.CardOffersPanel->Prefab = slot;
            setup.ChestProducts = Part<Korvel::Framework::Shop::Views::InGameChestProductPanel>(root, "Chests");
            setup.ChestProducts->Prefab = chestView;
            setup.ChestProducts->PanelContent = setup.ChestProducts->Owner();
            setup.InGameProducts = Part<Korvel::Framework::Shop::Views::InGameExchangeProductPanel>(root, "Exchanges");
            setup.InGameProducts->Prefab = exchangeView;
            setup.InGameProducts->PanelContent = setup.InGameProducts->Owner();
            // The setup is copied into the panel's list, so its fields have to be filled before
            // this line.
            panel->EventShopPanelsSetup.push_back(setup);
        }
        // Comes last, when the prefabs and all groups are in place.
        panel->Initialize(context);
    }

    // Kept apart from MakePanel because the tests without popups do not need a running stack. The
    // flag tells the destructor to stop it.
    void StartStack()
    {
        stack.Start(context, runtime);
        started = true;
    }

    // Makes a product priced in gems. The action parameter hides the fixture's member of the same
    // name; passing null leaves the product without a buy action, which the purchase test uses as
    // a case of its own.
    template <typename P> std::shared_ptr<P> Product(int32_t price, std::shared_ptr<AnsweringAction> action)
    {
        auto product = Engine::DataAsset::Create<P>();
        // The name is unique because each call also adds to the kept list: on an empty list the
        // first product is Product0 and the next is Product1.
        product->SetName("Product" + std::to_string(kept.size()));
        product->_BuyingCurrency = Engine::AssetLink<GameCurrency>(gems);
        product->_Price = price;
        if (action)
            product->_BuyAction = Engine::AssetLink<Korvel::Framework::Shop::BuyAction>(action);
        kept.push_back(product);
        return product;
    }

    // Builds a shop with the given numbers of chests at 100 and exchanges at 50. All its products
    // share the fixture's action, so that action's call count covers the whole shop. With zero for
    // both and cards on, the shop has nothing but its card row.
    TimedEventShopSetting Shop(size_t chests, size_t exchanges, bool withCards = false)
    {
        TimedEventShopSetting shop;
        shop.EventCurrency = Engine::AssetLink<GameCurrency>(gems);
        if (withCards)
        {
            auto definition = std::make_shared<Scripts::Runtime::Settings::ShopCardOffersDefinition>();
            definition->SetName("WinterCards");
            shop.CardOfferManager = definition;
        }
        for (size_t i = 0; i < chests; ++i)
            shop.InGameProducts.emplace_back(Product<InGameChestProduct>(100, action));
        for (size_t i = 0; i < exchanges; ++i)
            shop.InGameCurrencyProducts.emplace_back(Product<InGameExchangeProduct>(50, action));
        return shop;
    }

    // Runs frames until the item popup is shown, then presses its buy button or closes it.
    bool AnswerPopup(bool buy)
    {
        // Null here means that no popup came up. The callers assert on the returned value, so a
        // click that opened nothing ends the test at once.
        SchopItemDetailPopup* popup = stack.WaitForPopup<SchopItemDetailPopup>(runtime);
        if (popup == nullptr)
            return false;
        if (buy)
            popup->BuyClick();
        else
            stack.holder->Close(SchopItemDetailPopup::ID);
        // Waits until the popup has left the stack, then runs two more frames so that the code
        // following its answer can finish before the caller reads the wallet.
        runtime.RunUntil([&] { return stack.holder->GetOnStack<SchopItemDetailPopup>(false) == nullptr; });
        runtime.RunFrames(2);
        return true;
    }

    // For clicks that should open nothing: it gives a popup three frames to appear and then looks,
    // where AnswerPopup would wait for one.
    bool PopupShown()
    {
        runtime.RunFrames(3);
        return stack.holder->GetOnStack<SchopItemDetailPopup>(false) != nullptr;
    }

    // Owns the assets for the length of the test. Some are handed on as raw pointers, as with the
    // products of the ViewOffer objects, and would dangle once the local shared pointer is gone.
    std::vector<std::shared_ptr<void>> kept;
    std::shared_ptr<GameCurrency> gems = Engine::DataAsset::Create<GameCurrency>();
    std::shared_ptr<AnsweringAction> action = Engine::DataAsset::Create<AnsweringAction>();
    Scripts::Testing::FakeWallet wallet;
    Scripts::Testing::ScreenHolderLocatorStub locator;
    ClaimedPortions videoRewards;
    RecordingAggregator aggregator;
    HeldStore store;
    LinedUpCardOffers cardOffers;
    Scripts::Testing::FakeGameContext context;
    // The scene goes before the services, as in the game.
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::TestScreenStack stack;
    // Belongs to the scene object it was added to, so the fixture does not delete it. Null until
    // MakePanel has run.
    EventShopPanel* panel = nullptr;
    bool started = false;
};

TEST_F(EventShopPanelTest, TheShopsFillTheGroupsInOrderAndSpareGroupsOrShopsAreNotShown)
{
    MakePanel(3);
    struct Case
    {
        size_t Shops;
        std::vector<size_t> Active;
    };
    // With three groups, two shops leave the last group unused and four shops lose the fourth. The
    // cases reuse one panel, so the zero case also proves that three groups filled before are
    // hidden again.
    for (const Case& c : {Case{2, {0, 1}}, Case{4, {0, 1, 2}}, Case{0, {}}})
    {
        SCOPED_TRACE(c.Shops);
        std::vector<TimedEventShopSetting> shops;
        for (size_t i = 0; i < c.Shops; ++i)
            shops.push_back(Shop(1, 1));
        panel->SetupEventShop({}, shops);
        EXPECT_EQ(panel->ActiveShops(), c.Active);
        for (size_t group = 0; group < 3; ++group)
        {
            // The active indexes run from 0 without gaps, so comparing with their count is enough:
            // for two shops, groups 0 and 1 are used and group 2 is not.
            const bool used = group < c.Active.size();
            const auto& setup = panel->EventShopPanelsSetup[group];
            EXPECT_EQ(setup.CurrencyDisplay->Owner()->ActiveSelf(), used) << group;
            EXPECT_EQ(setup.ChestProducts->Owner()->ActiveSelf(), used) << group;
            if (used)
            {
                EXPECT_EQ(setup.CurrencyDisplay->_Stat, gems);
            }
        }
    }
}

TEST_F(EventShopPanelTest, AnEmptyProductListHidesItsPanel)
{
    MakePanel(2);
    // Mirrored shops: the first has exchanges but no chests, the second chests but no exchanges.
    // Each group must hide its own empty panel and leave the other one visible.
    panel->SetupEventShop({}, {Shop(0, 2), Shop(2, 0)});
    const auto& first = panel->EventShopPanelsSetup[0];
    const auto& second = panel->EventShopPanelsSetup[1];
    EXPECT_FALSE(first.ChestProducts->Owner()->ActiveSelf());
    EXPECT_TRUE(first.InGameProducts->Owner()->ActiveSelf());
    EXPECT_EQ(first.InGameProducts->Instances().size(), 2u);
    EXPECT_TRUE(second.ChestProducts->Owner()->ActiveSelf());
    EXPECT_EQ(second.ChestProducts->Instances().size(), 2u);
    EXPECT_FALSE(second.InGameProducts->Owner()->ActiveSelf());
}

TEST_F(EventShopPanelTest, ASecondSetupReplacesTheVideoTilesInsteadOfAddingMore)
{
    MakePanel(1);
    auto definition = Engine::DataAsset::Create<Scripts::Runtime::Rewards::TimedRewards::VideoRewardDefinition>();
    definition->m_Id = 9;
    kept.push_back(definition);
    TimedEventShopSetting shop = Shop(0, 1);
    shop.VideoRewards.emplace_back(definition);
    // The same shop is set up three times, as on repeated visits. If tiles were added instead of
    // replaced, the child count below would go 2, 3, 4.
    for (int visit = 0; visit < 3; ++visit)
    {
        panel->SetupEventShop({}, {shop});
        // A frame passes before counting, so that tiles dropped by the set-up have time to leave
        // the parent object.
        runtime.RunFrames(1);
        EXPECT_EQ(panel->VideoRewards().size(), 1u);
        // The exchange view and the one tile.
        EXPECT_EQ(panel->EventShopPanelsSetup[0].InGameProducts->Owner()->ChildCount(), 2u) << visit;
    }
}

TEST_F(EventShopPanelTest, ShowListsOnlyTheEventsOffersUnderTheEventShopPlacement)
{
    MakePanel(1, true);
    // All three offers are active in the aggregator, but the event's own system lists just the two
    // winter ones. The summer offer must therefore stay out of the reports.
    for (const char* id : {"winter_a", "summer", "winter_b"})
    {
        auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();
        kept.push_back(product);
        aggregator.Active.push_back(std::make_shared<ViewOffer>(id, product.get()));
    }
    auto winter = std::make_shared<ListedOffers>(Strings{"winter_a", "winter_b"});
    panel->SetupEventShop({winter}, {Shop(1, 0)});
    panel->Show();
    EXPECT_EQ(aggregator.Reports, (Strings{"show:winter_a@EventShop", "show:winter_b@EventShop"}));
    // Cleared so that the next check sees the reports of Hide alone.
    aggregator.Reports.clear();
    panel->Hide();
    EXPECT_EQ(aggregator.Reports, (Strings{"hide:winter_a@EventShop", "hide:winter_b@EventShop"}));
}

TEST_F(EventShopPanelTest, ABoughtOfferOrAnEmptySlotOpensNothingAndAnOpenOfferIsPaidAndGranted)
{
    auto bought = std::make_shared<ShopCardOffer>();
    bought->Cost = CurrencyChange{Engine::AssetLink<GameCurrency>(gems), 300};
    bought->Purchased = true;
    auto open = std::make_shared<ShopCardOffer>();
    open->Cost = CurrencyChange{Engine::AssetLink<GameCurrency>(gems), 400};
    // The order decides the slots: index 0 is already bought, index 1 is open, and index 2 of the
    // three slots has no offer.
    cardOffers.Offers = {bought, open};
    MakePanel(1);
    StartStack();
    panel->SetupEventShop({}, {Shop(0, 0, true)});
    auto* row = panel->EventShopPanelsSetup[0].CardOffersPanel.Get();
    ASSERT_EQ(row->Slots->size(), 3u);

    // Neither the bought slot nor the empty one may open the popup, and the wallet log must still
    // be empty after both clicks.
    for (size_t index : {size_t{0}, size_t{2}})
    {
        SCOPED_TRACE(index);
        (*row->Slots)[index]->Click();
        EXPECT_FALSE(PopupShown());
    }
    EXPECT_TRUE(wallet.Log.empty());

    (*row->Slots)[1]->Click();
    ASSERT_TRUE(AnswerPopup(true));
    // Exactly one entry: the full cost of 400 leaves the wallet once, under the reason for card
    // offers.
    EXPECT_EQ(wallet.Log, (std::vector<Scripts::Testing::FakeWallet::Entry>{
                              {"event_shop_card_offer", "<none>", gems->Id(), -400}}));
    EXPECT_EQ(cardOffers.Purchased, std::vector<ShopCardOffer*>{open.get()});
    // A slot without a button passes as well. Where there is one, it must not take another press
    // after the purchase.
    EXPECT_FALSE((*row->Slots)[1]->PurchaseButton.Get() != nullptr &&
                 (*row->Slots)[1]->PurchaseButton->IsInteractable());

    // Short of the currency: nothing is spent.
    auto dear = std::make_shared<ShopCardOffer>();
    // The wallet holds 600 after the purchase at 400, so 5000 is out of reach. The popup still
    // opens and its buy button is pressed; the refusal comes after that.
    dear->Cost = CurrencyChange{Engine::AssetLink<GameCurrency>(gems), 5000};
    cardOffers.Offers = {dear};
    panel->SetupEventShop({}, {Shop(0, 0, true)});
    wallet.Log.clear();
    (*row->Slots)[0]->Click();
    ASSERT_TRUE(AnswerPopup(true));
    EXPECT_TRUE(wallet.Log.empty());
    // The one purchase counted here is the earlier one; the refused offer must not be passed to
    // the service.
    EXPECT_EQ(cardOffers.Purchased.size(), 1u);
}

TEST_F(EventShopPanelTest, APurchaseSpendsOnlyForAGrantAndGivesThePriceBackWhenTheGrantFails)
{
    MakePanel(1);
    using Entry = Scripts::Testing::FakeWallet::Entry;
    // Answer is what TryToPurchase returns, Spent the signed net change of the balance, and
    // Failures the number of failure events. A price that is too high returns false without an
    // event, while a failed grant or a product with no action raises one.
    struct Case
    {
        const char* Name;
        bool HasAction;
        bool Grants;
        int32_t Price;
        bool Answer;
        int32_t Spent;
        size_t Failures;
    };
    for (const Case& c :
         {Case{"granted", true, true, 50, true, -50, 0}, Case{"grant fails", true, false, 50, false, 0, 1},
          Case{"no buy action", false, true, 50, false, 0, 1}, Case{"too dear", true, true, 5000, false, 0, 0}})
    {
        SCOPED_TRACE(c.Name);
        auto grant = Engine::DataAsset::Create<AnsweringAction>();
        grant->Answer = c.Grants;
        auto product = Product<InGameExchangeProduct>(c.Price, c.HasAction ? grant : nullptr);
        size_t failures = 0;
        product->OnProductBuyFailed.Add([&](const Korvel::Framework::Shop::GameProductEventArgs&) { ++failures; });
        wallet.Log.clear();
        // Read anew for each case, because the wallet carries over: the granted case leaves 950
        // for the ones after it.
        const int32_t before = wallet.Balances[gems->Id()];

        EXPECT_EQ(panel->TryToPurchase(*product), c.Answer);
        EXPECT_EQ(wallet.Balances[gems->Id()] - before, c.Spent);
        EXPECT_EQ(failures, c.Failures);
        // The net change is zero here, which the balance alone could not tell from no payment at
        // all. The log shows that 50 was taken first and then given back under the same reason and
        // product name.
        if (c.Name == std::string("grant fails"))
        {
            const std::string name = product->ProductName();
            EXPECT_EQ(wallet.Log, (std::vector<Entry>{{"event_shop_product", name, gems->Id(), -50},
                                                      {"event_shop_product", name, gems->Id(), 50}}));
        }
        // With no action to run, the price must not be taken even for a moment, so there is no
        // refund in the log either.
        if (!c.HasAction)
        {
            EXPECT_TRUE(wallet.Log.empty());
        }
    }
}

TEST_F(EventShopPanelTest, AnExchangeIsBoughtOnceAtItsPriceAfterTheItemPopupsBuyButton)
{
    MakePanel(1);
    StartStack();
    panel->SetupEventShop({}, {Shop(0, 1)});
    auto* exchanges = panel->EventShopPanelsSetup[0].InGameProducts.Get();
    ASSERT_EQ(exchanges->Instances().size(), 1u);

    // The first round closes the popup and the second presses buy on the same view, so a closed
    // popup must leave the exchange open to another click.
    exchanges->Instances()[0]->ItemClick();
    ASSERT_TRUE(AnswerPopup(false));
    EXPECT_TRUE(wallet.Log.empty()) << "a closed popup buys nothing";
    EXPECT_EQ(action->Calls, 0);

    exchanges->Instances()[0]->ItemClick();
    ASSERT_TRUE(AnswerPopup(true));
    // 1000 less one price of 50. A second charge would leave 900 and raise the call count to 2.
    EXPECT_EQ(wallet.Balances[gems->Id()], 950);
    EXPECT_EQ(action->Calls, 1);
}

TEST_F(EventShopPanelTest, TheShowHideDelegateShowsAndHidesThePanelWithItsObject)
{
    MakePanel(1, true);
    auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();
    kept.push_back(product);
    aggregator.Active.push_back(std::make_shared<ViewOffer>("winter", product.get()));
    panel->SetupEventShop({std::make_shared<ListedOffers>(Strings{"winter"})}, {Shop(1, 0)});

    Engine::SceneObject* holder = Engine::SceneObject::Create("EventShopTab");
    // Switched off before the delegate is added, so that ShopPanel is set by the time the object
    // first becomes active. Turning it on and off once must then give one show and one hide
    // report.
    holder->SetActive(false);
    auto* delegate = holder->AddComponent<Scripts::UI::ShopScreen::EventShopShowHideDelegate>();
    delegate->ShopPanel = panel;
    holder->SetActive(true);
    holder->SetActive(false);
    EXPECT_EQ(aggregator.Reports, (Strings{"show:winter@EventShop", "hide:winter@EventShop"}));
}
