/*
 * Drives a scroll view with injected pointer input and checks where its content ends up. The
 * fixture hangs a 1000 high content from the top of a 400 high view, so the content's y runs from
 * 0 at the top to 600 at the bottom, while the normalized position runs the other way, from 1 to
 * 0. Horizontal scrolling and inertia start off and movement starts clamped, which makes places
 * exact until a test changes that. Input takes effect as frames run, so each pointer step is
 * followed by one.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

using namespace Engine;
using namespace Engine::UI;

namespace
{
    // A 200 × 400 view at (100, 100) over a 200 × 1000 content hung from its top edge.
    class ScrollViewTest : public UiFixture
    {
    protected:
        ScrollViewTest() : UiFixture(false)
        {
            SceneObject* canvas = MakeCanvas();
            SceneObject* view = MakeRect(canvas, "View", 100, 100, 200, 400);
            view->AddComponent<Image>();
            scroll = view->AddComponent<ScrollView>();
            content = Engine::SceneObject::Create("Content", view);
            auto* rect = content->AddComponent<LayoutRect>();
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({0, 1});
            rect->SetSizeDelta({200, 1000});
            rect->SetAnchoredPosition({0, 0});
            scroll->SetContent(content);
            scroll->SetHorizontal(false);
            scroll->SetMovementType(ScrollView::MovementType::Clamped);
            scroll->SetInertia(false);
            // Records the vertical part of each reported position, so tests can tell whether and
            // how often a change was reported.
            scroll->onValueChanged.AddListener([this](Vector2 value) { changes.push_back(value.y); });
            runtime.RunFrames(1);
        }

        float ContentY() const { return RectOf(content)->AnchoredPosition().y; }

        // Press, moves and release get a frame each, so the view sees them as separate events.
        // Places are worked out from the start, so the last step lands on the end point without
        // built-up rounding.
        void Drag(Vector2 from, Vector2 to, int steps)
        {
            Input::InputInjector input;
            input.PressAt(from);
            runtime.RunFrames(1);
            for (int i = 1; i <= steps; ++i)
            {
                input.MoveMouse(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
                runtime.RunFrames(1);
            }
            input.ReleaseMouse();
            runtime.RunFrames(1);
        }

        ScrollView* scroll = nullptr;
        SceneObject* content = nullptr;
        std::vector<float> changes;
    };
} // namespace

TEST_F(ScrollViewTest, NormalizedPositionsMapToTheContentsPlace)
{
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "the top shows";
    struct Case
    {
        float normalized;
        float contentY;
    };
    // The content's y is (1 - normalized) × 600, for example 0.75 × 600 = 450. Each value differs
    // from the one before, so the four calls give four reports.
    for (const Case c : {Case{0, 600}, Case{0.5f, 300}, Case{0.25f, 450}, Case{1, 0}})
    {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_FLOAT_EQ(ContentY(), c.contentY) << c.normalized;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalized, 1e-5f);
    }
    EXPECT_EQ(changes.size(), 4u);
    // With equal widths there is no room to scroll and no fraction to work out, so the reading is
    // simply one of the ends.
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0) << "content as wide as the view";

    // Content smaller than the view counts as the view's size around its pivot: hung from
    // the top it covers the view exactly, and reads 0.
    RectOf(content)->SetSizeDelta({200, 100});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    // Counted as 400 high, the content now spans 350 to 750 below the view's top, so its lower
    // edge is under the view's at 400.
    RectOf(content)->SetAnchoredPosition({0, -350});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "moved down past the view's bottom edge";
}

TEST_F(ScrollViewTest, DraggingMovesTheContentWithinItsBounds)
{
    // Steps of 20 px: the drag begins at the first step (past the 10 px threshold), and
    // the content follows the pointer from there.
    Drag({200, 300}, {200, 400}, 5);
    // Of the 100 px dragged, the first 20 px step only begins the drag, which leaves 80.
    EXPECT_FLOAT_EQ(ContentY(), 80);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), (600 - 80) / 600.0f, 1e-5f);
    EXPECT_FALSE(changes.empty());

    // Clamped: dragging down past the top stops there.
    Drag({200, 300}, {200, 100}, 4);
    // The content would have gone from 80 to -70: steps of 50, the first of which begins the drag.
    EXPECT_FLOAT_EQ(ContentY(), 0);
    // And up past the bottom.
    Drag({200, 150}, {200, 450}, 3);
    Drag({200, 150}, {200, 450}, 3);
    Drag({200, 150}, {200, 450}, 3);
    EXPECT_FLOAT_EQ(ContentY(), 600);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, ElasticContentSpringsBackAndInertiaCarriesOn)
{
    scroll->SetMovementType(ScrollView::MovementType::Elastic);
    Drag({200, 300}, {200, 100}, 4);
    EXPECT_LT(ContentY(), 0) << "pulled past the top while dragged";
    // Inertia is still off here, so the spring back does not depend on it.
    runtime.RunFrames(120);
    EXPECT_NEAR(ContentY(), 0, 0.5f) << "back at the top";

    scroll->SetInertia(true);
    Input::InputInjector input;
    input.PressAt({200, 150});
    runtime.RunFrames(1);
    for (int i = 1; i <= 6; ++i)
    {
        input.MoveMouse({200, 150.0f + 20 * static_cast<float>(i)});
        runtime.RunFrames(1);
    }
    input.ReleaseMouse();
    runtime.RunFrames(1);
    // Read after the release frame, so any further movement comes from the velocity and not from
    // the pointer.
    const float released = ContentY();
    EXPECT_GT(scroll->Velocity().y, 0);
    runtime.RunFrames(30);
    EXPECT_GT(ContentY(), released + 20) << "it kept moving";
    runtime.RunFrames(600);
    // An exact zero: the velocity is cut off at the end and does not shrink forever.
    EXPECT_EQ(scroll->Velocity().y, 0) << "and came to rest";
    scroll->SetVelocity({0, 500});
    scroll->StopMovement();
    EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));
}

TEST_F(ScrollViewTest, TheWheelScrollsAndAButtonInsideLosesItsClickToADrag)
{
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetScrollSensitivity(10);
    Input::InputInjector input;
    input.MoveMouse({200, 300});
    // The pointer has to be over the view to scroll it. The content starts at 300, and one wheel
    // step at sensitivity 10 moves it by 10.
    input.Scroll({0, 1});
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(ContentY(), 290) << "away from the player: the view goes up";

    // A button on the content: a tap clicks it, a drag scrolls instead.
    SceneObject* row = MakeRect(content, "Row", 0, 0, 200, 1000);
    row->AddComponent<Image>();
    int clicks = 0;
    row->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Click({200, 300});
    EXPECT_EQ(clicks, 1);
    const float before = ContentY();
    Drag({200, 300}, {200, 360}, 3);
    EXPECT_EQ(clicks, 1);
    // Three steps of 20, the first of which begins the drag, move the content by 40. The button
    // still counts one click, so the release was not taken as a tap.
    EXPECT_FLOAT_EQ(ContentY(), before + 40);
}
