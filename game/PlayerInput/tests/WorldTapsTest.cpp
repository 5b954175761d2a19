/*
 * Drives a battle grid with injected pointer input and checks what reaches the cells, the units
 * and the input state. A tap is aimed by turning an object's world position into a screen point
 * through the main camera, then pressing and releasing there over several frames. Clicks on cells
 * come back through the CLICK_CELL channel into a list, so the tests can tell whether a cell took
 * the tap apart from whether the brain acted on it. The battle's play has to be started before a
 * tap can preview or move anything.
 */
#include "InputFakes.h"

#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/CombatTimingSettings.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/Players/PlaceholderHexagon.h"
#include "game/Players/PlaceholderUnitLook.h"
#include "game/Units/Unit.h"

#include <gtest/gtest.h>

namespace PlayerInputTests
{
    namespace
    {
        // The battle grid as the start-up scene has it: placeholder hexagons in the world, seen
        // by the main camera, their taps found through their colliders and relayed by the combat
        // controller.
        class WorldTapsTest : public ::testing::Test
        {
        protected:
            WorldTapsTest()
                : pipeline(battle.runtime.Get(),
                           std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960}))
            {
                auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
                camera->SetOrthographicSize(4);
                // ScreenPointOf asks for the main camera, so without this flag there would be
                // nothing to project through.
                camera->SetIsMain(true);

                Engine::SceneObject* gridObject = Engine::SceneObject::Create("Grid");
                auto* generator =
                    Engine::SceneObject::Create("generator")->AddComponent<Grid::RectangularHexGridGenerator>();
                // The parent, prefab, settings and offset are all set before GenerateGrid, which
                // builds the cells from them.
                generator->CellsParent = gridObject->GetTransform();
                generator->HexagonPrefab = Grid::PlaceholderHexagon::CreateTemplate();
                // The tests place units at offsets (0, 1) and (4, 1), so the grid needs five cells
                // along the first offset and at least two along the second.
                generator->Settings = {3, 5};
                generator->GridOffset = {-2.0f, -0.75f};
                generator->GenerateGrid();
                // The grid component is added once the cells exist under its object, so that
                // SetupCells has cells to collect.
                grid = gridObject->AddComponent<Grid::CellGrid>();
                grid->SetupCells();
                battle.context.Grid = grid;
                // What the set-up phase does: the controller relays every cell's tap.
                for (Cell* each : grid->Cells())
                    controller.RegisterCell(each);
                // Records each published click in order. The list is not emptied between taps, so
                // a test that taps twice sees both.
                Messages::Subscribe(CombatChannel::CLICK_CELL, [this](Cell* cell) { published.push_back(cell); });
                // Lets the new scene objects go through their first frames before a test aims at
                // them.
                battle.runtime.RunFrames(2);
            }

            ~WorldTapsTest() override
            {
                // The tests add the addresses of units that are local to their bodies. Those units
                // are gone when this destructor runs, so the list is emptied before the battle
                // itself is torn down.
                battle.context.Units->Clear();
                // The screen is shared static state; resetting it keeps this fixture's screen from
                // reaching the next test.
                Engine::Screen::Reset();
            }

            static Engine::Vector2 ScreenPointOf(const Engine::SceneObject* object)
            {
                const Engine::Vector3 at =
                    Engine::Render::Camera::Main()->WorldToScreenPoint(object->GetTransform()->Position());
                // Drops the depth, as the pointer works in two dimensions.
                return {at.x, at.y};
            }

            // A press and a release on the point, the brain ticking every frame.
            void TapAt(Engine::Vector2 point)
            {
                input.PressAt(point);
                // The press gets a frame of its own; released at once, press and release would
                // fall into the same frame.
                battle.Frames(1);
                input.ReleaseMouse();
                // Extra frames give the click time to pass from the cell through the controller to
                // the brain, so callers can check the state right away.
                battle.Frames(3);
            }
            void TapOn(Cell* cell) { TapAt(ScreenPointOf(cell->Owner())); }

            // An interface element that takes the pointer, over the screen point.
            void PanelOver(Engine::Vector2 point)
            {
                Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
                canvas->AddComponent<Engine::UI::LayoutRect>();
                canvas->AddComponent<Engine::UI::Canvas>();
                Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", canvas);
                auto* rect = panel->AddComponent<Engine::UI::LayoutRect>();
                // Both anchors sit on the same corner, so the size delta is the panel's full size
                // and the anchored position can be the screen point itself.
                rect->SetAnchorMin({0, 0});
                rect->SetAnchorMax({0, 0});
                rect->SetSizeDelta({80, 80});
                rect->SetAnchoredPosition(point);
                panel->AddComponent<Engine::UI::Image>();
                // The panel has to pass through a frame before the tap, so that it is laid out
                // when the pointer looks for a target.
                battle.runtime.RunFrames(1);
            }

            // Declared before the pipeline, which is built from its runtime: members are
            // constructed in this order and destroyed in reverse.
            InputBattle battle;
            Engine::Render::RenderPipeline pipeline;
            Engine::Input::InputInjector input;
            Grid::CellGrid* grid = nullptr;
            CombatStateMachine controller{nullptr, nullptr, nullptr, CombatTimingSettings{}};
            std::vector<Cell*> published;
        };

        // The first tap only previews the move and the second tap on the same cell confirms it.
        // The cell's fill is followed through the whole course: reachable, destination, then plain
        // again.
        TEST_F(WorldTapsTest, TwoTapsOnACellOfTheWorldMoveTheUnitThere)
        {
            Cell* goal = grid->GetByOffset(3, 1);
            ASSERT_NE(goal, nullptr);
            InputUnit knight("Knight", 0, grid->GetByOffset(0, 1));
            InputUnit orc("Orc", 1, grid->GetByOffset(4, 1));
            battle.context.Units->Add(&knight, true);
            battle.context.Units->Add(&orc, true);
            // The unit answers with this list as its reachable cells, so the goal has to be in it
            // to be painted and accepted.
            knight.Destinations = {grid->GetByOffset(1, 1), grid->GetByOffset(2, 1), goal};
            battle.Play(&knight);
            // The colours compared below belong to the placeholder look, so the cell must really
            // be of that type.
            auto* look = dynamic_cast<Grid::PlaceholderHexagon*>(goal);
            ASSERT_NE(look, nullptr);
            const auto fill = [](Cell* cell)
            { return cell->Owner()->GetComponent<Engine::Render::SpriteRenderer>()->GetColor(); };
            EXPECT_EQ(fill(goal), Grid::PlaceholderHexagon::Reachable);

            TapOn(goal);
            EXPECT_EQ(published, (std::vector<Cell*>{goal}));
            EXPECT_EQ(battle.StateName(), "UnitMovementInputState");
            EXPECT_EQ(fill(goal), Grid::PlaceholderHexagon::Destination) << "the previewed destination";
            // Proves that the preview alone gives no move order.
            EXPECT_TRUE(knight.MovedTo.empty());

            TapOn(goal);
            // Further frames let the move finish and the play end before both are checked.
            battle.Frames(3);
            EXPECT_EQ(knight.MovedTo, (CellList{goal}));
            EXPECT_TRUE(battle.PlayDone());
            EXPECT_EQ(fill(goal), Grid::PlaceholderHexagon::Plain) << "the grid is cleaned after the move";
        }

        TEST_F(WorldTapsTest, ATapOnAnInterfaceElementOverACellReachesNoCell)
        {
            Cell* covered = grid->GetByOffset(3, 1);
            InputUnit knight("Knight", 0, grid->GetByOffset(0, 1));
            InputUnit orc("Orc", 1, grid->GetByOffset(4, 1));
            battle.context.Units->Add(&knight, true);
            battle.context.Units->Add(&orc, true);
            // The covered cell is a valid destination, so a tap that got through the panel would
            // change the state and not go unnoticed.
            knight.Destinations = {covered};
            battle.Play(&knight);
            PanelOver(ScreenPointOf(covered->Owner()));

            TapOn(covered);
            EXPECT_TRUE(published.empty()) << "the panel took the tap";
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");

            // Beside the panel the same cell's neighbour still takes taps.
            TapOn(grid->GetByOffset(1, 1));
            // The list holds this one cell only, which also shows that the blocked tap was not
            // delivered late.
            EXPECT_EQ(published, (std::vector<Cell*>{grid->GetByOffset(1, 1)}));
        }

        // Separates the cell's click from the brain's: the click is published even with no play
        // running, but it is not stored for the play that starts later.
        TEST_F(WorldTapsTest, ATapWhileNoPlayRunsIsDropped)
        {
            Cell* goal = grid->GetByOffset(2, 1);
            InputUnit knight("Knight", 0, grid->GetByOffset(0, 1));
            InputUnit orc("Orc", 1, grid->GetByOffset(4, 1));
            battle.context.Units->Add(&knight, true);
            battle.context.Units->Add(&orc, true);
            knight.Destinations = {goal};

            TapOn(goal);
            EXPECT_EQ(published, (std::vector<Cell*>{goal})) << "the cell took the tap";
            EXPECT_FALSE(battle.brain->Inputs()->ClickedCell.HasValue()) << "nobody listened";

            battle.Play(&knight);
            // Gives a leftover click several frames to show itself before the state is checked.
            battle.Frames(3);
            EXPECT_EQ(battle.StateName(), "WaitingForInputState") << "the earlier tap previews nothing";
            // A fresh tap on the same cell does preview, so the waiting state above was not caused
            // by an unreachable goal.
            TapOn(goal);
            EXPECT_EQ(battle.StateName(), "UnitMovementInputState");
        }

        TEST_F(WorldTapsTest, ThePointerEnteringAndLeavingACellHighlightsAndDehighlightsIt)
        {
            Cell* first = grid->GetByOffset(1, 1);
            Cell* second = grid->GetByOffset(2, 1);
            std::vector<std::string> seen;
            for (Cell* cell : {first, second})
            {
                cell->CellHighlighted.Add([&seen](Cell* at) { seen.push_back("enter " + at->ToString()); });
                cell->CellDehighlighted.Add([&seen](Cell* at) { seen.push_back("leave " + at->ToString()); });
            }
            input.MoveMouse(ScreenPointOf(first->Owner()));
            battle.Frames(1);
            input.MoveMouse(ScreenPointOf(second->Owner()));
            battle.Frames(1);
            // Moving across two cells gives three events, not four, because the pointer never
            // leaves the second cell. The first cell is left before the second is entered.
            EXPECT_EQ(seen, (std::vector<std::string>{"enter [1, 1]", "leave [1, 1]", "enter [2, 1]"}));
            EXPECT_TRUE(published.empty()) << "hovering is no tap";
        }

        TEST_F(WorldTapsTest, ATapOnAUnitsBodyOverItsCellRaisesUnitClickedAndNoCellClick)
        {
            using ::Scripts::Runtime::Units::Unit;
            Cell* under = grid->GetByOffset(2, 1);
            auto* unit = Engine::SceneObject::Create("Griffin")->AddComponent<Unit>();
            // The unit stands exactly on the cell's position, so one screen point hits both and
            // the test shows which of them takes the tap.
            unit->Owner()->GetTransform()->SetPosition(under->Owner()->GetTransform()->Position());
            // Gives the bare unit object a body that the pointer can hit.
            PlaceholderUnitLook::Give(*unit->Owner(), "Griffin", 1, 2);
            std::vector<IUnit*> clicked;
            unit->UnitClicked().Add([&clicked](IUnit* tapped) { clicked.push_back(tapped); });
            battle.runtime.RunFrames(1);

            TapOn(under);
            EXPECT_EQ(clicked, (std::vector<IUnit*>{unit}));
            EXPECT_TRUE(published.empty());
        }
    } // namespace
} // namespace PlayerInputTests
