// The adventure shop on a real screen stack, over its own template with test heroes and chests.
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Shop/ShopProduct.h"
#include "game/Adventure/AdventureHeroPurchasedEventArgs.h"
#include "game/AdventureScreens/AdventureShopPopup.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/AnsweringBuyAction.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/ShopUI/ShopTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Korvel::Framework::Core::Messages;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Korvel::Framework::Shop::InGameChestProduct;
using Scripts::Runtime::AdventureScreens::AdventureShopPopup;
using Scripts::Runtime::Events::ChannelId;
using Scripts::UI::Shop::SchopItemDetailPopup;
using HeroDefinition = External_Assets::HexCombat::Scripts::Core::Players::Hero;

namespace
{
    // The heroes the test gives the player, and those added to him (of the known definitions).
    class OwnedHeroes final : public Scripts::Testing::InMemoryHeroes
    {
    public:
        ENGINE_DECLARE_BASES(OwnedHeroes, Scripts::Testing::InMemoryHeroes);

        // Logs the call first, so an id without a known definition is still recorded though no
        // card is added. The count is only logged: a matching definition adds one card, whatever
        // the count.
        void AddHero(int32_t heroId, int32_t count) override
        {
            Added.emplace_back(heroId, count);
            for (const auto& hero : *Known)
                if (hero->Id() == heroId)
                    Owned.push_back(CardsPlayerHero::Create(hero, -1, -1));
        }

        // Not owned. It has to be set before the first AddHero, which dereferences it without a
        // check; the fixture points it at its own hero list.
        const std::vector<std::shared_ptr<HeroDefinition>>* Known = nullptr;
        // Pairs of hero id and count in call order. Heroes put straight into Owned do not appear
        // here.
        std::vector<std::pair<int32_t, int32_t>> Added;
    };

    // Marks the offer bought, as the shipped card offers do; it grants nothing.
    class HeroOffers final : public Scripts::Runtime::Shop::IShopCardOffersService
    {
    public:
        ENGINE_DECLARE_BASES(HeroOffers, IShopCardOffersService);
        bool TryToInit() override { return true; }
        int SlotCount() const override { return 0; }
        int UnlockedSlotCount() const override { return 0; }
        std::vector<std::shared_ptr<Scripts::Runtime::Shop::ShopCardOffer>> GetOffers() const override { return {}; }
        Scripts::Runtime::Timers::ITimer* GetTimer() const override { return nullptr; }
        // The offer comes by reference, so the flag is set on the caller's own object, where the
        // tests read it back through the slot. The counter shows that a purchase was reported once
        // and not repeated.
        void OnOfferPurchased(Scripts::Runtime::Shop::ShopCardOffer& offer) override
        {
            offer.Purchased = true;
            ++Purchases;
        }
        int Purchases = 0;
    };

} // namespace

// Sets up the shop popup with three heroes, two chests, a fake wallet and listeners for both
// purchase messages. A test sets balances and owned heroes first, then opens the shop with
// ShowShop, clicks a slot and confirms with Buy.
class AdventureShopTest : public ::testing::Test
{
protected:
    AdventureShopTest()
    {
        // Message subscriptions are static and outlive a test, so they are cleared here and again
        // in the destructor.
        Messages::Reset();
        gold->SetName("Gold");
        gold->SetId(1);
        // Ids and names go together: index 0 is Hero11 with id 11, index 2 is Hero13 with id 13.
        for (int32_t id : {11, 12, 13})
        {
            auto hero = std::make_shared<HeroDefinition>();
            hero->SetId(id);
            hero->SetName("Hero" + std::to_string(id));
            heroes.push_back(hero);
        }
        // AddHero looks definitions up in this list, so a bought hero becomes an owned card of the
        // same definition object.
        playerHeroes.Known = &heroes;
        // The order matters: Template() puts index 0 in the hero chest panel and index 1 in the
        // perk chest panel.
        for (const char* name : {"HeroChest", "PerkChest"})
        {
            auto chest = Engine::DataAsset::Create<InGameChestProduct>();
            chest->SetName(name);
            chest->_productName = Korvel::Framework::Core::Localization::TextReference::Create(name);
            chest->_BuyingCurrency = Engine::AssetLink<GameCurrency>(gold);
            chest->_Price = 300;
            // Both chests share one buy action, so its Answer decides the grant for either and its
            // Calls counts both.
            chest->_BuyAction = Engine::AssetLink<Korvel::Framework::Shop::BuyAction>(action);
            chests.push_back(chest);
        }
        // The factory captures the fixture, because the template has to refer to this test's
        // heroes, chests and gold.
        stack.RegisterTemplate<AdventureShopPopup>(AdventureShopPopup::TemplateAddress, [this] { return Template(); });
        stack.RegisterPlain<SchopItemDetailPopup>("ItemDetail");
        // The services are registered by address and stay members of the fixture. This comes
        // before the stack starts with the context.
        context.DependencyManager().Register(
            std::vector<Descriptor>{{&wallet}, {&adventure}, {&playerHeroes}, {&offers}});
        stack.Start(context, runtime);
        // Name and price are copied into a string such as "Hero13 300" while the message is
        // handled, so nothing depends on the arguments afterwards.
        Messages::Subscribe(ChannelId::Adventure::ADVENTURE_HERO_PURCHASED,
                            Engine::Delegate<void(Scripts::Runtime::Adventure::AdventureHeroPurchasedEventArgs*)>(
                                [this](Scripts::Runtime::Adventure::AdventureHeroPurchasedEventArgs* args)
                                { heroesBought.push_back(args->HeroName + " " + std::to_string(args->Price.Value)); }));
        Messages::Subscribe(ChannelId::CHEST_BOUGHT,
                            Engine::Delegate<void(InGameChestProduct*)>([this](InGameChestProduct* chest)
                                                                        { chestsBought.push_back(chest->Name()); }));
    }
    ~AdventureShopTest() override
    {
        // The stack is stopped while the services and the runtime are still alive, and before the
        // subscriptions that capture this fixture are dropped.
        stack.Stop();
        Messages::Reset();
    }

    // The shop's own template with three heroes at 100, 200 and 300 gold and one chest a panel.
    Engine::SceneObject* Template()
    {
        Engine::SceneObject* root = AdventureShopPopup::BuildTemplate();
        auto* popup = root->GetComponent<AdventureShopPopup>();
        // Drops the link to the shop settings content, so these tests do not depend on that file.
        // The content test at the end checks the link itself.
        popup->m_ShopSetting = {};
        // Adds a card slot before the slots are collected. The loop below indexes them without a
        // check, so there have to be at least as many slots as heroes, three here.
        Scripts::UI::Shop::Templates::CardSlot(popup->m_HeroCardsPanel.Get(), "Hero", {100, 140});
        const auto slots = popup->m_HeroCardsPanel->GetComponentsInChildren<Scripts::UI::Shop::CardPurchaseSlot>(true);
        // The template's own hero entries go, leaving just the test's heroes in the row.
        popup->m_HeroCards.clear();
        for (size_t i = 0; i < heroes.size(); ++i)
            popup->m_HeroCards.push_back(
                {Engine::AssetLink<HeroDefinition>(heroes[i]),
                 CurrencyChange{Engine::AssetLink<GameCurrency>(gold), static_cast<int32_t>(100 * (i + 1))}, slots[i]});
        // The panels hold raw pointers; the fixture's chest list keeps the products alive.
        popup->m_HeroChestProductPanel->Products = {chests[0].get()};
        popup->m_PerkChestProductPanel->Products = {chests[1].get()};
        return root;
    }

    // Takes an index into the hero list, not an id: Own(0) gives Hero11. It writes to Owned
    // directly, so Added keeps only heroes that came through AddHero.
    void Own(size_t hero)
    {
        playerHeroes.Owned.push_back(Scripts::Cards::CardsPlayerHero::Create(heroes[hero], -1, -1));
    }

    // Waits for the popup and runs two more frames before handing it over. Callers set ownership,
    // balance and run state beforehand and assert that the result is not null.
    AdventureShopPopup* ShowShop()
    {
        stack.holder->Show(AdventureShopPopup::ID, true);
        AdventureShopPopup* popup = stack.WaitForPopup<AdventureShopPopup>(runtime);
        runtime.RunFrames(2);
        return popup;
    }

    // Runs frames until the item popup is shown, then presses buy on it.
    void Buy()
    {
        SchopItemDetailPopup* item = stack.WaitForPopup<SchopItemDetailPopup>(runtime);
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on to its
        // own checks after a failure here.
        ASSERT_NE(item, nullptr);
        item->BuyClick();
        // Waits for the item popup to leave the stack, then runs two frames, so callers check the
        // shop after the purchase has been handled.
        runtime.RunUntil([&] { return stack.holder->GetOnStack<SchopItemDetailPopup>(false) == nullptr; });
        runtime.RunFrames(2);
    }

    // Reads the active flag of the part's own object.
    static bool Shown(const Engine::Component* part) { return part->Owner()->ActiveSelf(); }
    static int SiblingIndex(const Engine::SceneObject* object) { return object->SiblingIndex(); }

    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    std::shared_ptr<GameCurrency> gold = Engine::DataAsset::Create<GameCurrency>();
    std::vector<std::shared_ptr<HeroDefinition>> heroes;
    std::shared_ptr<Scripts::Testing::AnsweringBuyAction> action =
        Engine::DataAsset::Create<Scripts::Testing::AnsweringBuyAction>();
    std::vector<std::shared_ptr<InGameChestProduct>> chests;
    Scripts::Testing::FakeWallet wallet;
    Scripts::Testing::FakeAdventureService adventure;
    OwnedHeroes playerHeroes;
    HeroOffers offers;
    std::vector<std::string> heroesBought;
    std::vector<std::string> chestsBought;
    Scripts::Testing::FakeGameContext context;
    Engine::Testing::HeadlessRuntime runtime;
    // Declared last, so it is destroyed first, before the runtime, context and services it was
    // started with.
    Scripts::Testing::TestScreenStack stack;
};

// With a hero still to buy the row comes first and the hero chest is hidden; buying the last
// one spends its price as an adventure shop offer, announces it once, moves the row behind the
// rest and shows the hero chest.
TEST_F(AdventureShopTest, BuyingTheLastHeroOfTheRowRevealsTheHeroChest)
{
    // Two of the three heroes are owned up front, so the one at index 2, priced 100 * 3 = 300, is
    // the last to buy.
    Own(0);
    Own(1);
    wallet.Balances[gold->Id()] = 1000;
    AdventureShopPopup* popup = ShowShop();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SiblingIndex(popup->HeroCardsPanel()), 0);
    EXPECT_FALSE(Shown(popup->m_HeroChestProductPanel.Get()));
    // The shop marks offers as bought from what the player owns when it opens; no purchase has
    // taken place yet.
    const std::vector<bool> purchased = {popup->m_HeroCards[0].Slot->Offer->Purchased,
                                         popup->m_HeroCards[1].Slot->Offer->Purchased,
                                         popup->m_HeroCards[2].Slot->Offer->Purchased};
    EXPECT_EQ(purchased, (std::vector<bool>{true, true, false}));

    popup->m_HeroCards[2].Slot->Click();
    Buy();
    EXPECT_EQ(heroesBought, (std::vector<std::string>{"Hero13 300"}));
    EXPECT_EQ(wallet.Log,
              (std::vector<Scripts::Testing::FakeWallet::Entry>{{"adventure_shop_offer", "<none>", gold->Id(), -300}}));
    EXPECT_EQ(offers.Purchases, 1);
    // The hero arrives through AddHero with a count of 1; the two heroes given by Own are not in
    // this list.
    EXPECT_EQ(playerHeroes.Added, (std::vector<std::pair<int32_t, int32_t>>{{heroes[2]->Id(), 1}}))
        << "the bought hero joins the player";
    EXPECT_TRUE(popup->m_HeroCards[2].Slot->Offer->Purchased);
    EXPECT_GT(SiblingIndex(popup->HeroCardsPanel()), SiblingIndex(popup->m_HeroChestProductPanel->Owner()));
    EXPECT_TRUE(Shown(popup->m_HeroChestProductPanel.Get()));

    // A bought hero is not offered again.
    popup->m_HeroCards[2].Slot->Click();
    // A popup would need some frames to appear, so the check for its absence waits three of them
    // first.
    runtime.RunFrames(3);
    EXPECT_EQ(stack.holder->GetOnStack<SchopItemDetailPopup>(false), nullptr);
}

// A player short of the price spends nothing and nothing is announced; the row is drawn again.
TEST_F(AdventureShopTest, APlayerShortOfTheHeroPriceBuysNothing)
{
    // One short of the first hero's price of 100, the closest balance that still has to be
    // refused.
    wallet.Balances[gold->Id()] = 99;
    AdventureShopPopup* popup = ShowShop();
    ASSERT_NE(popup, nullptr);
    // The item popup still opens for a hero the player cannot pay for; the refusal comes after buy
    // is pressed.
    popup->m_HeroCards[0].Slot->Click();
    Buy();
    EXPECT_TRUE(heroesBought.empty());
    EXPECT_TRUE(wallet.Log.empty());
    EXPECT_EQ(offers.Purchases, 0);
    EXPECT_FALSE(popup->m_HeroCards[0].Slot->Offer->Purchased);
}

// The perk chest is sold during a run only.
TEST_F(AdventureShopTest, ThePerkChestIsOfferedOnlyDuringARun)
{
    for (const bool running : {false, true})
    {
        // Set before the shop opens, since the panel's visibility is checked right after it is
        // shown.
        adventure.InProgress = running;
        AdventureShopPopup* popup = ShowShop();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->m_PerkChestProductPanel.Get()), running);
        popup->CloseClick();
        // The next pass opens the shop again, so the old popup has to be off the stack first, or
        // the wait could find that one.
        runtime.RunUntil([&] { return stack.holder->GetOnStack<AdventureShopPopup>(false) == nullptr; });
    }
}

// A chest bought with exactly its price leaves nothing, spends as an adventure shop product
// under the chest's name and is announced once; a chest whose grant fails gives the price back.
TEST_F(AdventureShopTest, AChestIsPaidOnceGrantedAndItsPriceComesBackWhenTheGrantFails)
{
    // With all three heroes owned the hero chest panel is visible from the start, which the clicks
    // below need.
    Own(0);
    Own(1);
    Own(2);
    wallet.Balances[gold->Id()] = 300;
    AdventureShopPopup* popup = ShowShop();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Shown(popup->m_HeroChestProductPanel.Get()));
    // The view the panel created for its one product; front() requires that the panel has been
    // filled by now.
    auto* view = popup->m_HeroChestProductPanel->Instances().front().Get();
    view->ItemClick();
    Buy();
    EXPECT_EQ(wallet.Balances[gold->Id()], 0);
    EXPECT_EQ(wallet.Log, (std::vector<Scripts::Testing::FakeWallet::Entry>{
                              {"adventure_shop_product", "HeroChest", gold->Id(), -300}}));
    EXPECT_EQ(chestsBought, (std::vector<std::string>{"HeroChest"}));
    EXPECT_EQ(action->Calls, 1);

    // The first purchase emptied the wallet. It is filled again so that the second one can pay and
    // reach the grant, and the log is cleared to hold that attempt alone.
    wallet.Balances[gold->Id()] = 300;
    wallet.Log.clear();
    action->Answer = false;
    // Calls the purchase directly, without the item popup, to check its return value.
    EXPECT_FALSE(popup->TryToPurchase(*chests[0]));
    EXPECT_EQ(wallet.Balances[gold->Id()], 300);
    // The two entries show the order: the price is taken before the grant is tried, and the same
    // 300 returns under the same reason and name when it fails.
    EXPECT_EQ(wallet.Log, (std::vector<Scripts::Testing::FakeWallet::Entry>{
                              {"adventure_shop_product", "HeroChest", gold->Id(), -300},
                              {"adventure_shop_product", "HeroChest", gold->Id(), 300}}));
    // Still the one message from the first purchase; a failed grant is not announced.
    EXPECT_EQ(chestsBought.size(), 1u);
}

// The shop's event shop is a content file the template links: the gold exchange sold for gems,
// with no card offers.
TEST(AdventureShopContentTest, TheTemplateLinksTheShippedEventShopOfTheGoldExchangeForGems)
{
    Engine::Testing::HeadlessRuntime runtime;
    // The settings type is registered and the content root set before the link is resolved below.
    Engine::DataAssetTypes::RegisterOnce<Scripts::Runtime::AdventureScreens::AdventureShopSetting>(
        "AdventureShopSetting");
    Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
    Engine::SceneObject* root = AdventureShopPopup::BuildTemplate();
    // A reference into the popup component, so the template root has to stay alive while the link
    // is used.
    const auto& link = root->GetComponent<AdventureShopPopup>()->m_ShopSetting;
    EXPECT_EQ(link.Key(), AdventureShopPopup::ShopSettingAddress);
    const Scripts::Runtime::AdventureScreens::AdventureShopSetting* shop = link.Get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Setting.EventCurrency.Key(), "assets/currencies/Gems");
    // Fatal on a mismatch, because the next line reads element 0.
    ASSERT_EQ(shop->Setting.InGameCurrencyProducts.size(), 1u);
    EXPECT_EQ(shop->Setting.InGameCurrencyProducts[0].Key(), "assets/shop/AdventureGoldExchange");
    EXPECT_TRUE(shop->Setting.InGameProducts.empty());
    EXPECT_FALSE(shop->Setting.CardOfferManager.IsSet());
}
