/*
 * Drives a whole map screen on a screen stack and checks what the player and the services see of
 * it. A test registers a definition with AddMap, shows it with ShowMap, then acts by invoking
 * button clicks, publishing on message channels or laying probe screens on top. Results are read
 * from the widgets and from two logs: Log holds entering and leaving a map, maps.Log the calls
 * that reached the map service, such as loads and claims. Wallet, movement and map fakes are set
 * before the show or message that makes a widget read them. Closing, tweens and timers advance
 * with frames, so such steps need RunFrames before their result is read.
 */
#include "MapScreenFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Events/MapInfoDialogArgs.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/Interaction/IPickupItem.h"
#include "game/Map/MapScreen/MapProgress.h"
#include "game/Map/MapScreen/MovementProgressBarWidget.h"
#include "game/Map/MapScreen/PickupView.h"
#include "game/Screens/IMusicConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace MapScreenTesting;
using Scripts::Runtime::Map::MapType;
using Scripts::Runtime::Screens::OverlayType;

namespace
{
    // GoogleTest builds a new fixture object for each TEST_F, so what the members record in one
    // test does not reach the next.
    class MapScreenTest : public ::testing::Test, public MapScreenFixture
    {
    protected:
        // The back button's press, as the player makes it.
        void PressBack(MapScreen& screen)
        {
            // Invoking the click event directly works whatever state the button is in, so a test
            // can also press a button of a screen that has already closed.
            screen.BackButton->onClick.Invoke();
            // The click hands back nothing to await; the frames give the close it starts time to
            // run out.
            runtime.RunFrames(10);
        }

        // TScreen must carry a static ID. The show is awaited first, and the two extra frames let
        // per-frame reactions to the new top screen happen before a test reads the logs.
        template <typename TScreen> void ShowOnTop()
        {
            runtime.Await(stack.holder->Show(TScreen::ID, true)->WaitForShow());
            runtime.RunFrames(2);
        }

        // Closes by type, not by position, so the type named has to be the one the test laid on
        // top.
        template <typename TScreen> void CloseTop()
        {
            runtime.Await(stack.holder->Close(Engine::TypeInfo::Of<TScreen>())->WaitForFinish());
            runtime.RunFrames(2);
        }

        // Holds also while another screen covers the map, as under the battle probe; a test that
        // needs the map in sight has to ask MapVisible instead.
        bool OnStack() const { return stack.holder->GetOnStack<MapScreen>(false) != nullptr; }
    };

    // The music widget of a screen, writing down every music set it is given.
    class MusicRecorder : public Engine::Behaviour<MusicRecorder, Korvel::Framework::Screens::ScreenWidget>,
                          public Scripts::Runtime::Screens::IMusicConnection
    {
    public:
        // Appends without comparing with the last value, so music set twice in a row would show up
        // as two entries.
        void SetConnection(const std::string& connection) override { Connections.push_back(connection); }
        std::vector<std::string> Connections;
    };

    // An item with a count and no type: a view listing it has to manage with a null type and still
    // show the amount.
    class Picked final : public Scripts::Runtime::Interaction::IPickupItem
    {
    public:
        explicit Picked(int32_t count) : m_Count(count) {}
        const Scripts::Runtime::Interaction::PickableItemType* Type() const override { return nullptr; }
        int32_t Count() const override { return m_Count; }

    private:
        int32_t m_Count;
    };
} // namespace

// Three shows of one map: the first loads it, the second finds it loaded, and the third passes
// true to force a reload.
TEST_F(MapScreenTest, ShowsALoadedMapAgainWithoutLoadingAndReloadsWhenAsked)
{
    int showed = 0;
    auto count = [&showed](MapScreen*) { ++showed; };
    // Added before the first show so that this one is counted too, which makes three in all.
    MapScreen::OnShowed().Add(count);
    Scripts::Runtime::Map::MapDefinition* map = AddMap(5, MapType::Dungeon);

    MapScreen* screen = ShowMap(map);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentMap(), 5);
    PressBack(*screen);
    // The same map again: shown and its widgets rebuilt, nothing loaded or entered.
    screen = ShowMap(map);
    ASSERT_NE(screen, nullptr);
    PressBack(*screen);
    screen = ShowMap(map, true);
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(showed, 3);
    // The second "left 5" has no "enter" before it: showing a loaded map again is not an entry,
    // yet going back from it still counts as leaving. The forced reload enters again, and its own
    // leaving comes after this check.
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5", "left 5", "left 5", "enter 3 5"}));
    // One load for the first show and one for the forced reload; the plain show between them adds
    // none.
    EXPECT_EQ(std::count(maps.Log.begin(), maps.Log.end(), "load 5"), 2);
    // Kept after the map is left.
    PressBack(*screen);
    EXPECT_EQ(screen->CurrentMap(), 5);
}

// Two failures at different depths: a null map is refused by the screen itself and throws to the
// caller, while a failing load surfaces through the stack's failure handler.
TEST_F(MapScreenTest, ANullMapFailsBeforeLoadingAndAFailedLoadPublishesNothing)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    // Drops the records of the first show, so that any call to the service made for the null map
    // would stand out.
    maps.Log.clear();
    try
    {
        // Await rethrows what the task failed with, so the exception arrives here. Getting past
        // this line means the null was accepted.
        runtime.Await(screen->ShowMapAsync({}, false));
        ADD_FAILURE() << "a null map was shown";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Map trying to load is null");
    }
    // The refusal comes before any service call: neither a load nor anything else was recorded.
    EXPECT_TRUE(maps.Log.empty());
    PressBack(*screen);

    maps.FailLoads = true;
    // The failure does not reach the test as an exception: ShowMap gives null and the handler
    // holds the one message.
    EXPECT_EQ(ShowMap(AddMap(6, MapType::Dungeon)), nullptr);
    ASSERT_EQ(stack.handler.Failures.size(), 1u);
    // Searched for as a part, since the handler's text may hold more than the load's own message.
    EXPECT_NE(stack.handler.Failures[0].find("The map scene is missing"), std::string::npos);
    // Both entries belong to map 5. Map 6 failed to load, so no entry for it was published.
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5", "left 5"}));
}

TEST_F(MapScreenTest, ShowsTheButtonsOfTheMapsType)
{
    // The adventure data names map 9, the id that the adventure case below uses; the other cases
    // have different ids.
    adventures.Data.Info.MapId = 9;
    struct Case
    {
        int32_t Id;
        MapType Type;
        bool Back, World, Adventure;
    };
    // Each row is id, type, then whether the back, world map and adventure buttons show. Only the
    // campaign swaps the back button for the world map button, and an event map shows back alone,
    // like a dungeon.
    for (const Case& c : {Case{7, MapType::Campaign, false, true, false}, Case{8, MapType::Dungeon, true, false, false},
                          Case{9, MapType::Adventure, true, false, true}, Case{10, MapType::Event, true, false, false}})
    {
        SCOPED_TRACE(c.Id);
        MapScreen* screen = ShowMap(AddMap(c.Id, c.Type));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->BackButton->Owner()->ActiveSelf(), c.Back);
        EXPECT_EQ(screen->WorldMapButton->ActiveSelf(), c.World);
        EXPECT_EQ(screen->AdventureShopButton->ActiveSelf(), c.Adventure);
        EXPECT_EQ(screen->AdventureInfoButton->ActiveSelf(), c.Adventure);
        // Unwinds to the bottom screen before the next case, without relying on the back button,
        // which the campaign case hides.
        runtime.Await(
            stack.holder->CloseUntil(Engine::TypeInfo::Of<Scripts::Testing::StackBottomScreen>())->WaitForFinish());
        runtime.RunFrames(2);
    }
}

TEST_F(MapScreenTest, TheBackButtonClosesDownToTheHubReportingTheMapLeftOnce)
{
    int callbacks = 0;
    // The third argument is the callback run when the map is closed; counting its runs tells a
    // repeated close from a single one.
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon), false, [&callbacks] { ++callbacks; });
    ASSERT_NE(screen, nullptr);
    PressBack(*screen);
    // The second press reaches a screen whose close was already started by the first. It must
    // neither run the callback again nor report the map left again.
    PressBack(*screen);

    EXPECT_FALSE(OnStack());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "left 5"), 1);
}

// Leaving depends on which kind of screen comes on top, not on the map screen being closed: the
// shop adds "left 5" while the map is still on the stack beneath it.
TEST_F(MapScreenTest, OnlyTheMainScreensOnTopCountAsLeavingTheMap)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    // A popup and a battle over the map do not take the player off it.
    ShowOnTop<PopupProbe>();
    CloseTop<PopupProbe>();
    ShowOnTop<CombatProbe>();
    CloseTop<CombatProbe>();
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5"}));
    ShowOnTop<ShopProbe>();
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5", "left 5"}));
    // Back on top without a new map: no entry; and the left map is not left again.
    CloseTop<ShopProbe>();
    // This press closes the map for good, but its leaving was recorded when the shop covered it,
    // so the log stays at two entries.
    PressBack(*screen);
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5", "left 5"}));
}

TEST_F(MapScreenTest, AFinishedTimedEventClosesToTheHubOnceARunningBattleHasClosed)
{
    Scripts::Testing::FakeTimedEvent finished(4);
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    ShowOnTop<CombatProbe>();
    events.OnEventFinished.Invoke(&finished);
    // The event reports its end twice while the battle holds the close back. The two reports must
    // merge into one pending close, which the single "left 5" below confirms.
    events.OnEventFinished.Invoke(&finished);
    // The battle service's show of the map under its battle changes nothing: the map is there.
    stack.holder->Show(MapScreen::ID, MapScreenData{}, false);
    runtime.RunFrames(10);
    // Ten frames later both screens are still there: the close is waiting for the battle, not
    // merely slow.
    EXPECT_NE(stack.holder->GetOnStack<CombatProbe>(true), nullptr);
    EXPECT_TRUE(OnStack());
    CloseTop<CombatProbe>();
    runtime.RunFrames(10);

    EXPECT_FALSE(OnStack());
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5", "left 5"}));
    // The show with empty data during the battle caused no second load; the one counted is the
    // first show's.
    EXPECT_EQ(std::count(maps.Log.begin(), maps.Log.end(), "load 5"), 1);

    // Without a battle the close is at once.
    screen = ShowMap(AddMap(6, MapType::Event));
    ASSERT_NE(screen, nullptr);
    // The same event object ends again for a new show, so having handled it once must not make the
    // screen ignore it.
    events.OnEventFinished.Invoke(&finished);
    runtime.RunFrames(10);
    EXPECT_FALSE(OnStack());
}

// The view starts 150 to the right of the object and climbs 150 in one second, after which it is
// inactive.
TEST_F(MapScreenTest, APickupRisesFromBesideTheObjectAndHides)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    Picked gold(3);
    Picked wood(2);
    Scripts::Events::ObjectPickupArgs args;
    args.WorldPosition = {10, 20, 1};
    args.PickedItems = {&gold, &wood, &gold};
    // The message is handled within Publish: the view is active and in place on the next lines,
    // before any frame has run.
    Messages::Publish(Channels::PICKUP_OBJECT, &args);

    Engine::SceneObject* view = screen->PickupVIew->Owner();
    EXPECT_TRUE(view->ActiveSelf());
    const Engine::Vector3 start = view->GetTransform()->Position();
    // 10 from the object plus the 150 of sideways offset; y and z are taken over as they are.
    EXPECT_FLOAT_EQ(start.x, 160);
    EXPECT_FLOAT_EQ(start.y, 20);
    EXPECT_FLOAT_EQ(start.z, 1);
    std::vector<std::string> counts;
    for (const auto& entry : screen->PickupVIew->Instances())
        counts.push_back(entry->Count->GetText());
    // One entry for each item in the order given. Gold appears twice and stays two entries of 3
    // instead of being summed to 6.
    EXPECT_EQ(counts, (std::vector<std::string>{"+3", "+2", "+3"}));
    // In-out quartic: a quarter of the way in time is 1/32 of the way up.
    runtime.RunFrames(15);
    // At a quarter of the time the easing gives 8 * 0.25^4 = 1/32, so y is about 24.7. It rises
    // some 1.25 a frame there, so the tolerance of 2.5 allows for about two frames of shift.
    EXPECT_NEAR(view->GetTransform()->Position().y, 20 + 150.0f / 32, 2.5f);
    EXPECT_FLOAT_EQ(view->GetTransform()->Position().x, 160) << "only y moves";
    // 65 frames in all, a little past the 60 of the rise, so the view has reached 20 + 150 and
    // gone.
    runtime.RunFrames(50);
    EXPECT_NEAR(view->GetTransform()->Position().y, 170, 0.01f);
    EXPECT_FALSE(view->ActiveSelf());
}

// A claim is sent to the service each time, and its answer decides whether the checkpoints are
// drawn again.
TEST_F(MapScreenTest, AClaimGoesToTheMapServiceAndOnlyAGrantedOneRedrawsTheCheckpoints)
{
    Scripts::Runtime::Map::MapDefinition* map = AddMap(5, MapType::Dungeon);
    Instance(5)->Settings->ProgressRewards.Rewards.push_back({0.5f, 1});
    // Ten interactables with none active means progress 1, so the reward at 0.5 has been reached.
    maps.Data[5].ProgresInteractablesCount = 10;
    MapScreen* screen = ShowMap(map);
    ASSERT_NE(screen, nullptr);
    Scripts::UI::MapScreen::MapProgress& progress = *screen->MapProgress;
    ASSERT_TRUE(progress.ShowOnReach->ActiveSelf()) << "the cleared map's reward waits";
    auto claimed = Engine::Render::Sprite::CreatePlaceholder("Claimed", 8, 8);
    // Set after the show, so the checkpoint has no sprite yet; a sprite on it later proves a
    // redraw. The pair is the unclaimed picture, then the claimed one.
    progress.Graphics = {Engine::Render::Sprite::CreatePlaceholder("Unclaimed", 8, 8), claimed};
    Engine::UI::Image& checkpoint = *progress.CheckpointRewards.front()->Graphic;
    // The claim is entered in the data by hand, with no message to the bar. The bar can pick it up
    // only when something makes it redraw.
    maps.Data[5].ProgressRewardsClaimed.push_back(0);

    progress.ClaimClicked();
    EXPECT_EQ(checkpoint.GetSprite(), nullptr) << "a refused claim leaves the bar as it was";
    maps.GrantClaims = true;
    progress.ClaimClicked();
    EXPECT_EQ(checkpoint.GetSprite(), claimed);
    // Both clicks reached the service with reward index 0; the refusal came from there and not
    // from the widget.
    EXPECT_EQ(std::count(maps.Log.begin(), maps.Log.end(), "claim 0"), 2);
}

// With the map cleared, all three rewards are reached, and the marker offers the highest one not
// yet claimed.
TEST_F(MapScreenTest, TheClaimMarkerShowsTheChestOfTheRewardItOffers)
{
    auto wooden = Engine::Render::Sprite::CreatePlaceholder("Wooden", 8, 8);
    auto golden = Engine::Render::Sprite::CreatePlaceholder("Golden", 8, 8);
    chests.Add(1, wooden);
    chests.Add(2, golden);
    AddMap(5, MapType::Dungeon);
    // The third reward's chest is not in the catalogue.
    Instance(5)->Settings->ProgressRewards.Rewards = {{0.2f, 1}, {0.5f, 2}, {0.9f, 3}};
    maps.Data[5].ProgresInteractablesCount = 10;
    MapScreen* screen = ShowMap(definitions.back().get());
    ASSERT_NE(screen, nullptr);
    Scripts::UI::MapScreen::MapProgress& progress = *screen->MapProgress;
    struct Case
    {
        std::vector<int32_t> Claimed;
        int32_t Offered;
        std::shared_ptr<Engine::Render::Sprite> Icon;
    };
    // Claimed lists reward indices, not chest ids. With none claimed, index 2 is offered and its
    // chest 3 has no sprite; once 2 is claimed, index 1 brings chest 2, the golden one; then index
    // 0 brings the wooden one.
    for (const Case& c : {Case{{}, 2, nullptr}, Case{{2}, 1, golden}, Case{{2, 1}, 0, wooden}})
    {
        SCOPED_TRACE(c.Offered);
        maps.Data[5].ProgressRewardsClaimed = c.Claimed;
        // Changing the list does not refresh the marker by itself; this message does.
        Messages::Publish(Channels::EXHAUST_INTERACTABLE, 0);
        EXPECT_TRUE(progress.ShowOnReach->ActiveSelf());
        EXPECT_EQ(progress.ShowingReward(), c.Offered);
        EXPECT_EQ(progress.UnclaimedImage->GetSprite(), c.Icon);
    }
}

TEST_F(MapScreenTest, EachMapPlaysItsOwnMusicAndAMapWithoutGoesBackToTheScreens)
{
    AddMap(5, MapType::Dungeon);
    Instance(5)->Settings->MapMusic = "marsh_loop";
    Scripts::Runtime::Map::MapDefinition* plain = AddMap(6, MapType::Dungeon);
    MapScreen* screen = ShowMap(definitions.front().get());
    ASSERT_NE(screen, nullptr);
    auto* music = screen->Owner()->AddComponent<MusicRecorder>();
    // Replaces the music widget on the first show's instance. That works for the later shows
    // because the stack brings the same screen object back.
    screen->m_SoundFader = music;
    PressBack(*screen);
    ASSERT_NE(ShowMap(plain), nullptr);
    PressBack(*screen);
    ASSERT_NE(ShowMap(definitions.front().get()), nullptr);
    // Two records for three shows: the first show ran before the recorder was attached.
    EXPECT_EQ(music->Connections, (std::vector<std::string>{"", "marsh_loop"}));
}

TEST_F(MapScreenTest, TheQuestButtonOpensTheQuestsOnTheScreensStack)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    // Looked up by its path below the screen's object, so renaming or moving the button in the
    // template breaks this test.
    Engine::SceneObject* button = screen->Owner()->Find("Controls/QuestButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    ASSERT_EQ(quests.Shown.size(), 1u);
    // The quests must open on the very stack that holds the map. The cast makes both sides
    // pointers to the same interface before they are compared.
    EXPECT_EQ(quests.Shown[0], static_cast<Korvel::Framework::Screens::IScreenHolder*>(stack.holder));
}

TEST_F(MapScreenTest, TheMovementBarShowsOnlyWhereWalkingCostsPoints)
{
    using Widget = Scripts::UI::MapScreen::MovementProgressBarWidget;
    // Id 77 is the currency the bar counts as movement points.
    wallet.Balances[77] = 40;
    movement.Price = 30;
    movement.CheapestPrice = 30;
    movement.Multiplier = 1.5f;
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    // Taken from the first show and used to the end of the test, also for map 6, so it relies on
    // the screen object being reused.
    Widget& bar = *screen->m_MovementProgressBarWidget;
    EXPECT_FALSE(bar.Owner()->ActiveSelf()) << "walking is free here";
    PressBack(*screen);

    // Set before the next show, since the show decides whether the bar appears.
    maps.Restricted = true;
    ASSERT_NE(ShowMap(AddMap(6, MapType::Event)), nullptr);
    ASSERT_TRUE(bar.Owner()->ActiveSelf());
    EXPECT_EQ(bar.m_StatCount->GetText(), "40");
    EXPECT_FLOAT_EQ(bar.m_ProgressBar->FillAmount(), 40.0f / static_cast<float>(bar.MaxCount()));
    EXPECT_EQ(bar.m_AddMovementPointsButtonText->GetText(), "30");
    EXPECT_EQ(bar.m_BulkAddMovementPointsButtonText->GetText(), "45") << "30 times 1.5";
    // Each button must reach its own kind of refill; the two counters below would reveal both
    // wired to the same call.
    bar.m_AddMovementPointsButton->onClick.Invoke();
    bar.m_BulkAddMovementPointsButton->onClick.Invoke();
    EXPECT_EQ(movement.Refills, 1);
    EXPECT_EQ(movement.BulkRefills, 1);

    // The countdown shows hours and minutes and is rewritten only when they change.
    movement.SecondsLeft = 3 * 3600 + 25 * 60 + 10;
    runtime.RunFrames(2);
    const std::string shown = bar.m_Timer->GetText();
    EXPECT_TRUE(bar.m_Timer->Owner()->ActiveSelf());
    EXPECT_NE(shown.find("3h"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("10s"), std::string::npos) << shown;
    // A planted text that the countdown would overwrite if it wrote on every frame.
    bar.m_Timer->SetText("kept");
    // 3h 25m 05s: hours and minutes are the same, so the planted text survives.
    movement.SecondsLeft -= 5;
    runtime.RunFrames(2);
    EXPECT_EQ(bar.m_Timer->GetText(), "kept");
    // 3h 24m 05s: the minute has changed, so the text is written again.
    movement.SecondsLeft -= 60;
    runtime.RunFrames(2);
    EXPECT_NE(bar.m_Timer->GetText(), "kept");

    // Without a refill on offer neither buy button shows.
    movement.Price = -1;
    // The price is read when the map is shown, so the screen is closed and the same map shown
    // again to apply the change.
    PressBack(*screen);
    ASSERT_NE(ShowMap(definitions.back().get()), nullptr);
    EXPECT_FALSE(bar.m_AddMovementPointsButton->Owner()->ActiveSelf());
    EXPECT_FALSE(bar.m_BulkAddMovementPointsButton->Owner()->ActiveSelf());
}

// One bar is taken through the edges of the preview: a cost above the balance, an empty balance, a
// balance beyond the maximum, a zero cost and a foreign currency.
TEST_F(MapScreenTest, TheMovementBarMarksThePointsAPlannedMoveWouldCost)
{
    using Widget = Scripts::UI::MapScreen::MovementProgressBarWidget;
    maps.Restricted = true;
    wallet.Balances[77] = 3;
    MapScreen* screen = ShowMap(AddMap(6, MapType::Event));
    ASSERT_NE(screen, nullptr);
    Widget& bar = *screen->m_MovementProgressBarWidget;
    ASSERT_TRUE(bar.Owner()->ActiveSelf());
    Engine::UI::Image* loss = bar.m_ProgressBarEstimateLoss.Get();
    ASSERT_NE(loss, nullptr);
    Korvel::Framework::Currencies::GameCurrency* points = movement.Currency.get();

    // A cost of 5 with 3 held would start at -2; the start is held at 0, which gives the stretch
    // from 0 to 3.
    Messages::Publish(Channels::CURRENCY_ESTIMATE_LOSS, points, 5);
    EXPECT_EQ(bar.EstimatedLossStartEnd(), (Engine::Vector2{0, 3})) << "no more than the points held";
    EXPECT_TRUE(loss->Owner()->ActiveSelf());
    // The fill is not measured against the cost asked for, which would give 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(loss->FillAmount(), 1.0f);

    // The three points are spent: the mark shrinks to nothing and the preview goes.
    wallet.Balances[77] = 0;
    Korvel::Framework::Currencies::CurrencyChange spent;
    spent.Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(movement.Currency);
    spent.Value = -3;
    Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE, &spent);
    EXPECT_FALSE(loss->Owner()->ActiveSelf());
    EXPECT_EQ(bar.EstimatedLossStartEnd(), (Engine::Vector2{0, 0}));

    // With no point held a preview has nothing to cover and divides nothing.
    Messages::Publish(Channels::CURRENCY_ESTIMATE_LOSS, points, 2);
    EXPECT_FALSE(loss->Owner()->ActiveSelf());
    EXPECT_EQ(bar.EstimatedLossStartEnd(), (Engine::Vector2{0, 0}));
    runtime.RunFrames(1);
    // A second change right after the rejected preview: nothing of that preview may be left to
    // bring the mark back.
    Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE, &spent);
    EXPECT_FALSE(loss->Owner()->ActiveSelf());

    // A preview that would start at the maximum is not shown; neither is a loss below one point.
    wallet.Balances[77] = bar.MaxCount() + 4;
    Messages::Publish(Channels::CURRENCY_ESTIMATE_LOSS, points, 2);
    EXPECT_FALSE(loss->Owner()->ActiveSelf());
    Messages::Publish(Channels::CURRENCY_ESTIMATE_LOSS, points, 0);
    EXPECT_FALSE(loss->Owner()->ActiveSelf());

    // Another currency's estimate is not the bar's.
    auto other = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
    other->SetId(78);
    // With 3 held, a cost of 2 in the bar's own currency would mark 1 to 3. The stretch staying at
    // 0 to 0 shows that the currency is compared first.
    wallet.Balances[77] = 3;
    Messages::Publish(Channels::CURRENCY_ESTIMATE_LOSS, other.get(), 2);
    EXPECT_EQ(bar.EstimatedLossStartEnd(), (Engine::Vector2{0, 0}));

    int asked = 0;
    bar.m_noCurrencyAction.AddListener(Engine::Delegate<void()>([&asked] { ++asked; }));
    // The message carries no amount; the bar only passes it on to the listeners of its action.
    Messages::Publish(Channels::NO_MOVEMENT_POINTS);
    EXPECT_EQ(asked, 1);
}

TEST_F(MapScreenTest, AMovementBarWithALossPreviewIsDrawn)
{
    Engine::Log::ScopedCapture quiet;
    // Drawing is set up before the screen is shown, so the frames that follow can end in a
    // picture.
    stack.Draw(runtime);
    maps.Restricted = true;
    wallet.Balances[77] = 60;
    movement.Price = 30;
    movement.CheapestPrice = 30;
    movement.Multiplier = 1.5f;
    movement.SecondsLeft = 25 * 60;
    MapScreen* screen = ShowMap(AddMap(6, MapType::Event));
    ASSERT_NE(screen, nullptr);
    auto& bar = *screen->m_MovementProgressBarWidget;
    // 60 held minus 25 leaves 35, so the mark has to span 35 to 60.
    Messages::Publish(Channels::CURRENCY_ESTIMATE_LOSS, movement.Currency.get(), 25);
    runtime.RunFrames(5);

    // Anchors belong to LayoutRect, so the plain transform is cast; a null here would mean the
    // mark is not laid out as interface.
    auto* loss = dynamic_cast<Engine::UI::LayoutRect*>(bar.m_ProgressBarEstimateLoss->Owner()->GetTransform());
    ASSERT_NE(loss, nullptr);
    const float maximum = static_cast<float>(bar.MaxCount());
    EXPECT_FLOAT_EQ(loss->AnchorMin().x, 35 / maximum) << "from the points that would be left";
    EXPECT_FLOAT_EQ(loss->AnchorMax().x, 60 / maximum) << "to the points held";
    // The picture is checked only for not being empty; the marked stretch itself is verified by
    // the anchors above.
    EXPECT_FALSE(stack.Shoot(runtime, "movement-bar.png").empty());
}

TEST_F(MapScreenTest, TheInfoDialogHidesAfterEightSeconds)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    Scripts::Runtime::Events::MapInfoDialogArgs args;
    args.Caption = "Old well";
    args.Description = "Dry for years.";
    Messages::Publish(Channels::SHOW_INFO_DIALOG, &args);
    Engine::SceneObject* dialog = screen->InfoDialog->Owner();
    EXPECT_TRUE(dialog->ActiveSelf());
    EXPECT_EQ(screen->InfoDialog->CaptionText->GetText(), "Old well");
    // 470 frames at 60 a second, ten short of eight seconds; the 20 after them end ten past it.
    runtime.RunFrames(60 * 8 - 10);
    EXPECT_TRUE(dialog->ActiveSelf());
    runtime.RunFrames(20);
    EXPECT_FALSE(dialog->ActiveSelf());
}

TEST_F(MapScreenTest, MovingToTheOriginRecentersThenMovesTheHeroASecondLater)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    // Calls the handler itself, not a button. Recentering is logged at once in Log, while the
    // hero's move reaches maps.Log after the delay.
    screen->OnMoveToOriginClick();
    EXPECT_EQ(Log.back(), "recenter");
    // 50 frames stay below the second and 70 exceed it, so the move must fall between the two
    // checks.
    runtime.RunFrames(50);
    EXPECT_EQ(std::count(maps.Log.begin(), maps.Log.end(), "origin"), 0);
    runtime.RunFrames(20);
    EXPECT_EQ(std::count(maps.Log.begin(), maps.Log.end(), "origin"), 1);
}

TEST_F(MapScreenTest, GivesEachOverlayParentAndItsOwnObjectForAnyOtherValue)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    const Scripts::Runtime::Screens::MapOverlays& overlays = *screen->Overlays;
    // Value 7 stands for a type with no parent of its own, for which GetOverlay gives the object
    // that carries the overlays.
    const std::pair<OverlayType, Engine::SceneObject*> cases[] = {
        {OverlayType::FullScreen, overlays.FullScreenOverlayParent.Get()},
        {OverlayType::Bottom, overlays.BottomScreenOverlayParent.Get()},
        {OverlayType::Top, overlays.TopScreenOverlayParent.Get()},
        {OverlayType::Left, overlays.LeftScreenOverlayParent.Get()},
        {OverlayType::Right, overlays.RightScreenOverlayParent.Get()},
        {static_cast<OverlayType>(7), overlays.Owner()},
    };
    for (const auto& [type, parent] : cases)
    {
        // Without this a missing parent would pass unnoticed, since a null result would equal a
        // null expectation.
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(overlays.GetOverlay(type), parent);
    }
}

TEST_F(MapScreenTest, AWaitForTheVisibleMapEndsWhenItComesBackOnScreenAndIsCanceledWhenTheScreenGoes)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->WaitForMapVisible().IsCompletedSuccessfully()) << "on screen already";

    ShowOnTop<ShopProbe>();
    ASSERT_FALSE(screen->MapVisible());
    // Taken while the shop covers the map, so it has to stay open through the frames and end when
    // the shop closes.
    Engine::Task<> back = screen->WaitForMapVisible();
    runtime.RunFrames(3);
    EXPECT_FALSE(back.IsCompleted());
    CloseTop<ShopProbe>();
    EXPECT_TRUE(back.IsCompletedSuccessfully());

    ShowOnTop<ShopProbe>();
    Engine::Task<> orphan = screen->WaitForMapVisible();
    // From here on screen must not be used again; the test reads only the task, which it holds
    // itself.
    Engine::Destroy(screen->Owner());
    runtime.RunFrames(2);
    // Destroying the screen cancels the wait, so code awaiting it ends instead of hanging on a map
    // that cannot return.
    EXPECT_TRUE(orphan.IsCanceled());
}
