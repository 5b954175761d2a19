/*
 * Checks the cell sizes the widget sets on a real grid in a headless runtime. The fixture builds
 * the grid and binds the widget; each test then picks the active items, shows the widget and reads
 * the cell size back. Cells start at a ratio of 2:1, so each computed height is half its width.
 */
#include "game/Holder/GridLayoutScalerWidget.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::UI::GridLayout;
using zelvan::Gui::Widgets::Rewards::Holder::GridLayoutScalerWidget;

namespace
{
    // The widget as the screen initialises it; the game context itself is not used.
    class Scaler final : public GridLayoutScalerWidget
    {
    public:
        // Hides the base method that takes a context, so binding can run without one.
        void Initialize() { BindGrid(); }
    };

    // A grid of 300 × 200 with insets of 10 left and right, spacing 20 and cells of 100 × 50
    // at the start, holding six items of which the test activates some.
    class GridLayoutScalerWidgetTest : public ::testing::Test
    {
    protected:
        GridLayoutScalerWidgetTest()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Rewards");
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetSizeDelta({300, 200});
            grid = object->AddComponent<GridLayout>();
            grid->SetPadding({10, 10, 0, 0});
            grid->SetSpacing({20, 20});
            // Has to come before the widget is initialised, because binding reads the ratio from
            // this size.
            grid->SetCellSize({100, 50});
            grid->SetConstraint(GridLayout::Constraint::FixedColumnCount);
            grid->SetConstraintCount(3);
            for (int i = 0; i < 6; ++i)
            {
                Engine::SceneObject* item = Engine::SceneObject::Create("Item", object);
                item->AddComponent<Engine::UI::LayoutRect>();
                items.push_back(item);
            }
            // Kept as Scaler until initialised, since the call without arguments exists only on
            // that type.
            auto* scaler = object->AddComponent<Scaler>();
            scaler->Initialize();
            widget = scaler;
        }

        void ActiveItems(int count)
        {
            for (size_t i = 0; i < items.size(); ++i)
                items[i]->SetActive(static_cast<int>(i) < count);
        }

        Engine::Testing::HeadlessRuntime runtime;
        GridLayout* grid = nullptr;
        GridLayoutScalerWidget* widget = nullptr;
        std::vector<Engine::SceneObject*> items;
    };
} // namespace

TEST_F(GridLayoutScalerWidgetTest, CellsFillTheFixedColumnsAndKeepTheirAspect)
{
    struct Case
    {
        int active;
        Engine::Vector2 cell;
    };
    // Neighbouring cases differ in count, so none is skipped as unchanged. With 5 active all three
    // columns are used: (300 - 20 - 40) / 3 = 80, and 80 / 2 = 40.
    for (const Case& c : {Case{2, {130, 65}}, Case{5, {80, 40}}, Case{1, {280, 140}}})
    {
        ActiveItems(c.active);
        widget->Show(true);
        EXPECT_EQ(grid->CellSize(), c.cell) << c.active << " active";
    }
}

TEST_F(GridLayoutScalerWidgetTest, OnlyAChangedCountRecalculates)
{
    ActiveItems(2);
    widget->Show(true);
    // A marker size that any recalculation would replace, so finding it again proves that none
    // took place.
    grid->SetCellSize({1, 1});
    // Swaps item 0 for item 3: the active set changes while its count stays 2.
    items[0]->SetActive(false);
    items[3]->SetActive(true);
    widget->UpdateInternal(0, true);
    EXPECT_EQ(grid->CellSize(), (Engine::Vector2{1, 1})) << "the same count of active items";

    // The count is still 2, so it is the new maximum that gets past the unchanged check. The
    // uncapped width of 130 is cut to 50, and the ratio gives 25.
    widget->m_UseMaxScaleConstraint = true;
    widget->m_PercentageScaleMax = 0.5f;
    widget->UpdateInternal(0, true);
    EXPECT_EQ(grid->CellSize(), (Engine::Vector2{50, 25})) << "the cap changed: 300 × 0.5 / 3";
}

TEST_F(GridLayoutScalerWidgetTest, AFlexibleGridKeepsItsDesignerCells)
{
    // Switching after binding works because Recalculate asks the grid for its constraint itself.
    grid->SetConstraint(GridLayout::Constraint::Flexible);
    ActiveItems(4);
    widget->Show(true);
    EXPECT_EQ(grid->CellSize(), (Engine::Vector2{100, 50}));
}
