/*
 * Drives the combat input with pointer taps on hexagon buttons that lie on a canvas. The fixture's
 * constructor builds the canvas, a grid object and a template hexagon, and Generate turns these
 * into the grid whose cells the tests look up by offset. Each test adds units to the battle
 * context, states what the knight may reach, starts its turn with battle.Play and only then taps.
 * The outcome is read from the relayed messages, the brain's state name and the moves and strikes
 * the knight recorded.
 */
#include "GridTapsFixture.h"

#include "engine/input/InputInjector.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/CombatTimingSettings.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/Combat/Grid/SquashedHexagon.h"

#include <gtest/gtest.h>

namespace PlayerInputTests
{
    namespace
    {
        // The battle grid as the battle scene has it: hexagon buttons generated on a
        // screen-overlay canvas, their presses relayed by the combat controller.
        class PointerTapsTest : public GridTapsFixture
        {
        protected:
            PointerTapsTest()
            {
                Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
                canvas->AddComponent<Engine::UI::LayoutRect>();
                canvas->AddComponent<Engine::UI::Canvas>();
                Engine::SceneObject* gridObject = Engine::SceneObject::Create("Grid", canvas);
                auto* gridRect = gridObject->AddComponent<Engine::UI::LayoutRect>();
                // Both anchors and the pivot sit at the same corner, so the size delta is the full
                // size and the anchored position is the offset of that corner: the grid spans (40,
                // 200) to (440, 500) in canvas units.
                gridRect->SetAnchorMin({0, 0});
                gridRect->SetAnchorMax({0, 0});
                gridRect->SetPivot({0, 0});
                gridRect->SetSizeDelta({400, 300});
                gridRect->SetAnchoredPosition({40, 200});

                // Just the default sprite is filled in and the colour set stays as constructed,
                // since no test here looks at a cell's picture or colour.
                auto look = std::make_shared<Grid::IdBasedGraphic>();
                look->m_Default = Engine::Render::Sprite::CreatePlaceholder("hex", 8, 8);
                auto colors = std::make_shared<Grid::IdBasedColor>();
                auto* hexagon = Engine::SceneObject::CreateTemplate("hexagon");
                auto* rect = hexagon->AddComponent<Engine::UI::LayoutRect>();
                rect->SetSizeDelta({60, 52});
                hexagon->AddComponent<Engine::UI::Image>();
                hexagon->AddComponent<Engine::UI::Button>();
                auto* fill = Engine::SceneObject::Create("fill", hexagon)->AddComponent<Engine::UI::Image>();
                // Both child images are taken out of raycasts so that a tap lands on the root's
                // own image, on the object that holds the button.
                fill->SetRaycastTarget(false);
                auto* outline = Engine::SceneObject::Create("outline", hexagon)->AddComponent<Engine::UI::Image>();
                outline->SetRaycastTarget(false);
                auto* cell = hexagon->AddComponent<Grid::SquashedHexagon>();
                cell->Filler = fill;
                cell->Outline = outline;
                cell->GridGraphics = look;
                cell->GridColors = colors;
                auto* marker = Engine::SceneObject::CreateTemplate("marker");
                marker->AddComponent<Engine::UI::Image>();
                // The attack position test expects AttackPosition() to be non-null, and this
                // template is what the cell has to make its marker from.
                cell->AttackPositionMarkerPrefab = marker;

                // What the set-up phase does: the controller relays every cell's press.
                Generate(gridObject, hexagon);
            }

            Engine::Vector2 CentreOf(Cell* cell)
            {
                // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the
                // cell: (100, 100) and (160, 152) give (130, 126). This holds for cells whose
                // transform is a LayoutRect, as on this canvas grid.
                const auto corners =
                    dynamic_cast<Engine::UI::LayoutRect*>(cell->Owner()->GetTransform())->GetWorldCorners();
                return Engine::UI::LayoutRect::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
            }

            // A press and a release on the cell, the brain ticking every frame.
            void TapOn(Cell* cell) { TapAt(CentreOf(cell)); }
        };

        // The first tap on a destination only previews the move, and a second tap on the same cell
        // confirms it.
        TEST_F(PointerTapsTest, TwoTapsOnAGeneratedCellMoveTheUnitThere)
        {
            Cell* start = grid->GetByOffset(0, 1);
            Cell* goal = grid->GetByOffset(2, 1);
            ASSERT_NE(start, nullptr);
            ASSERT_NE(goal, nullptr);
            InputUnit knight("Knight", 0, start);
            InputUnit orc("Orc", 1, grid->GetByOffset(4, 1));
            battle.context.Units->Add(&knight, true);
            battle.context.Units->Add(&orc, true);
            // The second offset is 1 for every cell used here: the knight stands at 0, may go to 1
            // or 2, and the orc at 4 is clear of the goal.
            knight.Destinations = {grid->GetByOffset(1, 1), goal};
            std::vector<Cell*> published;
            Messages::Subscribe(CombatChannel::CLICK_CELL, [&published](Cell* cell) { published.push_back(cell); });
            battle.Play(&knight);

            TapOn(goal);
            // Comparing the whole list also catches a tap that is relayed twice. The empty MovedTo
            // below shows that the preview has not moved the unit.
            EXPECT_EQ(published, (std::vector<Cell*>{goal}));
            EXPECT_EQ(battle.StateName(), "UnitMovementInputState");
            EXPECT_TRUE(knight.MovedTo.empty());

            TapOn(goal);
            // The confirmed move needs a few more frames to run to its end before the results are
            // read.
            battle.Frames(3);
            EXPECT_EQ(knight.MovedTo, (CellList{goal}));
            EXPECT_TRUE(battle.PlayDone());
            // The units are locals of this test while the context belongs to the fixture, so the
            // collection is emptied before they go out of scope.
            battle.context.Units->Clear();
        }

        TEST_F(PointerTapsTest, AnAttackPositionOnTheBattleGridShowsTheHexagonsDirectionMarker)
        {
            Cell* position = grid->GetByOffset(2, 1);
            InputUnit knight("Knight", 0, grid->GetByOffset(0, 1));
            InputUnit orc("Orc", 1, grid->GetByOffset(3, 1));
            battle.context.Units->Add(&knight, true);
            battle.context.Units->Add(&orc, true);
            knight.Destinations = {grid->GetByOffset(1, 1), position};
            knight.Reachable = {&orc};
            // The knight's options are stated by hand: the orc at offset 3 can be reached, and the
            // only cell to strike it from is offset 2, which is also listed as a destination.
            knight.AttackPositions[&orc] = {position};
            battle.Play(&knight);

            // The orc is tapped through the battle helper, whereas the attack position below is
            // tapped through the pointer.
            battle.TapUnit(&orc);
            battle.Frames(3);
            // The marker is read from the concrete hexagon type, so the cast also checks that the
            // grid was generated from the template's kind of cell.
            auto* hexagon = dynamic_cast<Grid::SquashedHexagon*>(position);
            ASSERT_NE(hexagon, nullptr);
            EXPECT_NE(hexagon->AttackPosition(), nullptr);

            // One tap is enough here: with the target already chosen, tapping the position both
            // moves the knight and strikes the orc.
            TapOn(position);
            battle.Frames(3);
            EXPECT_EQ(knight.MovedTo, (CellList{position}));
            EXPECT_EQ(knight.Struck, (std::vector<IUnit*>{&orc}));
            EXPECT_TRUE(battle.PlayDone());
            battle.context.Units->Clear();
        }
    } // namespace
} // namespace PlayerInputTests
