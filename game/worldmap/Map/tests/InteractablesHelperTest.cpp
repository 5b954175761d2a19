/*
 * Checks on a headless runtime that GetCellsInCircle finds the cell under a world position and
 * returns it with the cells around it up to a whole-number radius.
 */
#include "game/Map/Interactables/InteractablesHelper.h"

#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Grid.h"
#include "engine/world2d/Tilemap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Scripts::Runtime::Map::Interactables::InteractablesHelper;

TEST(InteractablesHelper, TheCircleHoldsTheCellsWithinTheRadiusOfThePositionsCell)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* grid = Engine::SceneObject::Create("Grid");
    grid->AddComponent<Engine::World2D::Grid>();
    Engine::SceneObject* ground = Engine::SceneObject::Create("Ground");
    ground->GetTransform()->SetParent(grid->GetTransform());
    const auto* tilemap = ground->AddComponent<Engine::World2D::Tilemap>();

    struct Case
    {
        int radius;
        size_t count;
    };
    // The counts fit dx*dx + dy*dy <= r*r: radius 2 gives the cell itself, 4 beside it, 4
    // diagonals and 4 two steps away, 13 together.
    for (const Case c : {Case{0, 1}, Case{1, 5}, Case{2, 13}})
    {
        // y -1.5 lies in cell -2, not -1: positions round down, not towards zero.
        const auto cells = InteractablesHelper::GetCellsInCircle(*tilemap, {3.5f, -1.5f, 0}, c.radius);
        EXPECT_EQ(cells.size(), c.count) << "radius " << c.radius;
        EXPECT_NE(std::find(cells.begin(), cells.end(), Engine::Vector3Int(3, -2, 0)), cells.end());
    }
    const auto ring = InteractablesHelper::GetCellsInCircle(*tilemap, {3.5f, -1.5f, 0}, 1);
    EXPECT_EQ(std::count(ring.begin(), ring.end(), Engine::Vector3Int(4, -1, 0)), 0) << "no diagonal at radius 1";
}
