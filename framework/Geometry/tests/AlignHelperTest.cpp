/*
 * Checks the grid layout of AlignHelper on small scenes built by MakeGrid. The tests start a
 * headless runtime before creating objects, set the helper's fields directly, call RefreshPosition
 * and compare the children's local positions.
 */
#include "framework/Geometry/AlignHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using Korvel::Framework::Core::Helpers::AlignHelper;

namespace
{
    struct Grid
    {
        Engine::SceneObject* Root = nullptr;
        AlignHelper* Helper = nullptr;
        std::vector<Engine::SceneObject*> Children;
    };

    // The helper sits on the root and the items are its direct children, in creation order.
    Grid MakeGrid(int children)
    {
        Grid grid;
        grid.Root = Engine::SceneObject::Create("Grid");
        grid.Helper = grid.Root->AddComponent<AlignHelper>();
        for (int i = 0; i < children; ++i)
            grid.Children.push_back(Engine::SceneObject::Create("Item" + std::to_string(i), grid.Root));
        return grid;
    }

    Engine::Vector3 PositionOf(const Engine::SceneObject* object)
    {
        return object->GetTransform()->LocalPosition();
    }

    TEST(AlignHelperTest, CentresAShortRow)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Grid grid = MakeGrid(2);
        grid.Helper->m_ItemsWidth = 3;
        grid.Helper->m_SpaceWidth = 10;
        grid.Helper->m_CenterX = true;
        grid.Helper->m_StartX = 1;
        grid.Helper->RefreshPosition();
        // Centring uses the 2 items present, not the row width of 3: the offset is 5 - 10 = -5, so
        // with m_StartX = 1 the items land at -4 and 6.
        EXPECT_FLOAT_EQ(PositionOf(grid.Children[0]).x, -4.0f);
        EXPECT_FLOAT_EQ(PositionOf(grid.Children[1]).x, 6.0f);
    }

    TEST(AlignHelperTest, FillsRowsAndSkipsIgnoredAndNestedObjects)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Grid grid = MakeGrid(5);
        // An inactive child must still take its cell.
        grid.Children[2]->SetActive(false);
        // Its parent is a child of the root and not the root itself, so it must not use up a cell.
        Engine::SceneObject::Create("Nested", grid.Children[0]);
        grid.Helper->m_IgnoreListTransforms = {grid.Children[1]->GetTransform()};
        grid.Helper->m_ItemsWidth = 3;
        grid.Helper->m_SpaceWidth = 2;
        grid.Helper->m_SpaceHeight = -5;
        grid.Helper->m_StartY = 1;
        // A position the grid would not assign shows that the ignored child is left untouched.
        grid.Children[1]->GetTransform()->SetLocalPosition({7, 7, 0});
        grid.Helper->RefreshPosition();

        // Children 0, 2 and 3 fill the first row at x = 0, 2 and 4. Child 4 has index 3 and opens
        // the second row, at y = 1 - 5 = -4.
        const std::vector<std::pair<int, Engine::Vector3>> expected = {
            {0, {0, 1, 0}}, {1, {7, 7, 0}}, {2, {2, 1, 0}}, {3, {4, 1, 0}}, {4, {0, -4, 0}}};
        for (const auto& [index, position] : expected)
            EXPECT_TRUE(PositionOf(grid.Children[static_cast<size_t>(index)]).ExactlyEquals(position)) << index;
    }

    TEST(AlignHelperTest, DoesNothingWhenSwitchedOff)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Grid grid = MakeGrid(1);
        grid.Helper->m_Enabled = false;
        // Had the layout run, the child would have moved to x = 5.
        grid.Helper->m_StartX = 5;
        grid.Helper->RefreshPosition();
        EXPECT_EQ(PositionOf(grid.Children[0]).x, 0.0f);
    }
} // namespace
