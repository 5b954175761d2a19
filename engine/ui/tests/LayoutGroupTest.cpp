/*
 * Builds panels with layout groups, runs a frame so that the layout is applied, and compares where
 * the children ended up. Children get their minimum, preferred and flexible sizes from a
 * LayoutElement, or from an Image or Text that reports its own. Results are read as boxes measured
 * from the parent's top left corner, whereas the rectangles themselves have y growing upwards.
 * After a setting is changed, another frame has to run before the boxes are read again.
 */
#include "UiFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Engine::UI;

namespace
{
    // Where a child lies in its parent: from the parent's left and top edges.
    struct Box
    {
        float left, top, width, height;
        // Exact float comparison without tolerance, so the expected boxes are chosen to come out
        // as whole numbers.
        friend bool operator==(const Box&, const Box&) = default;
    };

    // Lets gtest print readable boxes on a failure; it must stay in Box's namespace to be found by
    // argument-dependent lookup.
    std::ostream& operator<<(std::ostream& out, const Box& b)
    {
        return out << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
    }

    // Adds the child's local position to its own edges to get them in the parent's space, then
    // measures from the parent's left and top. With the parent's top at y 50 and the child's upper
    // edge at y 45, top is 5. The child's transform must be a LayoutRect.
    Box BoxOf(SceneObject* child)
    {
        auto* rect = dynamic_cast<LayoutRect*>(child->GetTransform());
        const Rect parent = rect->ParentRect();
        const Rect own = rect->GetRect();
        const Vector3 at = rect->LocalPosition();
        return {at.x + own.XMin() - parent.XMin(), parent.YMax() - (at.y + own.YMax()), own.width, own.height};
    }

    class LayoutGroupTest : public UiFixture
    {
    protected:
        LayoutGroupTest() : UiFixture(false) { canvas = MakeCanvas(); }

        // Starts every child at 10 × 10, so a side still 10 long afterwards was not sized by the
        // layout.
        SceneObject* Child(SceneObject* parent, const char* name, float minWidth, float preferredWidth,
                           float flexibleWidth, float preferredHeight = 20)
        {
            SceneObject* child = MakeRect(parent, name, 0, 0, 10, 10);
            auto* element = child->AddComponent<LayoutElement>();
            element->SetMinWidth(minWidth);
            element->SetPreferredWidth(preferredWidth);
            element->SetFlexibleWidth(flexibleWidth);
            element->SetPreferredHeight(preferredHeight);
            return child;
        }

        SceneObject* canvas = nullptr;
    };
} // namespace

TEST_F(LayoutGroupTest, HorizontalLayoutPlacesAndSizesItsChildren)
{
    struct Case
    {
        const char* name;
        float width;
        bool forceExpand;
        bool controlHeight;
        TextAnchor alignment;
        std::vector<Box> boxes;
    };
    // Padding 10 left, 20 right, 5 top, 15 bottom; spacing 10; children (min, preferred,
    // flexible): (20, 50, 0), (20, 50, 1), (30, 30, 0); height 100.
    const Case cases[] = {
        {"preferred sizes, surplus to the flexible child",
         300,
         false,
         true,
         TextAnchor::UpperLeft,
         {{10, 5, 50, 80}, {70, 5, 170, 80}, {250, 5, 30, 80}}},
        {"force-expand shares the surplus among everyone",
         300,
         true,
         true,
         TextAnchor::UpperLeft,
         {{10, 5, 90, 80}, {110, 5, 90, 80}, {210, 5, 70, 80}}},
        // 130 lies a sixth of the way from the minimum total 120 to the preferred 180.
        {"between minimum and preferred",
         130,
         false,
         true,
         TextAnchor::UpperLeft,
         {{10, 5, 25, 80}, {45, 5, 25, 80}, {80, 5, 30, 80}}},
        {"heights kept: cells aligned in the middle",
         300,
         false,
         false,
         TextAnchor::MiddleCenter,
         {{10, 40, 50, 10}, {70, 40, 170, 10}, {250, 40, 30, 10}}},
    };
    for (const auto& c : cases)
    {
        SceneObject* panel = MakeRect(canvas, "Panel", 0, 0, c.width, 100);
        auto* layout = panel->AddComponent<HorizontalLayout>();
        // The order is left, right, top, bottom.
        layout->SetPadding({10, 20, 5, 15});
        layout->SetSpacing(10);
        layout->SetChildForceExpandWidth(c.forceExpand);
        layout->SetChildForceExpandHeight(false);
        layout->SetChildControlHeight(c.controlHeight);
        layout->SetChildAlignment(c.alignment);
        std::vector<SceneObject*> children = {Child(panel, "A", 20, 50, 0, 80), Child(panel, "B", 20, 50, 1, 80),
                                              Child(panel, "C", 30, 30, 0, 80)};
        runtime.RunFrames(1);
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(BoxOf(children[i]), c.boxes[i]) << c.name << ", child " << i;
        // The totals include padding and spacing, 180 preferred and 120 minimum, and do not depend
        // on the panel's width or on force-expand.
        EXPECT_FLOAT_EQ(layout->PreferredWidth(), 10 + 50 + 10 + 50 + 10 + 30 + 20) << c.name;
        EXPECT_FLOAT_EQ(layout->MinWidth(), 10 + 20 + 10 + 20 + 10 + 30 + 20) << c.name;
        // Removes this case's panel at once, so the next case starts with an empty canvas.
        DestroyNow(panel);
    }
}

TEST_F(LayoutGroupTest, VerticalLayoutWithoutFlexibleChildrenAlignsTheColumn)
{
    SceneObject* panel = MakeRect(canvas, "Column", 0, 0, 200, 300);
    auto* layout = panel->AddComponent<VerticalLayout>();
    layout->SetSpacing(5);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildAlignment(TextAnchor::LowerRight);
    SceneObject* a = Child(panel, "A", 0, 60, 0, 40);
    SceneObject* b = Child(panel, "B", 0, 80, 0, 50);
    // Neither an inactive child nor one that ignores layout takes up room or spacing; counting
    // either would make the preferred height 150 instead of 95.
    SceneObject* hidden = Child(panel, "Hidden", 0, 80, 0, 50);
    hidden->SetActive(false);
    SceneObject* ignored = Child(panel, "Ignored", 0, 80, 0, 50);
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    runtime.RunFrames(1);
    // 40 + 5 + 50 = 95 high, at the bottom of 300; each one at the right.
    EXPECT_EQ(BoxOf(a), (Box{140, 205, 60, 40}));
    // Left is 200 - 80 = 120, and top is 205 + 40 + 5 = 250, ending exactly at the bottom edge.
    EXPECT_EQ(BoxOf(b), (Box{120, 250, 80, 50}));
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 95);

    layout->SetReverseArrangement(true);
    runtime.RunFrames(1);
    // The column keeps its total height and alignment; b now comes first at 205, with a after it.
    EXPECT_EQ(BoxOf(b), (Box{120, 205, 80, 50}));
}

TEST_F(LayoutGroupTest, GridLayoutFillsRowsFromItsStartCorner)
{
    SceneObject* panel = MakeRect(canvas, "Grid", 0, 0, 250, 250);
    auto* grid = panel->AddComponent<GridLayout>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    // Left 4 and top 6, so columns start at 4, 64 and 124 and rows at 6 and 51.
    grid->SetPadding({4, 0, 6, 0});
    grid->SetConstraint(GridLayout::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    // The cells start at 1 × 1, so the 50 × 40 checked below can only come from the grid.
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect(panel, "Cell", 0, 0, 1, 1));

    struct Case
    {
        GridLayout::Corner corner;
        GridLayout::Axis axis;
        std::vector<Vector2> topLefts;
    };
    // Five cells in three columns need two rows. The start corner mirrors the order within that
    // block, not against the panel's far edge: from the upper right the first cell is at 124, from
    // the lower left it is in the row at 51. The vertical axis fills a column of two before moving
    // right.
    const Case cases[] = {
        {GridLayout::Corner::UpperLeft, GridLayout::Axis::Horizontal, {{4, 6}, {64, 6}, {124, 6}, {4, 51}, {64, 51}}},
        {GridLayout::Corner::UpperRight,
         GridLayout::Axis::Horizontal,
         {{124, 6}, {64, 6}, {4, 6}, {124, 51}, {64, 51}}},
        {GridLayout::Corner::LowerLeft, GridLayout::Axis::Horizontal, {{4, 51}, {64, 51}, {124, 51}, {4, 6}, {64, 6}}},
        {GridLayout::Corner::UpperLeft, GridLayout::Axis::Vertical, {{4, 6}, {4, 51}, {64, 6}, {64, 51}, {124, 6}}},
    };
    for (const auto& c : cases)
    {
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        runtime.RunFrames(1);
        for (size_t i = 0; i < cells.size(); ++i)
        {
            const Box box = BoxOf(cells[i]);
            EXPECT_EQ(Vector2(box.left, box.top), c.topLefts[i]) << static_cast<int>(c.corner) << " cell " << i;
            EXPECT_EQ(Vector2(box.width, box.height), Vector2(50, 40));
        }
    }
    // Three columns with two gaps make 174 wide, and two rows with one gap 91 high, whatever
    // corner and axis were set last.
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 4 + 3 * 50 + 2 * 10);
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 6 + 2 * 40 + 5);
}

TEST_F(LayoutGroupTest, ContentFitterGrowsAPanelToItsLayoutAndToItsText)
{
    SceneObject* panel = MakeRect(canvas, "List", 0, 0, 100, 10);
    auto* layout = panel->AddComponent<VerticalLayout>();
    layout->SetPadding({0, 0, 10, 10});
    layout->SetSpacing(4);
    auto* fitter = panel->AddComponent<ContentFitter>();
    fitter->SetVerticalFit(ContentFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i)
        Child(panel, "Row", 0, 100, 0, 30);
    runtime.RunFrames(1);
    // Four rows have three gaps: 10 + 120 + 12 + 10 = 152, up from the initial height of 10.
    EXPECT_FLOAT_EQ(RectOf(panel)->GetRect().height, 10 + 4 * 30 + 3 * 4 + 10);
    EXPECT_FLOAT_EQ(RectOf(panel)->GetRect().width, 100) << "unconstrained horizontally";

    // A label sized by its text, with the fixed-advance face: 0.6 × 20 a character.
    SceneObject* label = MakeRect(canvas, "Label", 0, 0, 10, 10);
    auto* text = label->AddComponent<Text>();
    text->SetFont(std::make_shared<Render::Font>("", ""));
    text->SetFontSize(20);
    text->SetText("Fight!");
    auto* labelFitter = label->AddComponent<ContentFitter>();
    labelFitter->SetHorizontalFit(ContentFitter::FitMode::PreferredSize);
    labelFitter->SetVerticalFit(ContentFitter::FitMode::PreferredSize);
    runtime.RunFrames(1);
    // "Fight!" has 6 characters of 12 each, which makes 72; the single line is 24 high, 1.2 times
    // the font size.
    EXPECT_FLOAT_EQ(RectOf(label)->GetRect().width, 72);
    EXPECT_FLOAT_EQ(RectOf(label)->GetRect().height, 24);
}

TEST_F(LayoutGroupTest, ImagesAskForTheirSpriteSize)
{
    SceneObject* row = MakeRect(canvas, "Row", 0, 0, 500, 100);
    auto* layout = row->AddComponent<HorizontalLayout>();
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // Has no LayoutElement, so the row can take the 64 × 48 only from the image's sprite.
    SceneObject* icon = MakeRect(row, "Icon", 0, 0, 1, 1);
    auto* image = icon->AddComponent<Image>();
    image->SetSprite(Render::Sprite::CreatePlaceholder("icon", 64, 48));
    runtime.RunFrames(1);
    EXPECT_EQ(BoxOf(icon), (Box{0, 0, 64, 48}));

    // Outside the row its layout no longer sizes the icon, and SetNativeSize takes the size from
    // the sprite.
    icon->GetTransform()->SetParent(canvas->GetTransform());
    image->SetNativeSize();
    EXPECT_EQ(Vector2(RectOf(icon)->GetRect().width, RectOf(icon)->GetRect().height), Vector2(64, 48));
}
