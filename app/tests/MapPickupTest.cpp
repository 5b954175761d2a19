/*
 * Uses up the tutorial map's gold pile and a chest by taps, and checks the wallet, the messages,
 * the pictures and the saved record against one another. Show collects the map and the services
 * the tests need, and TapAndWait clicks where an object appears on the screen and runs frames
 * until the caller's condition holds. The first test plays two games on one profile and subscribes
 * anew in both, gathering the messages in lists that outlive the games. The second follows one
 * currency icon and samples the scene at its start, on its way and at its landing.
 */
#include "AppTestSupport.h"
#include "ChestRewardTaps.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/CardWidgets/CurrencyPanel.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/Interactables/IMapInteractables.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Screens/FlyObjectEffect.h"

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Korvel::Framework::Currencies::GameCurrency;

    constexpr int32_t PileId = 100050;
    constexpr int32_t ChestId = 100051;
    // Left untouched throughout, to show that using the first chest does not use up this one.
    constexpr int32_t OtherChestId = 100052;
    // What the pile holds (the scene's pick-up).
    constexpr int32_t PileGold = 25;

    // Finds an object by its name in the scene. The restart checks need this for the chest, which
    // is then without its MapInteractableObject, and for the pile, which should not be there at
    // all. The first match wins.
    Engine::SceneObject* ObjectNamed(Map::IWorldMap& map, const std::string& name)
    {
        // IWorldMap is an interface; the search relies on the map behind it also being a
        // component, whose owner is the root of the scene's objects.
        auto* root = dynamic_cast<Engine::Component*>(&map);
        // Passing true takes in inactive objects too, so a null result means the object is absent
        // and not merely hidden.
        for (auto* transform : root->Owner()->GetComponentsInChildren<Engine::Transform>(true))
            if (transform->Owner()->Name() == name)
                return transform->Owner();
        return nullptr;
    }

    std::shared_ptr<Engine::Render::Sprite> OpenedChestPicture()
    {
        auto kind = std::dynamic_pointer_cast<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>(
            Engine::Catalog::Current().LoadPinned("assets/chests/types/Free"));
        // Null if the asset is missing, of another type or without an opened picture. Callers
        // compare sprites by pointer, so an equal result means the very same picture and not just
        // a similar one.
        return kind != nullptr && kind->OpenedGraphic.Get() != nullptr ? kind->OpenedGraphic->Sprite() : nullptr;
    }

    // Pointers into the running game, not owned here and not to be used after it is destroyed.
    // They stay null if the map was not reached.
    struct ShownMap
    {
        Map::IWorldMap* World = nullptr;
        Scripts::Runtime::Currencies::ICurrencyInventory* Wallet = nullptr;
        const GameCurrency* Gold = nullptr;
        Map::Data::IMapDataManager* Records = nullptr;
    };

    ShownMap Show(InProcessGame& game)
    {
        Map::IMapService* maps = nullptr;
        Map::CameraControl* rig = nullptr;
        ShownMap shown;
        // Leaves all four fields null, so a single assert in the caller covers both a map that was
        // not reached and a service that was not found.
        if (!game.ReachTheShownMap(maps, rig))
            return shown;
        game.runtime.RunFrames(10);
        auto& locator = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator();
        shown.World = maps->LoadedMap();
        shown.Wallet = locator.Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        shown.Records = locator.Get<Map::Data::IMapDataManager>();
        shown.Gold =
            dynamic_cast<const GameCurrency*>(Engine::Catalog::Current().LoadPinned("assets/currencies/Gold").get());
        return shown;
    }

    // A tap on the map object as the player sees it, then frames until `done` (at most 20 s).
    bool TapAndWait(InProcessGame& game, Map::IWorldMap& map, Engine::SceneObject& object,
                    const std::function<bool()>& done)
    {
        // Projected at the moment of the tap, because the camera may have moved since the last
        // one, for instance with the hero.
        const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(object.GetTransform()->Position());
        InjectedPointer pointer{game.runtime, {}};
        pointer.Click({at.x, at.y});
        // False means that the time ran out before the condition held, so a caller can assert on
        // the result directly.
        return game.runtime.RunUntil(done, std::chrono::seconds(20));
    }

    bool Active(const Map::Data::MapData& record, int32_t id)
    {
        return std::find(record.ActiveInteractables.begin(), record.ActiveInteractables.end(), id) !=
               record.ActiveInteractables.end();
    }
} // namespace

// A first run taps the gold pile of the tutorial map and then its first chest, as a player
// would: the hero walks to each and uses it. The pile pays into the wallet and goes; the chest
// opens (its opened picture, its rewards announced and shown) and can be used no more. After a
// restart both are still used up, the other chest still waits. The picture is map-pickup.png.
TEST(Game, OnAFreshProfileThePileAndTheChestOfTheTutorialMapAreUsedByTapsAndStayUsedAfterARestart)
{
    using Scripts::Events::RewardsAcquiredArgs;
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
    namespace Channels = Scripts::Runtime::Events;
    InProcessOutside outside;
    SeedTutorialsDone();
    // Keeps copies of the fields to be checked, because the message hands over a pointer whose
    // target need not outlive the callback.
    struct Announced
    {
        Scripts::Events::RewardSource Source;
        int32_t SourceId;
        std::string SourceName;
    };
    std::vector<Announced> announced;
    // The used-up objects the map tells of, "id kind".
    std::vector<std::string> usedUp;
    // Kept as a function because both games need the subscriptions. The lists are captured by
    // reference, so they have to outlive the games that send the messages.
    const auto listen = [&announced, &usedUp]
    {
        Korvel::Framework::Core::Messages::Subscribe(
            Channels::ChannelId::Map::MAP_OBJECT_EXHAUSTED,
            [&usedUp](int32_t, int32_t object, Map::Interactables::MapInetractableType type,
                      std::optional<Map::Interactables::InteractableBuildingType>)
            { usedUp.push_back(std::to_string(object) + " " + std::to_string(static_cast<int>(type))); });
        Korvel::Framework::Core::Messages::Subscribe(
            Channels::ChannelId::REWARDS_ACQUIRED,
            [&announced](RewardsAcquiredArgs* args)
            {
                if (args != nullptr)
                    announced.push_back({args->Source, args->SourceId, args->SourceName});
            });
    };
    // Declared outside the block so that the amount is still known when the second game is
    // checked.
    int32_t goldAfterBoth = 0;
    {
        InProcessGame game;
        // Comes before Show, so that messages sent while the map loads are collected as well.
        listen();
        const ShownMap shown = Show(game);
        ASSERT_TRUE(shown.World != nullptr && shown.Wallet != nullptr && shown.Gold != nullptr &&
                    shown.Records != nullptr);
        Map::IWorldMap& map = *shown.World;
        Engine::SceneObject* pile = MapObject(map, PileId);
        Engine::SceneObject* chest = MapObject(map, ChestId);
        ASSERT_TRUE(pile != nullptr && chest != nullptr && MapObject(map, OtherChestId) != nullptr);
        auto* chestPicture = chest->GetComponent<Engine::Render::SpriteRenderer>();
        ASSERT_NE(chestPicture, nullptr);
        const auto opened = OpenedChestPicture();
        ASSERT_NE(opened, nullptr);
        EXPECT_NE(chestPicture->GetSprite(), nullptr) << "the closed chest shows its kind's picture";
        // Without this difference the later comparison with the opened picture would pass for a
        // chest that was never opened.
        EXPECT_NE(chestPicture->GetSprite(), opened);

        // Drops whatever was announced on the way to the map. The list of used-up objects is kept,
        // so a message sent during loading would show up in its exact comparison below.
        announced.clear();
        const int32_t goldBefore = (*shown.Wallet)[*shown.Gold];
        // Using the pile destroys it, so its end is watched through this reference. The raw
        // pointer serves for the tap and is not touched afterwards.
        const Engine::ObjectRef<Engine::SceneObject> pileRef(pile);
        ASSERT_TRUE(TapAndWait(game, map, *pile, [&] { return pileRef.Get() == nullptr; })) << "the pile goes";
        EXPECT_EQ((*shown.Wallet)[*shown.Gold], goldBefore + PileGold);
        EXPECT_TRUE(announced.empty()) << "a pile announces no rewards";

        Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
        // Three things are awaited together, as they need not happen in the same frame: the
        // announcement, the loss of the component that takes taps, and the popup. The chest's
        // object itself stays, unlike the pile's, so it can still be asked.
        ASSERT_TRUE(TapAndWait(game, map, *chest,
                               [&]
                               {
                                   return !announced.empty() &&
                                          chest->GetComponent<Scripts::Runtime::Interaction::MapInteractableObject>() ==
                                              nullptr &&
                                          SettledTop<ChestRewardPopup>(holder) != nullptr;
                               }))
            << "the chest opens and its rewards are shown";
        // Asserted before the entry is read, and exact, so rewards announced twice fail here.
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].Source, Scripts::Events::RewardSource::Chest);
        EXPECT_EQ(announced[0].SourceId, 101) << "the id of the chest it holds";
        EXPECT_EQ(announced[0].SourceName, "Map_Chest");
        EXPECT_EQ(chestPicture->GetSprite(), opened);
        // Told by their kinds in the map's records: a resource, then a chest.
        EXPECT_EQ(usedUp, (std::vector<std::string>{"100050 2", "100051 4"}));

        // The player goes on from the popup to the map: the opened chest beside the hero.
        auto* popup = SettledTop<ChestRewardPopup>(holder);
        ASSERT_NE(popup, nullptr);
        Engine::Input::InputInjector input;
        // Gives back the object to press after the reveal. Null is caught by the assert before its
        // centre is needed for the click.
        Engine::SceneObject* next = TapThroughTheReveal(game.runtime, input, *popup);
        ASSERT_NE(next, nullptr);
        InjectedPointer{game.runtime, {}}.Click(CentreOf(next));
        // Asks the stack and not just its top, so a popup merely covered by another screen does
        // not count as closed.
        EXPECT_TRUE(game.runtime.RunUntil([&] { return holder->GetOnStack<ChestRewardPopup>(true) == nullptr; },
                                          std::chrono::seconds(10)))
            << "the popup closes";
        game.runtime.RunFrames(30);

        const std::string shot = Engine::Testing::ScreenshotPath("map-pickup.png");
        game.pipeline->SetScreenshotPath(shot);
        game.runtime.RunFrames(1);
        EXPECT_TRUE(game.pipeline->WriteScreenshot());
        game.pipeline->SetScreenshotPath("");

        const Map::Data::MapData* record = shown.Records->LoadMap(1);
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(Active(*record, PileId));
        EXPECT_FALSE(Active(*record, ChestId));
        EXPECT_TRUE(Active(*record, OtherChestId));
        // Includes whatever the chest paid on top of the pile's 25. The second game has to start
        // with exactly this amount, which shows that neither is paid out again on loading.
        goldAfterBoth = (*shown.Wallet)[*shown.Gold];
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    // The next start, on the same data.
    outside.StartAgain();
    // Emptied before the next game is built, so that what is found at the end was sent by the
    // second game.
    announced.clear();
    usedUp.clear();
    InProcessGame game;
    // Subscribed before the map is shown: an object that announced itself again while being
    // restored would be caught, and both lists are expected to be empty at the end.
    listen();
    const ShownMap shown = Show(game);
    ASSERT_TRUE(shown.World != nullptr && shown.Wallet != nullptr && shown.Gold != nullptr);
    Map::IWorldMap& map = *shown.World;
    EXPECT_EQ(ObjectNamed(map, "GoldPile"), nullptr) << "the pile is gone for good";
    EXPECT_EQ((*shown.Wallet)[*shown.Gold], goldAfterBoth);
    // Unlike the pile, a used chest remains in the scene with its opened picture, so it is checked
    // for its state and not for its absence.
    Engine::SceneObject* chest = ObjectNamed(map, "ChestOne");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->GetComponent<Engine::Render::SpriteRenderer>()->GetSprite(), OpenedChestPicture());
    EXPECT_EQ(chest->GetComponent<Scripts::Runtime::Interaction::MapInteractableObject>(), nullptr)
        << "an opened chest takes no taps";
    EXPECT_NE(MapObject(map, OtherChestId), nullptr);
    // A tap on the opened chest walks the hero there and opens nothing.
    const Engine::Vector3 before = map.PlayerPosition();
    // The result is not used: the wait ends as soon as the hero has moved, or after the time limit
    // if he hardly moves.
    TapAndWait(game, map, *chest,
               [&]
               {
                   const Engine::Vector3 at = map.PlayerPosition();
                   // The two distances are added up, so a step of 0.6 to the side and 0.5 upwards
                   // counts as 1.1 and ends the wait.
                   return std::abs(at.x - before.x) + std::abs(at.y - before.y) > 1.0f;
               });
    // Lets the walk go on to the chest, where a reward would be given, before the test concludes
    // that none came.
    game.runtime.RunFrames(120);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(usedUp.empty()) << "restored silently";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// The gold of the pile flies to the map's gold counter from where the player sees the pile, and
// the counter takes it when the icon lands. The picture of the icon on its way is
// map-pickup-flight.png.
TEST(Game, ThePilesGoldFliesFromThePileOnTheScreenToTheMapsGoldCounter)
{
    using Scripts::Runtime::Screens::FlyObjectEffect;
    InProcessOutside outside;
    SeedTutorialsDone();
    InProcessGame game;
    const ShownMap shown = Show(game);
    ASSERT_TRUE(shown.World != nullptr && shown.Wallet != nullptr && shown.Gold != nullptr);
    Map::IWorldMap& map = *shown.World;
    Engine::SceneObject* pile = MapObject(map, PileId);
    ASSERT_NE(pile, nullptr);
    // Copied now, because the pile is destroyed once it is used while the callback below still
    // needs its place.
    const Engine::Vector3 pileAt = pile->GetTransform()->Position();
    // Where the flight starts, and where the pile is on the screen then.
    std::vector<std::pair<Engine::Vector3, Engine::Vector3>> flights;
    // The projection is done inside the callback, at the moment the flight is announced. The
    // camera may move while the hero walks to the pile, so a screen position taken before the tap
    // could be out of date. The locals captured by reference have to stay alive while frames run.
    Korvel::Framework::Core::Messages::Subscribe(
        Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
        [&](Korvel::Framework::Currencies::CurrencyChange*, Engine::Vector3 from)
        { flights.emplace_back(from, map.MapCamera()->WorldToScreenPoint(pileAt)); });

    auto* world = Engine::World::Current();
    Scripts::Runtime::Screens::CurrencyDisplay* counter = nullptr;
    // A panel may have no display for gold, or one that is hidden; both are passed over. If
    // several are showing, the last one found is used.
    for (auto* panel : world->FindObjectsOfType<Scripts::Runtime::Screens::CurrencyPanel>())
        if (auto* display = panel->Display(*shown.Gold); display != nullptr && display->Owner()->ActiveInHierarchy())
            counter = display;
    ASSERT_NE(counter, nullptr) << "the map shows a gold counter";
    Engine::UI::Text* count = counter->StatCount->CountLabel.Get();
    const int32_t goldBefore = (*shown.Wallet)[*shown.Gold];
    // Label and wallet have to agree before the tap, or the label's later change would prove
    // nothing.
    ASSERT_EQ(count->GetText(), std::to_string(goldBefore));

    // Set inside the wait's condition, so it holds the icon from the first check that finds one,
    // close to the start of its flight.
    FlyObjectEffect* icon = nullptr;
    ASSERT_TRUE(
        TapAndWait(game, map, *pile, [&] { return (icon = world->FindObjectOfType<FlyObjectEffect>()) != nullptr; }))
        << "an icon flies";
    // One message for one pile, asserted before the entry is read.
    ASSERT_EQ(flights.size(), 1u);
    const auto [from, pileOnScreen] = flights[0];
    EXPECT_NEAR(from.x, pileOnScreen.x, 0.5f);
    EXPECT_NEAR(from.y, pileOnScreen.y, 0.5f);
    const Engine::Vector3 started = icon->Owner()->GetTransform()->Position();
    // A wider tolerance than the half pixel above: the icon is first seen when it may already have
    // moved a little on its way.
    EXPECT_NEAR(started.x, pileOnScreen.x, 40.0f) << "the icon sets off at the pile";
    EXPECT_NEAR(started.y, pileOnScreen.y, 40.0f);

    // Has to end within the flight: the icon must still exist after these frames and the label
    // must still show the old amount. If the flight's duration changes, this number has to follow.
    game.runtime.RunFrames(27);
    // Looked up again instead of reading the stored pointer, which would be left dangling if the
    // icon had already landed.
    ASSERT_NE(world->FindObjectOfType<FlyObjectEffect>(), nullptr) << "still on its way";
    Picture(game, "map-pickup-flight.png");
    EXPECT_EQ(count->GetText(), std::to_string(goldBefore)) << "the counter waits for the icon";

    const Engine::Vector3 target = counter->_StatIcon->Owner()->GetTransform()->Position();
    // The icon may already be gone in the frame in which the label changes, so its latest position
    // is recorded while it can still be found. It starts at the first position seen, in case no
    // later one is.
    Engine::Vector3 last = started;
    ASSERT_TRUE(game.runtime.RunUntil(
        [&]
        {
            if (auto* flying = world->FindObjectOfType<FlyObjectEffect>())
                last = flying->Owner()->GetTransform()->Position();
            // Waits for the final amount: from 10 gold the label has to read "35", and a value in
            // between does not end the wait.
            return count->GetText() == std::to_string(goldBefore + PileGold);
        },
        std::chrono::seconds(10)))
        << "the counter takes the gold once the icon lands";
    // Compares the last position seen, which can lie a frame before the landing, hence the
    // tolerance of 40.
    EXPECT_NEAR(last.x, target.x, 40.0f) << "the icon lands on the gold counter's icon";
    EXPECT_NEAR(last.y, target.y, 40.0f);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
