/*
 * Lays out a screen with two sample event shops, checks the positions of their widgets and saves a
 * picture of the result. BuildScreen makes the template with the panel and its two columns, and
 * the test supplies the services and shop data. Once the stack has shown the screen, the test
 * initializes the panel found on it, sets up the shops and shows them. Positions are compared in
 * screen coordinates after a few frames, so the checks depend on the real layout and not on the
 * anchors.
 */
#include "game/RecordsTesting/OfferFakes.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Shop/BuyActions.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/ShopUI/EventShopPanel.h"
#include "game/ShopUI/ShopTemplates.h"

#include <gtest/gtest.h>

using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Scripts::Runtime::Screens::Stretch;
using Scripts::Runtime::Screens::TemplateBox;
using Scripts::Runtime::Screens::TemplateLabel;
using Scripts::Runtime::Shop::ShopCardOffer;
using Scripts::Runtime::TimedEvents::TimedEventShopSetting;
using Scripts::UI::ShopScreen::EventShopPanel;
namespace ShopTemplates = Scripts::UI::Shop::Templates;

namespace ShopUiTesting
{
    // A screen that holds nothing but an event shop panel.
    class EventShopScreen : public Korvel::Framework::Screens::ScreenView<EventShopScreen>
    {
    };
} // namespace ShopUiTesting

using ShopUiTesting::EventShopScreen;

namespace
{

    // Builds the screen's template and wires the panel's groups, but does not initialize the
    // panel. That needs the context, so the test does it on the screen that the stack shows.
    Engine::SceneObject* BuildScreen()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("EventShopScreen");
        Stretch(root);
        root->AddComponent<EventShopScreen>();
        TemplateBox(root, "Background", {0, 0}, {1, 1}, {0.08f, 0.09f, 0.12f, 1});
        TemplateLabel(root, "Title", "Event Shops", 30, {0, 0.9f}, {1, 0.98f});
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", root);
        // The prefabs sit inside the screen's own tree, so their parent is switched off to keep
        // them out of the picture and the layout check.
        templates->SetActive(false);

        auto* slot = ShopTemplates::CardSlot(templates, "Slot", {76, 110});
        auto* chest = ShopTemplates::ProductView<Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate>(
            templates, "Chest", {76, 90});
        auto* exchange = ShopTemplates::ProductView<Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate>(
            templates, "Exchange", {76, 90});

        auto* panel = root->AddComponent<EventShopPanel>();
        for (int shop = 0; shop < 2; ++shop)
        {
            // Each column is 0.47 wide. The first spans 0.02 to 0.49 and the second 0.51 to 0.98,
            // which leaves a gap of 0.02 between them and the same margin at both edges.
            const float left = 0.02f + 0.49f * static_cast<float>(shop);
            Engine::UI::Image* column = TemplateBox(root, shop == 0 ? "ShopA" : "ShopB", {left, 0.08f},
                                                    {left + 0.47f, 0.88f}, ShopTemplates::PanelColor);
            Scripts::UI::ShopScreen::EventShopPanelsSetup setup;
            Engine::SceneObject* currency = Engine::SceneObject::Create("Currency", column->Owner());
            Stretch(currency, {0.05f, 0.88f}, {0.95f, 0.98f});
            setup.CurrencyDisplay = currency->AddComponent<Scripts::Runtime::Screens::CurrencyDisplay>();
            setup.CurrencyDisplay->Label = TemplateLabel(currency, "Label", shop == 0 ? "Frost" : "Ember", 22);

            // The anchors are fractions of the column and go from top to bottom without overlap:
            // cards 0.6 to 0.86, renewal text 0.54 to 0.6, chests 0.3 to 0.52 and exchanges 0.03
            // to 0.27. Moving one row means checking its neighbours.
            Engine::SceneObject* cards = ShopTemplates::Row(column->Owner(), "Cards", {0.02f, 0.6f}, {0.98f, 0.86f});
            setup.CardOffersPanel = cards->AddComponent<Scripts::UI::Shop::CardPurchaseSlotPanel>();
            // Both columns point to the same three prefabs, so a change to one of them alters both
            // shops.
            setup.CardOffersPanel->Prefab = slot;
            setup.CardOffersPanel->RefreshTimer =
                TemplateLabel(column->Owner(), "Renewal", "", 18, {0.05f, 0.54f}, {0.95f, 0.6f});

            Engine::SceneObject* chests = ShopTemplates::Row(column->Owner(), "Chests", {0.02f, 0.3f}, {0.98f, 0.52f});
            setup.ChestProducts = chests->AddComponent<Korvel::Framework::Shop::Views::InGameChestProductPanel>();
            setup.ChestProducts->Prefab = chest;
            setup.ChestProducts->PanelContent = chests;
            Engine::SceneObject* exchanges =
                ShopTemplates::Row(column->Owner(), "Exchanges", {0.02f, 0.03f}, {0.98f, 0.27f});
            setup.InGameProducts =
                exchanges->AddComponent<Korvel::Framework::Shop::Views::InGameExchangeProductPanel>();
            setup.InGameProducts->Prefab = exchange;
            setup.InGameProducts->PanelContent = exchanges;
            // The order of the groups matters: shops are given to groups by index, so Frost lands
            // in the left column and Ember in the right.
            panel->EventShopPanelsSetup.push_back(setup);
        }
        return root;
    }

    // A card service with fixed answers. It has three slots of which two are unlocked, so the last
    // one is drawn as locked, and the test fills the public list with one offer for each unlocked
    // slot.
    class SampleCardOffers final : public Scripts::Runtime::Shop::IShopCardOffersService
    {
    public:
        ENGINE_DECLARE_BASES(SampleCardOffers, IShopCardOffersService);
        bool TryToInit() override { return true; }
        int SlotCount() const override { return 3; }
        int UnlockedSlotCount() const override { return 2; }
        std::vector<std::shared_ptr<ShopCardOffer>> GetOffers() const override { return Offers; }
        // No timer, so the samples have no renewal time to count down and the picture does not
        // depend on the clock.
        Scripts::Runtime::Timers::ITimer* GetTimer() const override { return nullptr; }
        void OnOfferPurchased(ShopCardOffer& offer) override { offer.Purchased = true; }
        std::vector<std::shared_ptr<ShopCardOffer>> Offers;
    };

    // Takes two opposite corners, 0 and 2, as the lowest and highest points. That gives the right
    // rectangle as long as the object is not rotated.
    Engine::Rect ScreenRect(const Engine::SceneObject& object)
    {
        const auto corners = object.GetComponent<Engine::UI::LayoutRect>()->GetWorldCorners();
        const Engine::Vector2 low = Engine::UI::LayoutRect::WorldToScreenPoint(corners[0]);
        const Engine::Vector2 high = Engine::UI::LayoutRect::WorldToScreenPoint(corners[2]);
        return Engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    }
} // namespace

TEST(EventShopShot, TwoSampleEventShopsAreLaidOutSideBySide)
{
    Engine::Testing::HeadlessRuntime runtime;
    // Gives the bought label a known English text, which the check on the second card slot
    // compares with.
    Engine::Localization::Current().SetTerm("English", "Button/Purchased", "Bought");
    Engine::Localization::Current().SetLanguage("English");
    Scripts::Testing::FakeWallet wallet;
    Scripts::Testing::ScreenHolderLocatorStub locator;
    ShopUiTesting::ClaimedPortions videoRewards;
    SampleCardOffers frostCards;
    SampleCardOffers emberCards;
    Scripts::Testing::FakeGameContext context;
    context.DependencyManager().Register(&wallet);
    context.DependencyManager().Register(&locator);
    context.DependencyManager().Register(&videoRewards);
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    // Each service is registered under the name that its shop's definition gets in the loop below,
    // such as Frost plus Cards. Two names keep the offers of the two shops apart.
    context.DependencyManager().Register(Descriptor(&frostCards), "FrostCards");
    context.DependencyManager().Register(Descriptor(&emberCards), "EmberCards");

    // Owns the currencies, chests and exchanges until the test ends, well past the loop that
    // creates them.
    std::vector<std::shared_ptr<void>> kept;
    std::vector<TimedEventShopSetting> shops;
    for (const char* name : {"Frost", "Ember"})
    {
        auto currency = Engine::DataAsset::Create<GameCurrency>();
        currency->SetName(std::string(name) + "Tokens");
        kept.push_back(currency);
        TimedEventShopSetting shop;
        shop.EventCurrency = Engine::AssetLink<GameCurrency>(currency);
        auto definition = std::make_shared<Scripts::Runtime::Settings::ShopCardOffersDefinition>();
        definition->SetName(std::string(name) + "Cards");
        shop.CardOfferManager = definition;
        SampleCardOffers& cards = std::string(name) == "Frost" ? frostCards : emberCards;
        // The price also drives the other values: 120 gives a count of 3 and an open offer, while
        // 240 gives a count of 6 and one already bought.
        for (int32_t price : {120, 240})
        {
            auto offer = std::make_shared<ShopCardOffer>();
            offer->Cost = CurrencyChange{shop.EventCurrency, price};
            offer->Count = price / 40;
            offer->Purchased = price == 240;
            cards.Offers.push_back(offer);
        }
        for (int32_t price : {300, 600})
        {
            auto chest = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameChestProduct>();
            chest->_BuyingCurrency = shop.EventCurrency;
            chest->_Price = price;
            kept.push_back(chest);
            shop.InGameProducts.emplace_back(chest);
        }
        auto exchange = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameExchangeProduct>();
        exchange->_BuyingCurrency = shop.EventCurrency;
        exchange->_Price = 50;
        kept.push_back(exchange);
        shop.InGameCurrencyProducts.emplace_back(exchange);
        shops.push_back(shop);
    }

    {
        // The stack has a block of its own, so it is destroyed before the shop data, the services
        // and the runtime that its screen uses.
        Scripts::Testing::TestScreenStack stack;
        stack.RegisterTemplate<EventShopScreen>("test/EventShopScreen", &BuildScreen);
        // Set before the stack starts, so that code asking the locator for the screen holder gets
        // this stack's one.
        locator.Holder = stack.holder;
        stack.Draw(runtime);
        stack.Start(context, runtime);
        // Showing a screen takes frames, so the runtime is run until the wait is over. The screen
        // pointer is checked before use because the rest of the test hangs on it.
        EventShopScreen* screen = runtime.Await(stack.holder->Show(EventShopScreen::ID, true)->WaitForShow());
        ASSERT_NE(screen, nullptr);
        auto* panel = screen->Owner()->GetComponent<EventShopPanel>();
        ASSERT_NE(panel, nullptr);
        // The order counts: the panel needs its services from the context before it can fill the
        // groups, and the groups must be filled before it is shown.
        panel->Initialize(context);
        panel->SetupEventShop({}, shops);
        panel->Show();
        // Lets the newly made views be placed before their rectangles are read.
        runtime.RunFrames(2);

        // Checks the whole canvas against the full screen area. The faults are described in the
        // failure message, so a broken layout can be traced without opening the picture.
        const auto faults =
            Engine::Testing::CheckLayout(*stack.canvas, Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()),
                                                                     static_cast<float>(Engine::Screen::Height())));
        EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);

        // The two shops side by side, each with its card row above its chests above its exchanges.
        ASSERT_EQ(panel->ActiveShops(), (std::vector<size_t>{0, 1}));
        const auto& frost = panel->EventShopPanelsSetup[0];
        const auto& ember = panel->EventShopPanelsSetup[1];
        // The right edge of Frost's cards may touch the left edge of Ember's but not pass it. By
        // the anchors they lie at about 0.48 and 0.52 of the width.
        EXPECT_LE(ScreenRect(*frost.CardOffersPanel->Owner()).XMax(),
                  ScreenRect(*ember.CardOffersPanel->Owner()).XMin());
        for (const auto* setup : {&frost, &ember})
        {
            ASSERT_EQ(setup->CardOffersPanel->Slots->size(), 3u);
            // Index 2 is the third slot, beyond the two unlocked ones. Index 1 holds the offer at
            // 240, which is already bought and so shows the label in place of a price.
            EXPECT_TRUE((*setup->CardOffersPanel->Slots)[2]->Locked);
            EXPECT_EQ((*setup->CardOffersPanel->Slots)[1]->PriceText->GetText(), "Bought");
            EXPECT_EQ(setup->ChestProducts->Instances().size(), 2u);
            EXPECT_EQ(setup->InGameProducts->Instances().size(), 1u);
            // Screen y grows upwards, so a row lies above another when its lowest edge is at or
            // over the other's highest. In column fractions the two pairs are 0.6 against 0.52 and
            // 0.3 against 0.27.
            EXPECT_GE(ScreenRect(*setup->CardOffersPanel->Owner()).YMin(),
                      ScreenRect(*setup->ChestProducts->Owner()).YMax());
            EXPECT_GE(ScreenRect(*setup->ChestProducts->Owner()).YMin(),
                      ScreenRect(*setup->InGameProducts->Owner()).YMax());
        }
        // The second view shows the second chest's price, which proves that the views keep the
        // order of the product list.
        EXPECT_EQ(frost.ChestProducts->Instances()[1]->_ProductPrice->GetText(), "600");
        stack.Shoot(runtime, "event_shop.png");
        // Undone in reverse order: the panel is hidden and shut down while its screen still
        // exists, and then the stack stops.
        panel->Hide();
        panel->DeInitialize();
        stack.Stop();
    }
}
