/*
 * Plays the tutorial map through injected input and running frames, then compares what the scene
 * shows with the map's record. The battle test passes one screen holder from wait to wait, from
 * the pre-fight popup to the combat screen, the result popup and back to the map. Its first game
 * lives in an inner block, so it is destroyed before the profile is started again and the second
 * game reads what the first left behind. The other test sends no input and checks the freshly
 * shown map's ids, ruin, guard count and record.
 */
#include "AppTestSupport.h"

#include "engine/ui/Text.h"
#include "game/CardWidgets/ArmyPanel.h"
#include "game/Combat/GameResult.h"
#include "game/Interaction/Behaviours/GuardableBaseInteractionBehaviour.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/Interactables/IMapInteractables.h"

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;

    // One number serves both lookups: the object on the map through MapObject and the entry in the
    // record's ActiveInteractables.
    constexpr int32_t ArmyId = 1;

    // The texts shown under the object, joined by "|": active ones with room to be drawn.
    std::string ShownTexts(const Engine::SceneObject* object)
    {
        // A "|" follows each text that passes, so "30" and "Gold" give "30|Gold|", and an object
        // without shown texts gives an empty string. The separator also keeps a search from
        // matching across neighbours: "3" and "0" give "3|0|", which does not contain "30".
        std::string shown;
        for (const auto* text : object->GetComponentsInChildren<Engine::UI::Text>(false))
        {
            // A text whose owner has no LayoutRect is skipped, and so is one squeezed flat: a rect
            // of 1 by 40 fails the width test although its text is set.
            const auto* rect = text->Owner()->GetComponent<Engine::UI::LayoutRect>();
            if (rect != nullptr && rect->GetRect().width > 1 && rect->GetRect().height > 1)
                shown += text->GetText() + "|";
        }
        return shown;
    }

    bool Active(const Map::Data::MapData& record, int32_t id)
    {
        // An object that was beaten or used up is taken out of this list, so a missing id means it
        // is no longer in play.
        return std::find(record.ActiveInteractables.begin(), record.ActiveInteractables.end(), id) !=
               record.ActiveInteractables.end();
    }
} // namespace

// A first run taps the enemy army of the tutorial map: the hero walks to it, the pre-fight
// popup shows the enemy's stack, the fight button starts the battle, auto-fight plays it to its
// end, and the result popup's close brings the map back without the beaten army, which stays gone
// after a restart. The pictures are map-prefight.png, map-battle-result.png and
// map-battle-won.png.
TEST(Game, OnAFreshProfileTheFirstArmyOfTheTutorialMapIsBeatenFromATapAndStaysGoneAfterARestart)
{
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Screens::Popups::PreFightPopup;
    using Scripts::UI::CombatScreen::CombatScreen;
    // Declared before both games, so it outlives the first one and carries its data over to the
    // second.
    InProcessOutside outside;
    SeedTutorialsDone();
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        auto& pipeline = *game.pipeline;
        // Starts the random sequence from the same point in each run, before the map is reached
        // and the battle is drawn up.
        Engine::Random::InitState(20261229);
        Map::IMapService* maps = nullptr;
        Map::CameraControl* rig = nullptr;
        // Fills both pointers on success. The assert has to come before maps is dereferenced, as
        // both start out null.
        ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
        runtime.RunFrames(10);
        Map::IWorldMap& map = *maps->LoadedMap();
        Engine::SceneObject* army = MapObject(map, ArmyId);
        ASSERT_NE(army, nullptr);
        // The raw pointer must not be used once the army is destroyed. This reference can still be
        // asked then, and its Get() turning null is how the test sees that the army is gone.
        const Engine::ObjectRef<Engine::SceneObject> armyRef(army);
        // The path has to be set before the frame that is to be captured, hence the one frame
        // between setting and writing. Clearing it afterwards ends the capture for the frames that
        // follow.
        const auto picture = [&](const std::string& name)
        {
            pipeline.SetScreenshotPath(Engine::Testing::ScreenshotPath(name));
            runtime.RunFrames(1);
            EXPECT_TRUE(pipeline.WriteScreenshot()) << name;
            pipeline.SetScreenshotPath("");
        };

        // The pointer works in screen coordinates, so the army's world position goes through the
        // map's own camera, right before the click; a camera that moved in between would put the
        // click beside the army.
        const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(army->GetTransform()->Position());
        InjectedPointer{runtime, {}}.Click({at.x, at.y});
        ZelvanScreenHolder* holder = nullptr;
        // The popup comes up after the hero's walk, so the wait has to cover the walk as well as
        // the opening.
        PreFightPopup* popup = WaitForTop<PreFightPopup>(runtime, holder, std::chrono::seconds(30));
        ASSERT_NE(popup, nullptr) << "the hero reaches the army and the pre-fight popup shows";
        runtime.RunFrames(30);
        ASSERT_NE(popup->OpponentArmy.Get(), nullptr);
        ASSERT_EQ(popup->OpponentArmy->Stacks().size(), 1u) << "the enemy's one stack of peasants";
        // Asserted rather than expected, because front() below needs a list that is not empty.
        ASSERT_EQ(popup->OpponentArmy->Instances().size(), 1u);
        const auto* enemy = popup->OpponentArmy->Instances().front().Get();
        ASSERT_NE(enemy, nullptr);
        EXPECT_TRUE(enemy->Owner()->ActiveInHierarchy()) << "the enemy stack shows with its portrait";
        ASSERT_NE(enemy->Slot->Unit, nullptr);
        // With a start position of 0, rfind can match at index 0 alone, which makes this a prefix
        // test: "PeasantA" gives 0, while "OldPeasant" gives npos and fails.
        EXPECT_EQ(enemy->Slot->Unit->Name().rfind("Peasant", 0), 0u) << enemy->Slot->Unit->Name();
        EXPECT_FALSE(enemy->CountText->GetText().empty()) << "with its creatures";
        ASSERT_NE(popup->BattleRewards.Get(), nullptr);
        const std::string atStake = ShownTexts(popup->BattleRewards->Owner());
        EXPECT_NE(atStake.find("30"), std::string::npos) << "the 30 gold at stake shows: " << atStake;
        picture("map-prefight.png");

        Engine::Input::InputInjector input;
        // Two buttons can start the battle. The plain one is clicked if it is showing, otherwise
        // the "fight anyway" one.
        auto* fight =
            popup->FightButton()->Owner()->ActiveInHierarchy() ? popup->FightButton() : popup->FightAnywayButton();
        Click(runtime, input, fight->Owner());
        CombatScreen* combat = nullptr;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                // The screen found is kept for use after the wait. CombatRunning is asked too,
                // since the screen can be on top before the battle has begun.
                combat = SettledTop<CombatScreen>(holder);
                return combat != nullptr && combat->CombatRunning();
            },
            std::chrono::seconds(60)));
        runtime.RunFrames(30);
        // A first-time player's auto-fight is hidden (it opens past the fourth arena): the test
        // switches it on as the toggle would.
        combat->GameSettings->AutoFightTogle->SetIsOn(true);
        EXPECT_TRUE(combat->GameSettings->AutoFightTogle->IsOn());

        // A whole battle is played within this wait, hence a limit far above the others.
        CombatFinishedPopup* result = WaitForTop<CombatFinishedPopup>(runtime, holder, std::chrono::seconds(300));
        ASSERT_NE(result, nullptr) << "auto-fight plays the battle to its end";
        runtime.RunFrames(30);
        ASSERT_TRUE(result->Statistics().PlayerOneResult != nullptr && result->Statistics().PlayerOneResult->Win)
            << "the tutorial's peasants are beaten";
        ASSERT_NE(result->Loses.Get(), nullptr);
        const auto& lost = result->Loses->Stacks();
        // Holds whatever the battle cost: with no losses the panel must be hidden and have 0
        // views, with two stacks hurt it must be showing with 2.
        EXPECT_EQ(result->Loses->Owner()->ActiveSelf(), !lost.empty());
        EXPECT_EQ(result->Loses->Instances().size(), lost.size()) << "a view per stack that lost creatures";
        picture("map-battle-result.png");
        Engine::SceneObject* close = CloseButtonOf(*result);
        ASSERT_NE(close, nullptr);
        Click(runtime, input, close);
        // Both conditions are awaited together, because the map can be on top a few frames before
        // the army is destroyed.
        ASSERT_TRUE(runtime.RunUntil([&]
                                     { return SettledTop<MapScreen>(holder) != nullptr && armyRef.Get() == nullptr; },
                                     std::chrono::seconds(30)))
            << "back on the map, the army gone";
        runtime.RunFrames(30);
        picture("map-battle-won.png");

        auto* records = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                            ->ServiceLocator()
                            .Get<Map::Data::IMapDataManager>();
        ASSERT_NE(records, nullptr);
        // The restart builds the map from this record, so the army has to be missing here as well
        // as from the scene.
        const Map::Data::MapData* record = records->LoadMap(1);
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(Active(*record, ArmyId));
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    // The next start, on the same data.
    outside.StartAgain();
    // Built once the first game is destroyed and the profile started again, so the army's absence
    // below comes from saved data and not from memory.
    InProcessGame game;
    Map::IMapService* maps = nullptr;
    Map::CameraControl* rig = nullptr;
    ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
    game.runtime.RunFrames(10);
    EXPECT_EQ(MapObject(*maps->LoadedMap(), ArmyId), nullptr) << "the beaten army stays gone";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// The tutorial map's sample objects on a fresh profile: every one set up (the castle's ruin too,
// though it waits inactive), all of them active in the map's record, and the chest south of the
// stream guarded by its army.
TEST(Game, OnAFreshProfileTheTutorialMapSetsUpItsArmiesTheGuardedChestAndTheCastleWithItsRuin)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    InProcessGame game;
    Map::IMapService* maps = nullptr;
    Map::CameraControl* rig = nullptr;
    ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
    game.runtime.RunFrames(10);
    Map::IWorldMap& map = *maps->LoadedMap();
    ASSERT_NE(map.Interactables(), nullptr);
    std::vector<int32_t> ids;
    for (const auto* object : map.Interactables()->Interactables())
        ids.push_back(object->Id());
    // The order in which the map lists its objects is not part of the check, so the ids are sorted
    // first.
    std::sort(ids.begin(), ids.end());
    // An exact comparison: a missing, additional or doubled id fails it. A second object with id
    // 6, for example, would give 18 entries against these 17.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 6, 8, 10, 150, 151, 1001, 1002, 100050, 100051, 100052, 100055, 100060,
                                         100061, 100062, 100070}));

    Engine::SceneObject* ruin = MapObject(map, 1002);
    ASSERT_NE(ruin, nullptr);
    EXPECT_FALSE(ruin->ActiveSelf()) << "the ruin waits for the castle to be beaten";
    Engine::SceneObject* chest = MapObject(map, 100055);
    ASSERT_NE(chest, nullptr);
    const auto* guarded =
        chest->GetComponent<Scripts::Runtime::Interaction::Behaviours::GuardableBaseInteractionBehaviour>();
    ASSERT_NE(guarded, nullptr);
    EXPECT_EQ(guarded->Guardsleft(), 1);

    auto* records =
        Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<Map::Data::IMapDataManager>();
    ASSERT_NE(records, nullptr);
    const Map::Data::MapData* record = records->LoadMap(1);
    ASSERT_NE(record, nullptr);
    // Active in the record is not the same as active in the scene: 1002 is listed here although
    // the ruin's object was just found switched off.
    for (int32_t id : {3, 6, 8, 150, 1001, 1002, 100055})
        EXPECT_TRUE(Active(*record, id)) << id;
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
