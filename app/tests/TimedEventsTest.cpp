/*
 * Opens the hub's timed events as a player would and checks their popups: the interval battles
 * with the calendar, the festival's tower, and the festival's shop with a purchase and a special
 * offer. The helpers find the event button, open an event or walk to the Shop tab, and return null
 * when a screen or part is missing, so the tests decide with their own ASSERTs. Where a test needs
 * its own wallet, progress or event start, it writes these to the prefs before it builds the game.
 * The purchase test builds two games one after the other on the same stored data.
 */
#include "AppTestSupport.h"
#include "PlayerWallet.h"

#include "engine/testing/LayoutCheck.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/Shop/MultipleSpecialOfferPrefab.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/Shop/ZelvanSpecialOfferPanel.h"
#include "game/ShopUI/EventShopPanel.h"
#include "game/ShopUI/OfferDetails.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/TimedEvents/ITimedEventsSystem.h"
#include "game/TimedEvents/Visuals/EventVisualPrefab.h"
#include "game/TimedEvents/Visuals/TimedEventCalendarView.h"
#include "game/TimedEvents/Visuals/TimedEventEventButton.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <algorithm>
#include <string>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::TimedEvents::ITimedEventsSystem;
    using Scripts::Runtime::TimedEvents::TimedEventCalendarView;
    using Scripts::Runtime::TimedEvents::TimedEventEventButton;
    using Scripts::Runtime::TimedEvents::TimedEventPopup;

    // Looks the system up on each call and keeps no pointer to it, so a wait condition that calls
    // it reads the current list of events each time.
    ITimedEventsSystem* Events()
    {
        return Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<ITimedEventsSystem>();
    }

    // The hub's event button, once shown (a running event); null otherwise.
    TimedEventEventButton* EventButton(Scripts::Runtime::Screens::ZelvanScreenHolder* holder)
    {
        auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
        if (hub == nullptr)
            return nullptr;
        auto* button = hub->Owner()->GetComponentInChildren<TimedEventEventButton>(true);
        return button != nullptr && button->Owner()->ActiveInHierarchy() ? button : nullptr;
    }

    // The popup of the event of that name: the hub's button opens the first running event, the
    // others are entered through the events system.
    TimedEventPopup* Enter(InProcessGame& game, Engine::Input::InputInjector& input,
                           Scripts::Runtime::Screens::ZelvanScreenHolder*& holder, const std::string& name)
    {
        TimedEventEventButton* button = nullptr;
        game.runtime.RunUntil([&] { return (button = EventButton(holder)) != nullptr && button->Event() != nullptr; },
                              std::chrono::seconds(30));
        if (button == nullptr)
            return nullptr;
        // The button leads to one event only, so its name is compared first. Any other event is
        // looked up by name among the running ones and entered by its Id; if none has that name,
        // nothing is entered.
        if (button->Event()->EventName() == name)
            Click(game.runtime, input, button->Owner());
        else
            for (auto* running : Events()->ActiveEvents())
                if (running->EventName() == name)
                    Events()->EnterEvent(running->Id());
        TimedEventPopup* popup = WaitForTop<TimedEventPopup>(game.runtime, holder, std::chrono::seconds(10));
        game.runtime.RunFrames(20);
        // The name is compared once more on the popup itself, so a popup that belongs to another
        // event gives null and not a wrong match.
        return popup != nullptr && popup->Data() != nullptr && popup->Data()->EventName() == name ? popup : nullptr;
    }

    constexpr const char* Festival = "The Ember Festival";

    // A festival begun an hour before the battles: it is the first running event, the one the
    // hub's event button opens.
    void SeedFestivalBegunFirst()
    {
        const auto begun = Engine::DateTime::UtcNow() - Engine::TimeSpan::FromHours(1);
        // The raw strings join around the tick count into one record: "ScheduledIn":{"_ticks":N}
        // inside the single event with Id 4. The second piece begins with the brace that closes
        // ScheduledIn, so the pieces have to be changed together. This must run before the game is
        // built.
        Engine::Storage::Prefs::SetString("TimedEvents_Data", R"({"Events":[{"Id":4,"ScheduledIn":{"_ticks":)" +
                                                                  std::to_string(begun.Ticks()) +
                                                                  R"(},"Progress":0,"EventData":"",)"
                                                                  R"("ChoosableDifficulty":-1}]})");
        Engine::Storage::Prefs::Save();
    }

    // The festival's shop, by taps: the hub's event button, then the popup's Shop tab; null when a
    // step is missing.
    Scripts::UI::ShopScreen::EventShopPanel* FestivalShopByTaps(InProcessGame& game,
                                                                Engine::Input::InputInjector& input,
                                                                Scripts::Runtime::Screens::ZelvanScreenHolder*& holder)
    {
        TimedEventEventButton* button = nullptr;
        const bool shown = game.runtime.RunUntil(
            [&] { return (button = EventButton(holder)) != nullptr && button->Event() != nullptr; },
            std::chrono::seconds(30));
        // The function returns a pointer, so ASSERT_TRUE cannot be used. The failure is recorded
        // here, and the null return lets the caller's ASSERT stop the test.
        EXPECT_TRUE(shown) << "the hub shows the event button";
        if (!shown)
            return nullptr;
        EXPECT_EQ(button->Event()->EventName(), Festival) << "the festival runs first";
        Click(game.runtime, input, button->Owner());
        TimedEventPopup* popup = WaitForTop<TimedEventPopup>(game.runtime, holder, std::chrono::seconds(10));
        // The Shop tab is searched for inside the event's visual, so a popup that has none yet
        // cannot be followed further.
        if (popup == nullptr || popup->VisualPrefab() == nullptr)
            return nullptr;
        game.runtime.RunFrames(20);
        Engine::SceneObject* panel = popup->VisualPrefab()->Owner();
        Engine::SceneObject* tab = panel->Find("ShopTabButton");
        if (tab == nullptr || !tab->ActiveInHierarchy())
            return nullptr;
        Click(game.runtime, input, tab);
        game.runtime.RunFrames(30);
        return panel->GetComponentInChildren<Scripts::UI::ShopScreen::EventShopPanel>(false);
    }

    // The panel's part of that path, shown.
    Engine::SceneObject* Part(TimedEventPopup& popup, const char* path)
    {
        // Null stands for both a missing and a hidden part. A test that expects null accepts
        // either, while one that expects a part requires it to be in view.
        Engine::SceneObject* part =
            popup.VisualPrefab() != nullptr ? popup.VisualPrefab()->Owner()->Find(path) : nullptr;
        return part != nullptr && part->ActiveInHierarchy() ? part : nullptr;
    }
} // namespace

// The two shipped events run from the first start: the hub's event button counts both down and
// opens the first, the interval battles with their days and the calendar with the days left, whose
// open battle goes to the pre-fight popup; the festival's tower tile opens the tower's floors.
TEST_F(ReturningPlayer, TheHubsEventButtonOpensTheIntervalBattlesAndTheFestivalsTower)
{
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    Engine::Input::InputInjector input;

    ASSERT_TRUE(game.runtime.RunUntil([] { return Events()->ActiveEvents().size() == 2; }, std::chrono::seconds(30)));
    TimedEventEventButton* button = nullptr;
    ASSERT_TRUE(
        game.runtime.RunUntil([&] { return (button = EventButton(holder)) != nullptr; }, std::chrono::seconds(10)));
    // One timer for each of the two events. countingDown uses the index of an event to pick its
    // timer, so this count has to hold before it runs.
    ASSERT_EQ(button->Timers.size(), 2u);
    // Compares each label with the remaining time formatted at that moment. A label can be behind
    // for a moment when the second changes, so the condition is waited for and need not hold at
    // the first look.
    const auto countingDown = [&]
    {
        using Korvel::Framework::Core::Helpers::DateTimeHelper;
        const auto running = Events()->ActiveEvents();
        for (size_t i = 0; i < running.size(); ++i)
            if (button->Timers[i].Get()->GetText() !=
                DateTimeHelper::FormatTimeIntervalCountdown(running[i]->TimeRemaining(), true, false))
                return false;
        return true;
    };
    EXPECT_TRUE(game.runtime.RunUntil(countingDown, std::chrono::seconds(5))) << "a countdown for each event";
    // Two empty texts would also count as equal in countingDown, so the labels are checked for
    // content separately.
    for (const auto& timer : button->Timers)
        EXPECT_FALSE(timer.Get()->GetText().empty());

    TimedEventPopup* popup = Enter(game, input, holder, "Seven Days of Battle");
    ASSERT_NE(popup, nullptr) << "the interval event's button opens its popup";
    ASSERT_NE(popup->VisualPrefab(), nullptr);
    Engine::SceneObject* days = Part(*popup, "Running/Days/Tiles");
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->GetTransform()->ChildCount(), 3u) << "its days are shown";
    Engine::SceneObject* opponents = Part(*popup, "Running/Opponents");
    ASSERT_NE(opponents, nullptr);
    ASSERT_EQ(opponents->GetTransform()->ChildCount(), 2u) << "with the opponents of the current day";
    for (size_t r = 0; r < opponents->ChildCount(); ++r)
    {
        // Each row's parts are drawn inside the row, not where the row template stood.
        Engine::SceneObject* row = opponents->GetChild(r);
        const auto bounds = dynamic_cast<Engine::UI::LayoutRect*>(row->GetTransform())->GetWorldCorners();
        for (size_t i = 0; i < row->ChildCount(); ++i)
        {
            auto* part = dynamic_cast<Engine::UI::LayoutRect*>(row->GetChild(i)->GetTransform());
            // Parts without a layout rectangle and hidden parts have no place to check.
            if (part == nullptr || !part->Owner()->ActiveInHierarchy())
                continue;
            const auto corners = part->GetWorldCorners();
            // Corners 0 and 2 lie opposite each other, so their mean is the part's middle height.
            // Only that middle has to lie within the row: a part from 100 to 140 has its middle at
            // 120 and passes in a row from 90 to 150. The min and max make the check work
            // whichever corner has the larger y.
            const float middle = (corners[0].y + corners[2].y) / 2;
            EXPECT_GE(middle, std::min(bounds[0].y, bounds[2].y)) << row->GetChild(i)->Name() << " of row " << r;
            EXPECT_LE(middle, std::max(bounds[0].y, bounds[2].y)) << row->GetChild(i)->Name() << " of row " << r;
        }
    }
    EXPECT_NE(Part(*popup, "Calendar"), nullptr) << "the calendar is shown beside the days";
    Picture(game, "event-interval.png");
    auto* calendar = popup->VisualPrefab()->Owner()->GetComponentInChildren<TimedEventCalendarView>(false);
    ASSERT_NE(calendar, nullptr);
    // The days come from the first running event, and the calendar must name "Seven Days of
    // Battle" as the active one. The test relies on the interval battles being first here, unlike
    // the tests that seed an earlier festival.
    const std::string daysLeft =
        Engine::Text::Format("{0:f0}", {Events()->ActiveEvents().front()->TimeRemaining().TotalDays()});
    EXPECT_EQ(calendar->ActiveTimer.Get()->GetText(), daysLeft + " days left") << "the running event's days left";
    EXPECT_EQ(calendar->Active.Get()->Name.Get()->GetText(), "Seven Days of Battle");
    Picture(game, "event-calendar.png");

    Click(game.runtime, input, opponents->GetTransform()->GetChild(0)->Owner());
    using Scripts::Screens::Popups::PreFightPopup;
    ASSERT_NE(WaitForTop<PreFightPopup>(game.runtime, holder, std::chrono::seconds(20)), nullptr)
        << "the open battle goes to the pre-fight popup";
    // Back is pressed twice, from the pre-fight popup to the event popup and from there to the
    // hub. Each screen is waited for before going on, since the next Enter looks for the event
    // button on the hub.
    PressBack(game.runtime, input);
    ASSERT_NE(WaitForTop<TimedEventPopup>(game.runtime, holder, std::chrono::seconds(20)), nullptr);
    PressBack(game.runtime, input);
    ASSERT_TRUE(
        game.runtime.RunUntil([&] { return SettledTop<Scripts::Runtime::Screens::BattleScreen>(holder) != nullptr; },
                              std::chrono::seconds(20)));

    popup = Enter(game, input, holder, "The Ember Festival");
    ASSERT_NE(popup, nullptr) << "the festival's button opens its popup";
    Engine::SceneObject* tower = Part(*popup, "Main/Running/TowerTile");
    ASSERT_NE(tower, nullptr);
    EXPECT_NE(Part(*popup, "Main/Running/TowerTile/Running"), nullptr) << "the tower runs inside the festival";
    // The floors must be out of view before the tap, otherwise finding them afterwards would not
    // show that the tile opened them.
    EXPECT_EQ(Part(*popup, "TowerDetail"), nullptr);
    Click(game.runtime, input, tower);
    game.runtime.RunFrames(60);
    ASSERT_NE(Part(*popup, "TowerDetail"), nullptr) << "the tile opens the floors";
    Engine::SceneObject* floors = Part(*popup, "TowerDetail/Running/Floors/Content");
    ASSERT_NE(floors, nullptr);
    EXPECT_GT(floors->GetTransform()->ChildCount(), 0u);
    Picture(game, "event-tower.png");
}

// The festival's popup keeps its shop on a tab: from the hub's event button (the festival begun
// first), the Shop tab shows the festival's gems, its two card offers and its chest and gold
// exchange in place of the sub-events, laid out within the popup (festival-shop.png). A card offer
// tapped and bought there takes its gems and gives its cards; after a restart the offer is still
// bought, the gems still spent and the cards still owned.
TEST(Game, TheFestivalsPopupSellsTheFestivalsShopOnItsShopTabAndKeepsAPurchaseAfterARestart)
{
    using Scripts::Runtime::Cards::Units::IZelvanUnitCardService;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::UI::Shop::CardPurchaseSlot;
    using Scripts::UI::Shop::SchopItemDetailPopup;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    Engine::Storage::Prefs::SetString("Currency_Gems", "200");
    SeedFestivalBegunFirst();
    // A card not owned yet has none, whatever its default record says.
    const auto cardsOwned = [](int32_t card)
    {
        // The service is fetched on each call because the lambda is used in both games. The list
        // of cards not owned is searched first: a new card counts 0 before the purchase, so an
        // offer of 10 must bring it to 10.
        auto* cards = Service<IZelvanUnitCardService>();
        for (const auto& unowned : cards->GetUnOwnedCards())
            if (unowned != nullptr && unowned->Id() == card)
                return 0;
        return cards->GetCardCurrentState(card)->Count();
    };

    // Declared outside the block so that the card bought and the amounts after the purchase can be
    // compared with what the second game shows.
    int32_t card = 0;
    int32_t cardsAfter = 0;
    int32_t gemsAfter = 0;
    {
        InProcessGame game;
        // The festival's first rotation, drawn at the start, fills both its slots.
        Engine::Random::InitState(20270102);
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        Engine::Input::InputInjector input;
        Scripts::UI::ShopScreen::EventShopPanel* shop = FestivalShopByTaps(game, input, holder);
        ASSERT_NE(shop, nullptr) << "the festival's popup has a Shop tab";
        ASSERT_TRUE(shop->Owner()->ActiveInHierarchy()) << "the tab shows the shop";
        auto* popup = SettledTop<TimedEventPopup>(holder);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Part(*popup, "Main"), nullptr) << "in the sub-events' place";
        // The shop count is an ASSERT because the first entry of the setup is read right after it.
        ASSERT_EQ(shop->ActiveShops().size(), 1u) << "the festival's one shop";
        auto& setup = shop->EventShopPanelsSetup[0];
        ASSERT_NE(setup.CurrencyDisplay.Get(), nullptr);
        ASSERT_NE(setup.CurrencyDisplay->_Stat, nullptr);
        EXPECT_EQ(setup.CurrencyDisplay->_Stat->Name(), "Gems");
        Scripts::UI::Shop::CardPurchaseSlotPanel* cards = setup.CardOffersPanel.Get();
        ASSERT_NE(cards, nullptr);
        EXPECT_TRUE(cards->Owner()->ActiveInHierarchy());
        ASSERT_EQ(cards->SlotsUnlocked, 2) << "the festival's two card offers";
        ASSERT_NE(setup.ChestProducts.Get(), nullptr);
        ASSERT_EQ(setup.ChestProducts->Instances().size(), 1u);
        EXPECT_EQ(setup.ChestProducts->Instances()[0]->_ProductName->GetText(), "Festival Chest");
        ASSERT_NE(setup.InGameProducts.Get(), nullptr);
        ASSERT_EQ(setup.InGameProducts->Instances().size(), 1u);
        EXPECT_EQ(setup.InGameProducts->Instances()[0]->_ProductName->GetText(), "Festival Gold");
        const auto faults = Engine::Testing::CheckLayout(*popup->Owner(), Engine::Rect{0, 0, 540, 960});
        EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
        Picture(game, "festival-shop.png");

        CardPurchaseSlot* slot = (*cards->Slots)[0].Get();
        ASSERT_NE(slot, nullptr);
        // A shared pointer of its own keeps the offer alive through the purchase, so Purchased,
        // Cost and Count can still be read even if the slot is given another offer.
        const std::shared_ptr<Scripts::Runtime::Shop::ShopCardOffer> offer = slot->Offer;
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(offer->Card, nullptr);
        // The purchase can go through only if the seeded gems cover it. With a cost of 50, the
        // check after the purchase expects 200 - 50 = 150.
        ASSERT_LE(offer->Cost.Value, 200) << "the seeded gems pay for it";
        card = offer->Card->Id();
        // Has to be read before the taps, as the check afterwards expects this number plus the
        // offer's count.
        const int32_t cardsBefore = cardsOwned(card);
        Click(game.runtime, input, slot->Owner());
        SchopItemDetailPopup* item = WaitForTop<SchopItemDetailPopup>(game.runtime, holder, std::chrono::seconds(20));
        ASSERT_NE(item, nullptr) << "the offer is shown before it is bought";
        ASSERT_TRUE(item->CardOfferDetail->Owner()->ActiveInHierarchy());
        // The tap on the slot only opens the details; this second tap buys. The festival's popup
        // must then be on top again before the slot and the wallet are checked.
        Click(game.runtime, input, item->CardOfferDetail->BuyButton->Owner());
        ASSERT_NE(WaitForTop<TimedEventPopup>(game.runtime, holder, std::chrono::seconds(20)), nullptr);
        game.runtime.RunFrames(10);
        EXPECT_TRUE(offer->Purchased);
        EXPECT_TRUE(slot->PurchasedPanel->Owner()->ActiveSelf()) << "the slot shows it bought";
        // A missing gem count becomes -1. The cost is at most 200, so the expected rest is never
        // below 0 and -1 cannot pass for it.
        gemsAfter = PlayerGems().value_or(-1);
        EXPECT_EQ(gemsAfter, 200 - offer->Cost.Value);
        cardsAfter = cardsOwned(card);
        EXPECT_EQ(cardsAfter, cardsBefore + offer->Count);
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    // The first game was destroyed at the end of the block above, so the two never run at the same
    // time. Nothing is seeded again, neither prefs nor random numbers: the offer, the gems and the
    // cards have to come from what the first game left behind.
    outside.StartAgain();
    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    Engine::Input::InputInjector input;
    Scripts::UI::ShopScreen::EventShopPanel* shop = FestivalShopByTaps(game, input, holder);
    ASSERT_NE(shop, nullptr);
    bool kept = false;
    // The bought offer is found by its card, not by its slot number. If no slot holds that card,
    // kept stays false and the check fails.
    for (const auto& reference : *shop->EventShopPanelsSetup[0].CardOffersPanel->Slots)
    {
        const CardPurchaseSlot* slot = reference.Get();
        // The order matters: each pointer is tested before the next part reads through it, so a
        // slot without an offer or a card is passed over.
        if (slot == nullptr || slot->Offer == nullptr || slot->Offer->Card == nullptr ||
            slot->Offer->Card->Id() != card)
            continue;
        kept = slot->Offer->Purchased && slot->PurchasedPanel->Owner()->ActiveSelf();
    }
    EXPECT_TRUE(kept) << "the bought offer is still bought";
    // PlayerGems() gives an optional, and an empty one does not equal any number, so a missing
    // wallet fails here too.
    EXPECT_EQ(PlayerGems(), gemsAfter) << "the gems stay spent";
    EXPECT_EQ(cardsOwned(card), cardsAfter) << "the cards stay owned";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// A player of the fifth arena, for whom the festival's bundle is on sale, finds it in the
// festival's shop beside the festival's goods, and only it: the other offers on sale are not the
// festival's (festival-shop-offer.png).
TEST(Game, TheFestivalsShopListsTheFestivalsOwnSpecialOfferAndNoOther)
{
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Shop::MultipleSpecialOfferPrefab;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    // Written before the game is built, together with the festival's start, so that the offers are
    // worked out for a player who has reached arena 5.
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":12,"ArenaProgres":{"Unlocked":true,"ArenaRank":4,"MaxArenaReached":5}})");
    SeedFestivalBegunFirst();
    InProcessGame game;
    Engine::Random::InitState(20270102);
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    Engine::Input::InputInjector input;
    Scripts::UI::ShopScreen::EventShopPanel* shop = FestivalShopByTaps(game, input, holder);
    ASSERT_NE(shop, nullptr);
    Scripts::Runtime::Shop::ZelvanSpecialOfferPanel* strip = shop->SpecialOffers.Get();
    ASSERT_NE(strip, nullptr) << "the festival's shop has an offer strip";
    const auto tiles = strip->Views();
    // Other offers are on sale for this player as well, so a count of one shows that the strip
    // leaves them out. It also makes reading tiles[0] below valid.
    ASSERT_EQ(tiles.size(), 1u) << "the festival's one offer, none of the other offers on sale";
    ASSERT_NE(tiles[0]->CurrentOffer(), nullptr);
    EXPECT_EQ(tiles[0]->CurrentOffer()->Id(), "festival_ember_bundle");
    // The tile can exist before its view does, so the view is waited for, and a few frames are run
    // before its label and layout are checked.
    ASSERT_TRUE(game.runtime.RunUntil([&tiles] { return tiles[0]->OfferView() != nullptr; }, std::chrono::seconds(10)));
    game.runtime.RunFrames(5);
    // The cast gives null for any other kind of view, so this also checks that the bundle is shown
    // by the view made for several goods.
    auto* view = dynamic_cast<MultipleSpecialOfferPrefab*>(tiles[0]->OfferView());
    ASSERT_NE(view, nullptr) << "the bundle in its own view";
    EXPECT_EQ(view->NameLabel->GetText(), "Ember Festival Bundle");
    EXPECT_TRUE(strip->Owner()->ActiveInHierarchy());
    auto* popup = SettledTop<TimedEventPopup>(holder);
    ASSERT_NE(popup, nullptr);
    const auto faults = Engine::Testing::CheckLayout(*popup->Owner(), Engine::Rect{0, 0, 540, 960},
                                                     Engine::Testing::LayoutRules::Finished);
    EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
    Picture(game, "festival-shop-offer.png");
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
