/*
 * Follows the tutorial castle along two paths, both prepared by editing the saved map record in
 * one game and playing on in the next. The repair test takes the castle out of the record, taps
 * the ruin, pays, taps it again to reach the hub, and looks at the ruin once more after another
 * restart. The dialogue test moves just the hero, so that a tap on the standing castle leads
 * through the captain's lines to the pre-fight popup and back to the map. Neither test builds a
 * game before the previous one is destroyed, because the saved data is what links them.
 */
#include "AppTestSupport.h"

#include "game/Currencies/ICurrencyInventory.h"
#include "game/Interaction/Behaviours/CurrencyBarrierBehaviour.h"
#include "game/Interaction/Behaviours/ShowMainScreenInteractionBehaviour.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/Interactables/IMapInteractables.h"
#include "game/Popups/CharacterDialogPopup.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/PreFightPopup/PreFightPopup.h"

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    namespace Behaviours = Scripts::Runtime::Interaction::Behaviours;
    using Korvel::Framework::Currencies::GameCurrency;

    // Castle and ruin are two objects of the scene. Once 1001 is missing from the active ones, the
    // next start shows 1002 instead.
    constexpr int32_t CastleId = 1001;
    constexpr int32_t RuinId = 1002;
    // The ruin's repair, as the scene prices it.
    constexpr int32_t RepairGold = 40;

    // Gives null when the map is not reached, so callers assert before using the result. The
    // pointer is not owned by the caller and must not be used after the game is destroyed.
    Map::IWorldMap* ShowTheMap(InProcessGame& game)
    {
        Map::IMapService* maps = nullptr;
        Map::CameraControl* rig = nullptr;
        if (!game.ReachTheShownMap(maps, rig))
            return nullptr;
        game.runtime.RunFrames(10);
        return maps->LoadedMap();
    }

    // Returns right after the click, without waiting for the hero's walk; the caller has to wait
    // for whatever the tap should lead to.
    void Tap(InProcessGame& game, Map::IWorldMap& map, Engine::SceneObject& object)
    {
        const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(object.GetTransform()->Position());
        InjectedPointer{game.runtime, {}}.Click({at.x, at.y});
    }

    // Both halves are needed: a ruin that lost its barrier but has no way to the hub yet does not
    // count as converted. Null gives false, so a lookup that found nothing can be passed straight
    // in.
    bool Converted(Engine::SceneObject* ruin)
    {
        return ruin != nullptr && ruin->GetComponent<Behaviours::CurrencyBarrierBehaviour>() == nullptr &&
               ruin->GetComponent<Behaviours::ShowMainScreenInteractionBehaviour>() != nullptr;
    }
} // namespace

// A player who beat the tutorial's enemy castle in an earlier visit finds its ruin in its place.
// A tap asks him for the repair; he pays, and from then on the ruin leads back to the hub, also
// after a restart. The picture of the price asked is map-castle-repair.png.
TEST(Game, TheBeatenTutorialCastleLeavesARuinThatThePlayerRepairsForGoldAndThatThenLeadsToTheHub)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::Popups::CurrencyConfirmPopup;
    InProcessOutside outside;
    SeedTutorialsDone();
    {
        // The earlier visit: the castle beaten, the hero left beside it.
        InProcessGame game;
        ASSERT_NE(ShowTheMap(game), nullptr);
        auto* records = Service<Map::Data::IMapDataManager>();
        ASSERT_NE(records, nullptr);
        Map::Data::MapData* record = records->LoadMap(1);
        ASSERT_NE(record, nullptr);
        // This is what makes the castle count as beaten. std::erase removes all entries equal to
        // the id and does nothing if there are none.
        std::erase(record->ActiveInteractables, CastleId);
        record->LastPlayerPosition = {-13.5f, 11.5f, 0};
        // The edits are saved while this game still runs, since the next one starts from the saved
        // data.
        records->SaveData(*record);
    }
    outside.StartAgain();
    {
        InProcessGame game;
        Map::IWorldMap* map = ShowTheMap(game);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(MapObject(*map, CastleId), nullptr) << "the beaten castle is gone";
        // The repair swaps components on this same object, so the pointer stays good for the check
        // of the conversion and for the second tap.
        Engine::SceneObject* ruin = MapObject(*map, RuinId);
        ASSERT_NE(ruin, nullptr);
        ASSERT_TRUE(ruin->ActiveInHierarchy()) << "its ruin stands in its place";

        auto* wallet = Service<Scripts::Runtime::Currencies::ICurrencyInventory>();
        // A failed load and an asset of another type both end as null here, which the assert below
        // catches. The raw pointer outlives the temporary handle and so relies on the pinned asset
        // staying loaded.
        const auto* gold =
            dynamic_cast<const GameCurrency*>(Engine::Catalog::Current().LoadPinned("assets/currencies/Gold").get());
        ASSERT_TRUE(wallet != nullptr && gold != nullptr);
        // More than the price of 40, so the payment cannot fail for lack of gold.
        wallet->Add(*gold, 100);
        // Read after the gift, so that the later difference is the price alone: from 100 the
        // wallet has to go to 60.
        const int32_t before = (*wallet)[*gold];

        Tap(game, *map, *ruin);
        Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
        CurrencyConfirmPopup* popup = WaitForTop<CurrencyConfirmPopup>(game.runtime, holder, std::chrono::seconds(30));
        ASSERT_NE(popup, nullptr) << "the hero reaches the ruin and the repair's price is asked";
        EXPECT_EQ(popup->Data().Caption, "Repair the castle");
        ASSERT_EQ(popup->Data().Cost.size(), 1u);
        EXPECT_EQ(popup->Data().Cost[0].Value, RepairGold);
        game.runtime.RunFrames(20);
        const std::string shot = Engine::Testing::ScreenshotPath("map-castle-repair.png");
        game.pipeline->SetScreenshotPath(shot);
        game.runtime.RunFrames(1);
        EXPECT_TRUE(game.pipeline->WriteScreenshot());
        game.pipeline->SetScreenshotPath("");

        ASSERT_NE(popup->ConfirmButton.Get(), nullptr);
        Engine::Input::InputInjector input;
        Click(game.runtime, input, popup->ConfirmButton->Owner());
        // The conversion is awaited rather than expected at once, since it may take some frames
        // after the click.
        ASSERT_TRUE(game.runtime.RunUntil([&] { return Converted(ruin); }, std::chrono::seconds(10)))
            << "paid, the ruin becomes a way to the hub";
        EXPECT_EQ((*wallet)[*gold], before - RepairGold);
        game.runtime.RunFrames(5);

        Tap(game, *map, *ruin);
        ASSERT_NE(WaitForTop<BattleScreen>(game.runtime, holder, std::chrono::seconds(20)), nullptr)
            << "the repaired castle leads back to the hub";
        EXPECT_TRUE(game.SettleOffers(*holder));
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }
    outside.StartAgain();
    InProcessGame game;
    // The earlier map and ruin went with their game, so both are looked up afresh in this one.
    Map::IWorldMap* map = ShowTheMap(game);
    ASSERT_NE(map, nullptr);
    game.runtime.RunFrames(2);
    EXPECT_TRUE(Converted(MapObject(*map, RuinId))) << "the repair holds at the next start";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// The enemy castle's captain speaks before the fight: a tap on the castle reads his dialogue
// line by line, then the pre-fight popup asks for the battle; backing out leaves the castle.
TEST(Game, TheTutorialCastlesCaptainSpeaksBeforeThePreFightPopup)
{
    using Scripts::Runtime::Screens::Popups::CharacterDialogPopup;
    using Scripts::Screens::Popups::PreFightPopup;
    InProcessOutside outside;
    SeedTutorialsDone();
    {
        InProcessGame game;
        ASSERT_NE(ShowTheMap(game), nullptr);
        auto* records = Service<Map::Data::IMapDataManager>();
        ASSERT_NE(records, nullptr);
        Map::Data::MapData* record = records->LoadMap(1);
        ASSERT_NE(record, nullptr);
        // The same spot as in the repair test, which keeps the walk after the tap short. The
        // castle's id stays in the record, so the castle still stands at the next start.
        record->LastPlayerPosition = {-13.5f, 11.5f, 0};
        records->SaveData(*record);
    }
    outside.StartAgain();
    InProcessGame game;
    Map::IWorldMap* map = ShowTheMap(game);
    ASSERT_NE(map, nullptr);
    Engine::SceneObject* castle = MapObject(*map, CastleId);
    ASSERT_NE(castle, nullptr);
    Tap(game, *map, *castle);
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    CharacterDialogPopup* dialogue = WaitForTop<CharacterDialogPopup>(game.runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(dialogue, nullptr) << "the hero reaches the castle and its captain speaks";
    // One line for the captain and one for the player, which is why the continue button is tapped
    // twice below.
    ASSERT_EQ(dialogue->Data().DialogLines.size(), 2u);
    ASSERT_NE(dialogue->m_EnemyText.Get(), nullptr);
    ASSERT_NE(dialogue->m_PlayerText.Get(), nullptr);
    EXPECT_EQ(dialogue->m_EnemyText->GetText(), "Turn back, wanderer. This castle is ours.");
    Engine::Input::InputInjector input;
    // Each line offers the continue button once it has been read out.
    const auto tapContinue = [&]
    {
        Engine::SceneObject* next = dialogue->m_ContinueButton->Owner();
        // ASSERT_TRUE needs a function that returns void, so the lambda returns nothing; a failure
        // here leaves the lambda, not the test. Clicking before the button is active would come
        // too early to move the dialogue on.
        ASSERT_TRUE(game.runtime.RunUntil([next] { return next->ActiveInHierarchy(); }));
        Click(game.runtime, input, next);
    };
    tapContinue();
    EXPECT_EQ(dialogue->m_PlayerText->GetText(), "Then we take it from you.");
    // Ends the dialogue, so the popup's texts are not read after this tap.
    tapContinue();

    PreFightPopup* prefight = WaitForTop<PreFightPopup>(game.runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(prefight, nullptr) << "the dialogue read, the battle is offered";
    game.runtime.RunFrames(10);
    // The map has to be back on top before the castle is looked up, otherwise the check could run
    // while the popup is still closing.
    prefight->Close();
    EXPECT_NE(WaitForTop<Scripts::Runtime::Screens::MapScreen>(game.runtime, holder, std::chrono::seconds(20)),
              nullptr);
    game.runtime.RunFrames(10);
    EXPECT_NE(MapObject(*map, CastleId), nullptr) << "backing out leaves the castle standing";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
