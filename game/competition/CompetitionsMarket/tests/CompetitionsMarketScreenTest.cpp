// The competitions market screen on a real screen stack over the market service: the slots, the
// tabs, the refills and the purchase through the item popup.
#include "MarketFixture.h"

#include "engine/l10n/Localization.h"
#include "game/CompetitionsMarket/CompetitionsMarketScreen.h"
#include "game/ShopUI/SchopItemDetailPopup.h"

#include <string>

using namespace MarketTesting;
using Scripts::Runtime::Competitions::CompetitionsMarketPurchaseSlot;
using Scripts::Runtime::Competitions::CompetitionsMarketScreen;
using Scripts::UI::Shop::SchopItemDetailPopup;

namespace
{
    // GoogleTest builds a fresh fixture for each test, so the settings, arena rank and wallet
    // changed by one test do not carry over through these members.
    class MarketScreenTest : public MarketFixture
    {
    protected:
        // Only prepares data and registrations. The service and the stack start later, in
        // ShowMarket, so a test can still set its balance or clock first.
        MarketScreenTest()
        {
            Stack.RegisterTemplate<CompetitionsMarketScreen>(CompetitionsMarketScreen::TemplateAddress,
                                                             &CompetitionsMarketScreen::BuildTemplate);
            Stack.RegisterPlain<SchopItemDetailPopup>("ItemDetail");
            Settings.WeeklyMarketCurrencyPool = {Gold};
            // With the arena rank of 5 set on the next line, a requirement of 7 keeps the unit
            // slot locked until a test raises the rank.
            Settings.UnitRarityUnlocks = {{{}, 7}};
            Progress.State.ArenaProgres.ArenaRank = 5;
            // Fixed terms let the tests compare whole strings: a sold-out price reads "Sold", and
            // the locked text joins "Arena" with the required rank to give "Arena 7".
            Engine::Localization::Current().SetTerm("English", CompetitionsMarketPurchaseSlot::PurchasedTerm, "Sold");
            Engine::Localization::Current().SetTerm("English", CompetitionsMarketPurchaseSlot::ArenaRankRequiredTerm,
                                                    "Arena");
            Engine::Localization::Current().SetLanguage("English");
        }

        // Meant to be called once per test, as it starts the service and then the stack. To open
        // the screen again, use ShowScreen, which keeps both running.
        CompetitionsMarketScreen* ShowMarket()
        {
            market = &Start();
            StartStack();
            return ShowScreen();
        }

        // Returns the screen found on the stack after two further frames. Callers check the result
        // for null before using it.
        CompetitionsMarketScreen* ShowScreen()
        {
            Stack.holder->Show(CompetitionsMarketScreen::ID, true);
            CompetitionsMarketScreen* screen = Stack.WaitForPopup<CompetitionsMarketScreen>(Runtime);
            Runtime.RunFrames(2);
            return screen;
        }

        void CloseScreen()
        {
            Stack.holder->Close(CompetitionsMarketScreen::ID);
            // Waits until the screen has left the stack, so that a following ShowScreen does not
            // pick up the one being closed.
            Runtime.RunUntil([&] { return Stack.holder->GetOnStack<CompetitionsMarketScreen>(false) == nullptr; });
        }

        // Presses the slot's buy button and then buy on the item popup.
        void Buy(CompetitionsMarketPurchaseSlot* slot)
        {
            slot->m_BuyButton->onClick.Invoke();
            SchopItemDetailPopup* item = Stack.WaitForPopup<SchopItemDetailPopup>(Runtime);
            // A fatal assertion needs a function returning void, and it leaves only Buy. The
            // calling test carries on after a failure here.
            ASSERT_NE(item, nullptr);
            item->BuyClick();
            Runtime.RunUntil([&] { return Stack.holder->GetOnStack<SchopItemDetailPopup>(false) == nullptr; });
            Runtime.RunFrames(2);
        }

        // Null until ShowMarket has run, so a test must call that before using the service
        // directly.
        CompetitionsMarketService* market = nullptr;

        static bool Shown(const Engine::Component* part) { return part->Owner()->ActiveSelf(); }
        static bool Shown(const Engine::SceneObject* part) { return part->ActiveSelf(); }
        static std::string TextOf(const Engine::ObjectRef<Engine::UI::Text>& text) { return text->GetText(); }
    };
} // namespace

// A sold-out offer shows 0 of its maximum, the purchased overlay and text and no buy; a unit
// needing arena 7 is locked for a player at arena 5 and buyable at arena 7.
TEST_F(MarketScreenTest, SoldOutAndLockedSlotsCannotBeBought)
{
    Wallet.Balances[Tokens->Id()] = 1000;
    CompetitionsMarketScreen* screen = ShowMarket();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->WeeklyCards().size(), 3u);
    ASSERT_EQ(screen->MonthlyCards().size(), 3u);
    EXPECT_EQ(TextOf(screen->m_ArenaLevelText), "5");
    CompetitionsMarketPurchaseSlot* gold = screen->WeeklyCards()[0].Get();
    EXPECT_EQ(gold->SlotType(), RewardType::Currency);
    EXPECT_EQ(TextOf(gold->m_RemainingCount), "3/3");
    EXPECT_EQ(TextOf(gold->m_PriceValue), "100");
    EXPECT_EQ(TextOf(gold->m_RewardCount), "x6") << "100 / 50 x 3, the last value";
    EXPECT_TRUE(gold->m_BuyButton->Interactable());
    EXPECT_FALSE(Shown(gold->m_PurchasedOverlay.Get()));

    // Buys through the service with a null second argument and no popup, so the slot has to follow
    // a change it did not start. Three purchases at 100 use 300 of the 1000 tokens and take the
    // count from 3/3 to 0/3.
    for (int i = 0; i < 3; ++i)
        market->BuyCompetitionItem(market->GetWeeklyOffers()[0], nullptr);
    EXPECT_EQ(TextOf(gold->m_RemainingCount), "0/3") << "the purchase refilled the slot";
    EXPECT_TRUE(Shown(gold->m_PurchasedOverlay.Get()));
    EXPECT_FALSE(Shown(gold->m_PriceCurrency.Get()));
    EXPECT_EQ(TextOf(gold->m_PriceValue), "Sold");
    EXPECT_FALSE(gold->m_BuyButton->Interactable());
    // Fires the click event although the button is not interactable, which tests the handler as
    // well as the flag. The frames give a popup time to appear, so finding none means something.
    gold->m_BuyButton->onClick.Invoke();
    Runtime.RunFrames(3);
    EXPECT_EQ(Stack.holder->GetOnStack<SchopItemDetailPopup>(false), nullptr) << "a sold-out slot opens nothing";

    CompetitionsMarketPurchaseSlot* unit = screen->MonthlyCards()[1].Get();
    ASSERT_EQ(unit->SlotType(), RewardType::Unit);
    EXPECT_TRUE(Shown(unit->m_LockedOverlay.Get()));
    EXPECT_EQ(TextOf(unit->m_LockedOverlayText), "Arena 7");
    EXPECT_FALSE(unit->m_BuyButton->Interactable());

    // The rank is raised while the screen is closed. Showing it again yields a screen whose cards
    // must be fetched anew; the earlier screen and slot pointers must not be reused.
    CloseScreen();
    Progress.State.ArenaProgres.ArenaRank = 7;
    screen = ShowScreen();
    ASSERT_NE(screen, nullptr);
    unit = screen->MonthlyCards()[1].Get();
    EXPECT_FALSE(Shown(unit->m_LockedOverlay.Get()));
    EXPECT_TRUE(unit->m_BuyButton->Interactable());
    EXPECT_TRUE(unit->IsBuyEnabled());
}

// The tabs show one assortment each, and the time left is the shown tab's own.
TEST_F(MarketScreenTest, TheTimeFollowsTheTab)
{
    // Thursday noon, set before the service starts. Monday 00:00 is 3 days 12 hours away and 1
    // April 00:00 is 26 days 12 hours away, so the two tabs cannot show the same text.
    Clock.Utc = Engine::DateTime(2026, 3, 5, 12, 0, 0);
    CompetitionsMarketScreen* screen = ShowMarket();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsMonthlyActive());
    EXPECT_EQ(TextOf(screen->m_RemainingTimeText), "03:12:00:00") << "to Monday 9 March";
    EXPECT_FALSE(screen->m_WeeklyButton->Interactable());
    EXPECT_TRUE(Shown(screen->WeeklyCards()[0].Get()));
    EXPECT_FALSE(Shown(screen->MonthlyCards()[0].Get()));

    screen->m_MonthlyButton->onClick.Invoke();
    Runtime.RunFrames(1);
    EXPECT_TRUE(screen->IsMonthlyActive());
    EXPECT_EQ(TextOf(screen->m_RemainingTimeText), "26:12:00:00") << "to 1 April";
    EXPECT_FALSE(screen->m_MonthlyButton->Interactable());
    EXPECT_TRUE(screen->m_WeeklyButton->Interactable());
    EXPECT_FALSE(Shown(screen->WeeklyCards()[0].Get()));
    EXPECT_TRUE(Shown(screen->MonthlyCards()[0].Get()));

    screen->m_WeeklyButton->onClick.Invoke();
    Runtime.RunFrames(1);
    // The clock has not moved, so the weekly value must return exactly as it was.
    EXPECT_EQ(TextOf(screen->m_RemainingTimeText), "03:12:00:00");
}

// A reset while the market is shown refills its assortment: a currency offer that became a
// chest gets a chest slot, hidden while the other tab is shown, which opens the item popup.
TEST_F(MarketScreenTest, ARefillSwapsACurrencySlotForAChestSlot)
{
    CompetitionsMarketScreen* screen = ShowMarket();
    ASSERT_NE(screen, nullptr);
    // Leaves the weekly tab hidden before its reset, so the replacement slot has to take over the
    // hidden state.
    screen->m_MonthlyButton->onClick.Invoke();
    Settings.WeeklyMarketSlots[0].Type = MarketSlotType::ChestHeroes;
    // Exactly the weekly boundary, Monday 00:00, which must already count as a reset when OnUpdate
    // runs.
    Clock.Utc = Engine::DateTime(2026, 3, 9, 0, 0, 0);
    market->OnUpdate();
    Runtime.RunFrames(1);
    // Fetched only after the refill, because a slot of another type now stands at this index.
    CompetitionsMarketPurchaseSlot* chest = screen->WeeklyCards()[0].Get();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->SlotType(), RewardType::Chest);
    EXPECT_EQ(chest->Offer().RewardChest, HeroChest);
    EXPECT_FALSE(Shown(chest)) << "the monthly tab is shown";
    EXPECT_EQ(screen->WeeklyCards().size(), 3u);

    screen->m_WeeklyButton->onClick.Invoke();
    // No frame runs after the click, so the tab switch must show the slot within the click itself.
    EXPECT_TRUE(Shown(chest));
    // The tokens arrive after the refill, so the unchanged balance at the end shows that opening
    // and closing the item popup costs nothing.
    Wallet.Balances[Tokens->Id()] = 1000;
    chest->m_BuyButton->onClick.Invoke();
    SchopItemDetailPopup* item = Stack.WaitForPopup<SchopItemDetailPopup>(Runtime);
    ASSERT_NE(item, nullptr) << "the new slot answers at once";
    EXPECT_EQ(item->Data().ChestOffer->ProductName(), HeroChest->DisplayName());
    item->CloseClick();
    Runtime.RunFrames(3);
    EXPECT_EQ(Wallet.Balances[Tokens->Id()], 1000) << "closed without buying";
}

// A chest is shown only on the service's own chest popup, not granted yet; a currency offer
// is granted at once and shown, already claimed, after the item popup. Each refills its slot.
TEST_F(MarketScreenTest, ABoughtChestShowsOnlyTheChestPopup)
{
    Wallet.Balances[Tokens->Id()] = 1000;
    CompetitionsMarketScreen* screen = ShowMarket();
    ASSERT_NE(screen, nullptr);
    CompetitionsMarketPurchaseSlot* chest = screen->WeeklyCards()[2].Get();
    ASSERT_EQ(chest->SlotType(), RewardType::Chest);
    Buy(chest);
    auto* popup = Stack.WaitForPopup<ChestRewardPopup>(Runtime);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->Data().Claimed);
    EXPECT_EQ(popup->Data().RewardGraphic, UnitChest.get());
    EXPECT_EQ(TextOf(chest->m_RemainingCount), "0/1");
    popup->RewardControler->SkipClick();
    popup->Continue();
    Runtime.RunUntil([&] { return Stack.holder->GetOnStack<ChestRewardPopup>(false) == nullptr; });
    // Further frames give a second reward popup time to appear before the check that there is
    // none.
    Runtime.RunFrames(5);
    EXPECT_EQ(Stack.holder->GetOnStack<ChestRewardPopup>(false), nullptr) << "no second reward popup";
    // The chest cost 80: 1000 - 80 = 920.
    EXPECT_EQ(Wallet.Balances[Tokens->Id()], 920);

    CompetitionsMarketPurchaseSlot* gold = screen->WeeklyCards()[0].Get();
    Buy(gold);
    popup = Stack.WaitForPopup<ChestRewardPopup>(Runtime);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Data().Claimed);
    ASSERT_EQ(popup->Data().Rewards.size(), 1u);
    EXPECT_EQ(popup->Data().Rewards[0]->Amount(), 6);
    // Read while the reward popup is still open, so the grant cannot depend on closing it. The 6
    // matches the amount in the popup.
    EXPECT_EQ(Wallet.Balances[Gold->Id()], 6);
    // One of three purchases is used, so 3/3 becomes 2/3.
    EXPECT_EQ(TextOf(gold->m_RemainingCount), "2/3");
}
