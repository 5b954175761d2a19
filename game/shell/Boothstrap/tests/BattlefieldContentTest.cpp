// The battlefield as the scene documents author it: the shipped one, and what a bad entry says.
#include "ShippedContentFixture.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Json.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Players/PlaceholderHexagon.h"
#include "game/Players/UnitGenerator.h"
#include "game/Units/UnitPools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

using ::testing::HasSubstr;

namespace
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Json = Engine::Reflect::Json::Any;

    // Adds two helpers to the shipped-content fixture: one cuts the battlefield out of the
    // start-up document, the other turns a bad document into its error text.
    class BattlefieldContentTest : public BoothstrapTesting::ShippedContentTest
    {
    protected:
        // The shipped start-up scene's GamePlay object, alone under a GameContext without the
        // game context, so that its references resolve as they do in the game.
        static std::string ShippedGamePlay()
        {
            // Looks among the children of the first root object. The found child is wrapped in a
            // new GameContext object, so paths through GameContext keep their shape while its
            // siblings are left out.
            const Json startup = StartupScene();
            for (const Json& child : startup.at("objects").at(0).at("children"))
                if (child.at("name") == "GamePlay")
                    return Json{
                        {"name", "Startup"},
                        {"objects", Json::array({Json{{"name", "GameContext"}, {"children", Json::array({child})}}})}}
                        .dump();
            // Without a GamePlay child the result is an empty document, not an exception.
            return "{}";
        }

        // Parses and builds the text in a scratch scene and returns the error message, or an empty
        // string when the build succeeds. Only SceneDocumentError is caught; another exception
        // ends the test. The scene is unloaded after success and after a caught error alike, so
        // cases leave no objects for the next.
        std::string BuildError(const std::string& text)
        {
            Engine::Scene* scene = m_Runtime->Scenes().CreateScene("Scratch");
            std::string error;
            try
            {
                Engine::SceneDocument::Parse(text, "scenes/Bad").Build(*scene);
            }
            catch (const Engine::SceneDocumentError& e)
            {
                error = e.what();
            }
            m_Runtime->Scenes().Unload(scene);
            return error;
        }
    };

    // A set drops duplicates, so its equality alone does not show that a place is used once. The
    // caller also checks the count: 48 cells giving 48 different pairs leaves no room for doubles
    // or gaps.
    std::set<std::pair<int, int>> ColumnsAndRows(const std::vector<Core::Grid::Cell*>& cells)
    {
        std::set<std::pair<int, int>> found;
        for (const Core::Grid::Cell* cell : cells)
            found.insert({cell->Column(), cell->Row()});
        return found;
    }
} // namespace

// The shipped scene lays out eight by six placeholder hexagons under the inactive grid, which
// collects them when a battle activates it, and gives the unit generator two columns per side,
// the two-stack layout, its factories, its pool and its canvas.
TEST_F(BattlefieldContentTest, TheShippedStartupSceneCarriesTheWholeBattlefield)
{
    Engine::Scene* scene = Load(ShippedGamePlay());
    ASSERT_NE(scene, nullptr);
    Engine::SceneObject* gamePlay = scene->GetRootObjects().at(0)->Find("GamePlay");
    ASSERT_NE(gamePlay, nullptr);
    Engine::SceneObject* gridObject = gamePlay->Find("Grid");
    ASSERT_NE(gridObject, nullptr);
    EXPECT_FALSE(gridObject->ActiveSelf()) << "a battle's set-up shows the grid";
    // Eight columns by six rows. The count is asserted before the places are compared, since two
    // cells on one place would merge in the set.
    ASSERT_EQ(gridObject->ChildCount(), 48u);
    std::vector<Core::Grid::Cell*> laid;
    for (Engine::SceneObject* child : gridObject->Children())
    {
        auto* cell = child->GetComponent<Core::Grid::PlaceholderHexagon>();
        ASSERT_NE(cell, nullptr) << child->Name();
        EXPECT_EQ(cell->HexGridType, Core::Grid::HexGridType::even_r);
        EXPECT_EQ(cell->MovementCost, 1);
        EXPECT_TRUE(child->ActiveSelf());
        laid.push_back(cell);
    }
    std::set<std::pair<int, int>> everyCell;
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 6; ++row)
            everyCell.insert({column, row});
    EXPECT_EQ(ColumnsAndRows(laid), everyCell);

    auto* grid = gridObject->GetComponent<Core::Grid::CellGrid>();
    ASSERT_NE(grid, nullptr);
    gridObject->SetActive(true);
    ASSERT_EQ(grid->Cells().size(), 48u);
    // The far corner of the layout, with the column given first; swapped arguments would ask for
    // column 5, row 7, which is outside the six rows.
    EXPECT_NE(grid->GetByOffset(7, 5), nullptr);

    auto* generator = gamePlay->Find("UnitGenerator")->GetComponent<Core::UnitGenerator>();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->CanvasParent.Get(), gamePlay->Find("Units")->GetTransform());
    EXPECT_EQ(generator->CarUnitPrefabPool.Get(),
              gamePlay->Find("UnitPool")->GetComponent<Scripts::Runtime::Units::CardUnitPrefabPool>());
    // The comparison above would also hold if both sides were null, so the pool is checked on its
    // own.
    EXPECT_NE(generator->CarUnitPrefabPool.Get(), nullptr);
    EXPECT_NE(generator->AttackFactory, nullptr);
    EXPECT_NE(generator->DefenseTypeFactory, nullptr);
    ASSERT_NE(generator->PlayerRanges, nullptr);
    // Player 0 gets columns 0 and 1, player 1 gets columns 6 and 7. Two columns of six rows make
    // the 12 cells expected below, and the column check rules out 12 cells taken from elsewhere.
    for (const auto& [player, columns] : {std::pair{0, std::set<int>{0, 1}}, std::pair{1, std::set<int>{6, 7}}})
    {
        const Core::Grid::CellRange* range = generator->PlayerRanges->GetRange(player);
        ASSERT_NE(range, nullptr) << "player " << player;
        const auto cells = range->GetCellsInRange(grid->Cells());
        EXPECT_EQ(cells.size(), 12u) << "player " << player;
        for (const Core::Grid::Cell* cell : cells)
            EXPECT_TRUE(columns.contains(cell->Column())) << "player " << player;
    }
    ASSERT_NE(generator->UnitGenerationSettings, nullptr);
    ASSERT_EQ(generator->UnitGenerationSettings->UnitPositionSettings.size(), 1u);
    const auto& layout = generator->UnitGenerationSettings->UnitPositionSettings[0];
    EXPECT_EQ(layout.UnitCount, 2);
    // The two set entries, 1 and 4, match the UnitCount of 2.
    EXPECT_EQ(layout.CellOccupation, (std::vector<bool>{false, true, false, false, true, false}));
}

// A bad battlefield entry names the document, the entry and the field.
TEST_F(BattlefieldContentTest, ABadBattlefieldEntryNamesThePlace)
{
    // These two helpers wrap the given fields in a small document, right after the "$type" entry,
    // so the text passed must be valid JSON members. The grid version also has an object named
    // Grid, which lets "#/Grid" resolve.
    const auto generator = [](const std::string& fields)
    { return R"({ "objects": [ { "name": "A", "components": [ { "$type": "UnitGenerator", )" + fields + " } ] } ] }"; };
    const auto grid = [](const std::string& fields)
    {
        return R"({ "objects": [ { "name": "Grid" }, { "name": "A", "components": [ { "$type": "RectangularHexGridGenerator", )" +
               fields + " } ] } ] }";
    };
    // Pairs of a document and a part of its expected error. A case has one thing wrong: the
    // negative height comes with a valid CellsParent, and the case without CellsParent has a valid
    // size. A wrong type counts as well as a missing asset: the attack factory is offered as a
    // defense factory, and the pool reference points at the UnitGenerator itself.
    const std::pair<std::string, std::string> cases[] = {
        {generator(R"("PlayerRanges": [])"), "components[0] UnitGenerator.PlayerRanges: the player ranges are"},
        {generator(R"("PlayerRanges": { "Ranges": [ { "PlayerNumber": 0 } ] })"),
         "UnitGenerator.PlayerRanges: Ranges[0]: {\"PlayerNumber\": n, \"CellRange\": {...}}"},
        {generator(R"("PlayerRanges": { "Ranges": [ { "PlayerNumber": "one", "CellRange": {} } ] })"),
         "UnitGenerator.PlayerRanges: Ranges[0].PlayerNumber: a whole number"},
        {generator(R"("UnitGenerationSettings": { "UnitPositionSettings": [ { "UnitCount": 1.5 } ] })"),
         "UnitGenerator.UnitGenerationSettings: UnitGenerationSettings: UnitPositionSettings[0].UnitCount"},
        {generator(R"("AttackFactory": "assets/units/Missing")"),
         "UnitGenerator.AttackFactory: cannot load 'assets/units/Missing'"},
        {generator(R"("DefenseTypeFactory": "assets/units/UnitAttackTypeFactory")"),
         "UnitGenerator.DefenseTypeFactory: 'assets/units/UnitAttackTypeFactory' is not a UnitDefenseTypeFactory"},
        {generator(R"("CarUnitPrefabPool": "#/A:UnitGenerator")"), "UnitGenerator.CarUnitPrefabPool: the component"},
        {grid(R"("CellsParent": "#/Grid", "Settings": { "Height": -1, "Width": 8 })"),
         "RectangularHexGridGenerator.Settings: the grid size cannot be negative"},
        {grid(R"("Settings": { "Height": 6, "Width": 8 })"),
         "components[0] RectangularHexGridGenerator: CellsParent: the grid generator needs the object to fill"},
    };
    for (const auto& [text, expected] : cases)
    {
        const std::string error = BuildError(text);
        // Both parts are needed: the first shows that the error names the document and object, the
        // second the component, field and reason. An empty error, from a build that passed, fails
        // both.
        EXPECT_THAT(error, HasSubstr("scenes/Bad: objects[")) << text;
        EXPECT_THAT(error, HasSubstr(expected)) << text;
    }
}
