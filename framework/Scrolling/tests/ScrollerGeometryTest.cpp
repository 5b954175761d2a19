/*
 * Checks how item indices turn into content positions and back, and how content length, velocity,
 * scroll bars and item size follow the scroll direction. The list tests configure the fixture
 * first, since the item size and the axis it reads depend on that, then build a
 * ScrollerAnchorCalculations over its two detail components. Content is placed by hand and the
 * answers are read at once, with no frames run. The last test resizes plain rectangles and needs
 * no list.
 */
#include "ScrollingFixture.h"

#include "framework/Scrolling/InfinityScroller/RectTransformExtensions.h"

using namespace ScrollingTesting;

namespace
{
    class ScrollerGeometryTest : public ScrollingTest
    {
    };
} // namespace

TEST_F(ScrollerGeometryTest, ATopToBottomListMapsIndicesToPositionsAndBack)
{
    Configure(InfinityType::Vertical);
    ASSERT_EQ(itemDetails->ItemSize, 100);
    ScrollerAnchorCalculations calculations(details, itemDetails);

    struct Place
    {
        int index;
        float shift;
        float y;
    };
    // With 20 items of 100, index 25 stops at 2000 and index -1 at 0. The shift is a fraction of
    // one item added to the position: index 3 with 0.5 gives 350, and a shift of 3 counts as 1,
    // giving 400.
    for (const Place& place : {Place{3, 0, 300}, Place{25, 0, 2000}, Place{-1, 0, 0}, Place{3, 0.5f, 350},
                               Place{3, 3, 400}, Place{19, 0, 1900}})
        EXPECT_EQ(Axis(calculations.CalculateAnchorPosition(place.index, 20, place.shift, false)), place.y)
            << "index " << place.index << " shift " << place.shift;

    struct Start
    {
        float y;
        bool round;
        int index;
    };
    // Without rounding, the index is the number of whole items passed, so 349 gives 3. Rounding
    // sends an exact half to the even neighbour: 350 is 3.5 items and gives 4, 250 is 2.5 and
    // gives 2. Positions outside the list end at item 0 or 19.
    for (const Start& start : {Start{349, false, 3}, Start{349, true, 3}, Start{350, true, 4}, Start{250, true, 2},
                               Start{-40, false, 0}, Start{5000, false, 19}})
    {
        SetAxis(start.y);
        EXPECT_EQ(calculations.GetAnchorBasedIndex(20, start.round), start.index)
            << "y " << start.y << " round " << start.round;
    }
    // An empty list has no valid index, so callers must expect -1 here.
    EXPECT_EQ(calculations.GetAnchorBasedIndex(0, false), -1);
}

TEST_F(ScrollerGeometryTest, TheNegativeDirectionsMoveTheContentTowardsNegativeCoordinates)
{
    Configure(InfinityType::Horizontal, VerticalType::TopToBottom, HorizontalType::LeftToRight);
    ScrollerAnchorCalculations calculations(details, itemDetails);
    EXPECT_EQ(calculations.CalculateAnchorPosition(3, 20, false).x, -300);
    EXPECT_EQ(calculations.CalculateAnchorPosition(25, 20, false).x, -2000);
    // Forward is negative here, so 40 lies before the start and gives index 0, while -420 is four
    // whole items in.
    SetAxis(40);
    EXPECT_EQ(calculations.GetAnchorBasedIndex(20, false), 0);
    SetAxis(-420);
    EXPECT_EQ(calculations.GetAnchorBasedIndex(20, false), 4);
    // The content is pinned to the left edge.
    EXPECT_EQ(content->Pivot().x, 0);
    EXPECT_EQ(content->AnchorMin().x, 0);
    EXPECT_EQ(content->AnchorMax().x, 0);

    Configure(InfinityType::Vertical, VerticalType::BottomToTop);
    // The calculations object was built before the direction changed, so it must read the
    // direction from the details instead of keeping the one it started with.
    EXPECT_EQ(calculations.CalculateAnchorPosition(3, 20, false).y, -300);
    EXPECT_EQ(content->Pivot().y, 0);
}

TEST_F(ScrollerGeometryTest, SkipRowsLengthenTheContentAndOffsetLaterItems)
{
    Configure(InfinityType::Vertical);
    itemDetails->CustomSkipItems = {{2, {}}, {5, {}}};
    itemDetails->ExtraContentLenght = 30;
    ScrollerAnchorCalculations calculations(details, itemDetails);

    calculations.SetTotalSize(20);
    // 20 items and 2 skip rows of 100 each, plus the 30 extra, make 2230.
    EXPECT_EQ(content->GetRect().height, 2230);
    // Both skip rows come before item 6 and push it from 600 to 800; passing true leaves them out.
    // The extra 30 lengthens the content but shifts no item.
    EXPECT_EQ(calculations.CalculateAnchorPosition(6, 20, false).y, 800);
    EXPECT_EQ(calculations.CalculateAnchorPosition(6, 20, true).y, 600);
    // The row keyed 2 does not move item 2 itself, only the items after it.
    EXPECT_EQ(calculations.CalculateAnchorPosition(2, 20, false).y, 200);
    // The clamp counts items only: the last item cannot reach the start edge.
    EXPECT_EQ(calculations.CalculateAnchorPosition(19, 20, false).y, 2000);
}

TEST_F(ScrollerGeometryTest, TheAxisVelocityIsPositiveWhileTheListMovesForward)
{
    struct Case
    {
        InfinityType type;
        VerticalType vertical;
        HorizontalType horizontal;
        Engine::Vector2 velocity;
        float expected;
    };
    for (const Case& c :
         {Case{InfinityType::Vertical, VerticalType::TopToBottom, HorizontalType::LeftToRight, {7, 120}, 120},
          Case{InfinityType::Vertical, VerticalType::BottomToTop, HorizontalType::LeftToRight, {7, 120}, -120},
          Case{InfinityType::Horizontal, VerticalType::TopToBottom, HorizontalType::LeftToRight, {-90, 5}, 90},
          Case{InfinityType::Horizontal, VerticalType::TopToBottom, HorizontalType::RigthToLeft, {-90, 5}, -90}})
    {
        Configure(c.type, c.vertical, c.horizontal);
        scrollView->SetVelocity(c.velocity);
        EXPECT_EQ(details->GetVelocity(), c.expected);
    }
}

TEST_F(ScrollerGeometryTest, EditingTheDetailsSetsUpTheScrollViewAndRemeasuresTheItem)
{
    auto* horizontalBar = Engine::SceneObject::Create("HBar")->AddComponent<Engine::UI::Scrollbar>();
    auto* verticalBar = Engine::SceneObject::Create("VBar")->AddComponent<Engine::UI::Scrollbar>();
    scrollView->SetHorizontalScrollbar(horizontalBar);
    scrollView->SetVerticalScrollbar(verticalBar);
    // The two sides differ so that ItemSize shows which axis was measured: 240 for the width, 80
    // for the height. The size must be set before Configure, which takes the measurement.
    dynamic_cast<Engine::UI::LayoutRect*>(rowTemplate->GetTransform())->SetSizeDelta({240, 80});

    Configure(InfinityType::Horizontal, VerticalType::BottomToTop, HorizontalType::RigthToLeft);
    EXPECT_EQ(details->ScrollRect.Get(), scrollView);
    EXPECT_EQ(details->Content.Get(), content);
    EXPECT_TRUE(scrollView->Horizontal());
    EXPECT_FALSE(scrollView->Vertical());
    EXPECT_EQ(horizontalBar->GetDirection(), Engine::UI::Scrollbar::Direction::RightToLeft);
    EXPECT_EQ(verticalBar->GetDirection(), Engine::UI::Scrollbar::Direction::BottomToTop);
    EXPECT_EQ(itemDetails->ItemSize, 240);

    // A change of direction alone re-measures through the details' notification.
    details->ScrollType = InfinityType::Vertical;
    details->OnValidate();
    EXPECT_EQ(itemDetails->ItemSize, 80);
    EXPECT_EQ(verticalBar->GetDirection(), Engine::UI::Scrollbar::Direction::BottomToTop);

    // With a custom size, validation must keep the 55 entered here and not measure the row's 80
    // again.
    itemDetails->UseCustomSize = true;
    itemDetails->ItemSize = 55;
    details->OnValidate();
    EXPECT_EQ(itemDetails->ItemSize, 55);
}

TEST_F(ScrollerGeometryTest, ResizingKeepsThePivotInPlace)
{
    namespace Rects = Korvel::Framework::Scrolling::InfinityScroller::Script::RectTransformExtensions;
    struct Case
    {
        float pivotX;
        float left;
        float right;
    };
    // Growing from 100 to 200 is shared out by the pivot: at 0.5 the edges end at -100 and 100, at
    // 0 all the growth goes right, at 1 all of it goes left.
    for (const Case& c : {Case{0.5f, -100, 100}, Case{0, 0, 200}, Case{1, -200, 0}})
    {
        auto* rect = Engine::SceneObject::Create("Sized")->AddComponent<Engine::UI::LayoutRect>();
        rect->SetSizeDelta({100, 40});
        rect->SetPivot({c.pivotX, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        Rects::SetWidth(rect, 200);
        EXPECT_EQ(Rects::GetWidth(rect), 200);
        EXPECT_EQ(Rects::GetHeight(rect), 40);
        // The edges, relative to the anchor point the pivot sits on.
        EXPECT_EQ(rect->OffsetMin().x, c.left) << "pivot " << c.pivotX;
        EXPECT_EQ(rect->OffsetMax().x, c.right) << "pivot " << c.pivotX;
    }
    auto* rect = Engine::SceneObject::Create("Pinned")->AddComponent<Engine::UI::LayoutRect>();
    Rects::SetPivotAndAnchors(rect, {0, 1});
    EXPECT_EQ(rect->Pivot(), Engine::Vector2(0, 1));
    EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0, 1));
    EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(0, 1));
}
