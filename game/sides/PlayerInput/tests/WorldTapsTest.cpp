/*
 * Checks pointer input on a grid that stands in the world and is seen through a camera, with no
 * canvas unless a test adds one. The constructor makes the camera, generates the cells and starts
 * recording relayed clicks, so a test begins with a ready grid and an empty record. Tests turn an
 * object's world position into a screen point and tap or hover there. They cover the two-tap move,
 * an interface panel that blocks a cell, taps outside a turn, hover events and a unit's body lying
 * over its cell.
 */
#include "GridTapsFixture.h"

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
        class WorldTapsTest : public GridTapsFixture
        {
        protected:
            WorldTapsTest()
            {
                auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
                camera->SetOrthographicSize(4);
                // ScreenPointOf goes through Camera::Main(), so this camera has to be the main one
                // before any point is computed.
                camera->SetIsMain(true);

                Generate(Engine::SceneObject::Create("Grid"), Grid::PlaceholderHexagon::CreateTemplate(),
                         {-2.0f, -0.75f});
                Messages::Subscribe(CombatChannel::CLICK_CELL, [this](Cell* cell) { published.push_back(cell); });
                // Frames run here so that the new camera and cells have been through updates
                // before a test sends its first tap.
                battle.runtime.RunFrames(2);
            }

            ~WorldTapsTest() override { battle.context.Units->Clear(); }

            static Engine::Vector2 ScreenPointOf(const Engine::SceneObject* object)
            {
                // The projection returns three components, and the pointer needs just x and y. It
                // takes any scene object, so tests also use it for hovering and for placing the
                // panel.
                const Engine::Vector3 at =
                    Engine::Render::Camera::Main()->WorldToScreenPoint(object->GetTransform()->Position());
                return {at.x, at.y};
            }

            void TapOn(Cell* cell) { TapAt(ScreenPointOf(cell->Owner())); }

            // The knight of side 0 and the orc of side 1 on the battlefield.
            void Field(InputUnit& knight, InputUnit& orc)
            {
                battle.context.Units->Add(&knight, true);
                battle.context.Units->Add(&orc, true);
            }

            // An interface element that takes the pointer, over the screen point.
            void PanelOver(Engine::Vector2 point)
            {
                Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
                canvas->AddComponent<Engine::UI::LayoutRect>();
                canvas->AddComponent<Engine::UI::Canvas>();
                Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", canvas);
                auto* rect = panel->AddComponent<Engine::UI::LayoutRect>();
                // With both anchors at (0, 0) the anchored position is counted from the canvas's
                // origin corner, which lets the screen point be passed in unchanged.
                rect->SetAnchorMin({0, 0});
                rect->SetAnchorMax({0, 0});
                rect->SetSizeDelta({80, 80});
                rect->SetAnchoredPosition(point);
                // The image keeps its default raycast setting, and that is what makes the panel
                // stop the pointer.
                panel->AddComponent<Engine::UI::Image>();
                // A frame passes so that the new canvas has been updated before the caller taps.
                battle.runtime.RunFrames(1);
            }

            // Cells in the order their taps were relayed. No test empties it, so each expectation
            // lists all the clicks since the test began.
            std::vector<Cell*> published;
        };

        // Follows the goal's colour along with the input state: Reachable once the turn starts,
        // Destination after the first tap, Plain when the move is done.
        TEST_F(WorldTapsTest, TwoTapsOnACellOfTheWorldMoveTheUnitThere)
        {
            Cell* goal = grid->GetByOffset(3, 1);
            ASSERT_NE(goal, nullptr);
            InputUnit knight("Knight", 0, grid->GetByOffset(0, 1));
            InputUnit orc("Orc", 1, grid->GetByOffset(4, 1));
            Field(knight, orc);
            knight.Destinations = {grid->GetByOffset(1, 1), grid->GetByOffset(2, 1), goal};
            battle.Play(&knight);
            auto* look = dynamic_cast<Grid::PlaceholderHexagon*>(goal);
            ASSERT_NE(look, nullptr);
            // Reads the colour from the sprite renderer on the cell's own object, so the checks
            // are about what is drawn and not about a flag in the cell.
            const auto fill = [](Cell* cell)
            { return cell->Owner()->GetComponent<Engine::Render::SpriteRenderer>()->GetColor(); };
            EXPECT_EQ(fill(goal), Grid::PlaceholderHexagon::Reachable);

            TapOn(goal);
            EXPECT_EQ(published, (std::vector<Cell*>{goal}));
            EXPECT_EQ(battle.StateName(), "UnitMovementInputState");
            EXPECT_EQ(fill(goal), Grid::PlaceholderHexagon::Destination) << "the previewed destination";
            EXPECT_TRUE(knight.MovedTo.empty());

            TapOn(goal);
            // The confirming tap only starts the move; these frames let it finish, end the play
            // and clean the grid.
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
            Field(knight, orc);
            // The covered cell is a valid destination, so a tap that got through would preview the
            // move and leave WaitingForInputState.
            knight.Destinations = {covered};
            battle.Play(&knight);
            PanelOver(ScreenPointOf(covered->Owner()));

            TapOn(covered);
            EXPECT_TRUE(published.empty()) << "the panel took the tap";
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");

            // Beside the panel the same cell's neighbour still takes taps.
            TapOn(grid->GetByOffset(1, 1));
            // Offset 1 is not among the knight's destinations, yet its click is relayed: the relay
            // does not depend on what the unit may do. The list holds this one cell, so the
            // blocked tap did not arrive late either.
            EXPECT_EQ(published, (std::vector<Cell*>{grid->GetByOffset(1, 1)}));
        }

        // Separates two steps of a tap: the cell still publishes its click when no turn is
        // running, but the brain's inputs keep no value from it.
        TEST_F(WorldTapsTest, ATapWhileNoPlayRunsIsDropped)
        {
            Cell* goal = grid->GetByOffset(2, 1);
            InputUnit knight("Knight", 0, grid->GetByOffset(0, 1));
            InputUnit orc("Orc", 1, grid->GetByOffset(4, 1));
            Field(knight, orc);
            knight.Destinations = {goal};

            // This tap comes before battle.Play on purpose, on a cell that becomes a valid
            // destination once the turn starts.
            TapOn(goal);
            EXPECT_EQ(published, (std::vector<Cell*>{goal})) << "the cell took the tap";
            EXPECT_FALSE(battle.brain->Inputs()->ClickedCell.HasValue()) << "nobody listened";

            battle.Play(&knight);
            // Several frames give a leftover click the chance to show itself as a preview before
            // the state is checked.
            battle.Frames(3);
            EXPECT_EQ(battle.StateName(), "WaitingForInputState") << "the earlier tap previews nothing";
            // The same tap now previews the move, which proves that the earlier one was ignored
            // for its timing and not for its cell.
            TapOn(goal);
            EXPECT_EQ(battle.StateName(), "UnitMovementInputState");
        }

        TEST_F(WorldTapsTest, ThePointerEnteringAndLeavingACellHighlightsAndDehighlightsIt)
        {
            Cell* first = grid->GetByOffset(1, 1);
            Cell* second = grid->GetByOffset(2, 1);
            std::vector<std::string> seen;
            // Both cells write to one list, so the order of events between them can be checked as
            // well.
            for (Cell* cell : {first, second})
            {
                cell->CellHighlighted.Add([&seen](Cell* at) { seen.push_back("enter " + at->ToString()); });
                cell->CellDehighlighted.Add([&seen](Cell* at) { seen.push_back("leave " + at->ToString()); });
            }
            input.MoveMouse(ScreenPointOf(first->Owner()));
            battle.Frames(1);
            input.MoveMouse(ScreenPointOf(second->Owner()));
            battle.Frames(1);
            // The first cell is left before the second is entered, and there is no leave for [2,
            // 1] because the pointer still rests on it.
            EXPECT_EQ(seen, (std::vector<std::string>{"enter [1, 1]", "leave [1, 1]", "enter [2, 1]"}));
            EXPECT_TRUE(published.empty()) << "hovering is no tap";
        }

        TEST_F(WorldTapsTest, ATapOnAUnitsBodyOverItsCellRaisesUnitClickedAndNoCellClick)
        {
            using ::Scripts::Runtime::Units::Unit;
            Cell* under = grid->GetByOffset(2, 1);
            auto* unit = Engine::SceneObject::Create("Griffin")->AddComponent<Unit>();
            // The unit takes the cell's exact position, so one screen point meets both of them and
            // the test shows which one gets the tap.
            unit->Owner()->GetTransform()->SetPosition(under->Owner()->GetTransform()->Position());
            PlaceholderUnitLook::Give(*unit->Owner(), "Griffin", 1, 2);
            std::vector<IUnit*> clicked;
            unit->UnitClicked().Add([&clicked](IUnit* tapped) { clicked.push_back(tapped); });
            // The unit and its body were created after the fixture's own frames, so they get one
            // update before the tap.
            battle.runtime.RunFrames(1);

            // The tap is aimed at the cell, yet the unit receives it. The unit was never added to
            // the battle and no turn runs, so UnitClicked depends on neither.
            TapOn(under);
            EXPECT_EQ(clicked, (std::vector<IUnit*>{unit}));
            EXPECT_TRUE(published.empty());
        }
    } // namespace
} // namespace PlayerInputTests
