/*
 * Checks how a rectangle's size and place follow from its anchors, pivot, size delta and anchored
 * position inside a parent rectangle. The fixture builds a root and a child under a headless
 * runtime; the tests then change values through the setters and read back the derived rectangle,
 * offsets, corners or local position. No test runs a frame, so a getter must already reflect the
 * last setter, even one called on the parent. The last test carries the same rules over to copies
 * made with Instantiate.
 */
#include "engine/ui/LayoutRect.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::LayoutRect;

namespace
{
    // Google Test builds a new fixture for each test, so the sizes and anchors one test leaves on
    // root and child do not reach the next.
    class LayoutRectTest : public ::testing::Test
    {
    protected:
        // Constructed with the fixture, before SetUp runs, so the runtime is up when the first
        // object is created and stays up until the test body is done.
        Engine::Testing::HeadlessRuntime runtime;

        // A 200 x 100 root rectangle (centred pivot) and a child placed in it.
        LayoutRect* root = nullptr;
        LayoutRect* child = nullptr;

        void SetUp() override
        {
            root = Rectangle("Root", nullptr);
            root->SetSizeDelta({200.0f, 100.0f});
            child = Rectangle("Child", root);
        }

        // A null parent gives a rectangle at the scene root. Otherwise the new object is hung
        // under the parent's owner, because the hierarchy is built from scene objects and not from
        // their rectangles.
        static LayoutRect* Rectangle(const char* name, LayoutRect* parent)
        {
            auto* object = Engine::SceneObject::Create(name, parent != nullptr ? parent->Owner() : nullptr);
            return object->AddComponent<LayoutRect>();
        }
    };

    // Compares each axis within 1e-4, since places go through float products and sums. The checks
    // are non-fatal, so a wrong x still lets y be reported, both with the caller's label.
    void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    }

    void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }
} // namespace

TEST_F(LayoutRectTest, TakesThePlaceOfThePlainTransform)
{
    EXPECT_EQ(root->Owner()->GetTransform(), root);
    EXPECT_EQ(child->ParentLayout(), root);
    EXPECT_EQ(root->ParentLayout(), nullptr);
    // The child has had no setter called on it yet, so these are the defaults of a new rectangle;
    // later tests rely on them where they set only some of the values.
    EXPECT_EQ(child->SizeDelta(), Vector2(100.0f, 100.0f));
    EXPECT_EQ(child->Pivot(), Vector2(0.5f, 0.5f));
    // Without a layout parent: an empty rectangle at the origin.
    EXPECT_EQ(root->ParentRect(), Rect());
    // A rectangle is measured from its own pivot: with the pivot at 0.5 its lower-left corner is
    // at -0.5 × 200 = -100 and -0.5 × 100 = -50.
    EXPECT_EQ(root->GetRect(), Rect(-100.0f, -50.0f, 200.0f, 100.0f));
}

TEST_F(LayoutRectTest, SizeAndPlaceFollowTheAnchorFormulas)
{
    struct Case
    {
        const char* Name;
        Vector2 AnchorMin, AnchorMax, Pivot, SizeDelta, Anchored;
        Rect ExpectedRect;
        Vector2 ExpectedLocal;
    };
    // Size is the anchor span times the parent's size plus the size delta; the local place is the
    // anchor point, taken at the pivot's share of the span, plus the anchored position. For the
    // left column: width 0 × 200 + 30 = 30, height 1 × 100 + 0 = 100, x = -100 + 5 = -95, y = -50
    // + 0.5 × 100 = 0.
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {-20, -10, 40, 20}, {0, 0}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {40, 20}, {10, 20}, {0, 0, 40, 20}, {-90, -30}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-5, -5}, {-40, -20, 40, 20}, {95, 45}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}, {0, 0}},
        {"left column", {0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {5, 0}, {0, -50, 30, 100}, {-95, 0}},
        {"stretched, pivot at a corner", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 200, 100}, {-100, -50}},
    };
    for (const auto& c : cases)
    {
        // Each case sets all five inputs on the same child, so nothing carries over from the case
        // before.
        child->SetAnchorMin(c.AnchorMin);
        child->SetAnchorMax(c.AnchorMax);
        child->SetPivot(c.Pivot);
        child->SetSizeDelta(c.SizeDelta);
        child->SetAnchoredPosition(c.Anchored);
        EXPECT_EQ(child->GetRect(), c.ExpectedRect) << c.Name;
        ExpectNear(Vector2(child->LocalPosition().x, child->LocalPosition().y), c.ExpectedLocal, c.Name);
        // The anchored position must read back as it was set, although the rectangle's local place
        // is a different number, such as (-90, -30) for (10, 20).
        ExpectNear(child->AnchoredPosition(), c.Anchored, c.Name);
    }
}

TEST_F(LayoutRectTest, OffsetsAreTheEdgesAgainstTheAnchorBox)
{
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    // Setting one offset moves that corner and leaves the other, so size and anchored position
    // both change. Size delta is max minus min: -30 - 10 = -40 and -40 - 20 = -60. The anchored
    // position is the lower offset plus pivot × size delta: 10 - 20 = -10 and 20 - 30 = -10.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    ExpectNear(child->OffsetMin(), {10, 20}, "offset min");
    ExpectNear(child->OffsetMax(), {-30, -40}, "offset max");
    ExpectNear(child->SizeDelta(), {-40, -60}, "size delta");
    ExpectNear(child->AnchoredPosition(), {-10, -10}, "anchored");
    EXPECT_EQ(child->GetRect().Size(), Vector2(160, 40));

    // The corners: from x -100 + 10 to 100 - 30, from y -50 + 20 to 50 - 40.
    const auto corners = child->GetWorldCorners();
    // Corners run clockwise from the bottom left, and code that indexes them depends on that
    // order.
    ExpectNear(corners[0], {-90, -30, 0}, "bottom-left");
    ExpectNear(corners[1], {-90, 10, 0}, "top-left");
    ExpectNear(corners[2], {70, 10, 0}, "top-right");
    ExpectNear(corners[3], {70, -30, 0}, "bottom-right");

    // Both offsets at zero put the rectangle on its anchor box, whatever it was before.
    for (Vector2 pivot : {Vector2(0.5f, 0.5f), Vector2(0, 1), Vector2(0.25f, 0.8f)})
    {
        child->SetPivot(pivot);
        // Arbitrary leftovers, a negative size delta among them, so that clearing the offsets has
        // something to undo for each pivot.
        child->SetAnchoredPosition({10, 20});
        child->SetSizeDelta({33, -7});
        child->SetOffsetMin({0, 0});
        child->SetOffsetMax({0, 0});
        ExpectNear(child->SizeDelta(), {0, 0}, "size delta after clearing");
        ExpectNear(child->AnchoredPosition(), {0, 0}, "anchored after clearing");
    }

    // Moving one edge: the upper-right offset's x at -8, its y unchanged.
    child->SetOffsetMax({-8, child->OffsetMax().y});
    ExpectNear(child->OffsetMax(), {-8, 0}, "right edge");
    // The pivot is still (0.25, 0.8) from the loop's last round, so the left edge stays only if
    // the anchored x moves along with the size: 0.25 × -8 = -2.
    ExpectNear(child->OffsetMin(), {0, 0}, "left edge stays");
}

TEST_F(LayoutRectTest, ChangesKeepAnchoredPositions)
{
    // A pivot change keeps the anchored position: a point-anchored rectangle stays put,
    // its corners move around the pivot.
    child->SetSizeDelta({100, 50});
    child->SetPivot({0, 0});
    ExpectNear(child->LocalPosition(), {0, 0, 0}, "point anchors");
    EXPECT_EQ(child->GetRect(), Rect(0, 0, 100, 50));

    // A rectangle anchored to its parent's top-right corner follows it when the parent grows.
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    // The root's top-right corner is at (100, 50) from its centre, so the child's place is (90,
    // 40).
    child->SetAnchoredPosition({-10, -10});
    // A second level shows that a change of the root leaves the anchored positions further down
    // alone too.
    auto* grandchild = Rectangle("Grandchild", child);
    grandchild->SetAnchorMin({1, 1});
    grandchild->SetAnchorMax({1, 1});
    grandchild->SetAnchoredPosition({-1, -1});
    ExpectNear(child->LocalPosition(), {90, 40, 0}, "before");

    // The corner moves to (200, 150), and the child 10 in from it to (190, 140).
    root->SetSizeDelta({400, 300});
    ExpectNear(child->AnchoredPosition(), {-10, -10}, "kept");
    ExpectNear(child->LocalPosition(), {190, 140, 0}, "after");
    ExpectNear(grandchild->AnchoredPosition(), {-1, -1}, "kept below");

    // Local places count from the parent's pivot. With that at the lower-left corner the anchored
    // corner is at (400, 300), hence (390, 290).
    root->SetPivot({0, 0});
    ExpectNear(child->AnchoredPosition(), {-10, -10}, "kept across the parent's pivot");
    ExpectNear(child->LocalPosition(), {390, 290, 0}, "after the parent's pivot");
}

TEST_F(LayoutRectTest, WorldAndScreenPoints)
{
    root->SetLocalPosition({270, 480, 0});
    root->SetLocalScale({2, 2, 1});
    // In the root's units the child covers x 0 to 10 and y -5 to 5. Scaled by 2 and moved to (270,
    // 480) that is 270 to 290 and 470 to 490.
    child->SetSizeDelta({10, 10});
    child->SetAnchoredPosition({5, 0});

    const auto corners = child->GetWorldCorners();
    ExpectNear(corners[0], {270 + 2 * 0.0f, 480 - 10, 0}, "bottom-left");
    ExpectNear(corners[2], {270 + 20, 480 + 10, 0}, "top-right");
    // World units are screen pixels here; the depth is dropped.
    EXPECT_EQ(LayoutRect::WorldToScreenPoint({12, 34, 56}), Vector2(12, 34));

    // Point (290, 490) is 20 and 10 from the root's place, 10 and 5 after undoing the scale, and 5
    // and 5 from the child's pivot at x 5.
    Vector2 local;
    ASSERT_TRUE(child->ScreenPointToLocalPointInRectangle({290, 490}, local));
    ExpectNear(local, {5, 5}, "local point");

    // Turned edge-on, the rectangle's plane is never met.
    root->SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(child->ScreenPointToLocalPointInRectangle({290, 490}, local));
}

TEST_F(LayoutRectTest, ACopyLandsWhereItsAnchorsPlaceItUnderItsNewParent)
{
    // A bar along the top of its 200 x 100 template panel, with an icon held at its left edge.
    LayoutRect* bar = Rectangle("Bar", root);
    bar->SetAnchorMin({0.0f, 1.0f});
    bar->SetAnchorMax({1.0f, 1.0f});
    bar->SetPivot({0.5f, 1.0f});
    bar->SetSizeDelta({0.0f, 40.0f});
    bar->SetAnchoredPosition({0.0f, -10.0f});
    LayoutRect* icon = Rectangle("Icon", bar);
    icon->SetAnchorMin({0.0f, 0.5f});
    icon->SetAnchorMax({0.0f, 0.5f});
    icon->SetSizeDelta({30.0f, 30.0f});
    icon->SetAnchoredPosition({20.0f, 0.0f});

    struct Case
    {
        const char* what;
        Vector2 parentSize;
        Vector2 parentPivot;
        bool hasParent;
        bool keepWorldPosition;
    };
    // At the scene root the size and pivot are unused. In the last case the world place is kept,
    // so the anchored position may differ and is not compared.
    const Case cases[] = {
        {"under a wider, taller panel", {300.0f, 200.0f}, {0.5f, 0.5f}, true, false},
        {"under a narrow panel pivoted at its corner", {50.0f, 400.0f}, {0.0f, 0.0f}, true, false},
        {"at the scene root", {}, {}, false, false},
        {"keeping the world position", {300.0f, 200.0f}, {0.0f, 0.0f}, true, true},
    };
    for (const Case& c : cases)
    {
        Engine::SceneObject* parent = nullptr;
        if (c.hasParent)
        {
            // Each case gets a panel of its own, so a copy never shares its parent with an earlier
            // one.
            LayoutRect* panel = Rectangle("Panel", nullptr);
            panel->SetSizeDelta(c.parentSize);
            panel->SetPivot(c.parentPivot);
            parent = panel->Owner();
        }
        LayoutRect* copy = Engine::Instantiate(bar, parent, c.keepWorldPosition);
        ASSERT_NE(copy, nullptr) << c.what;
        // The cast also proves that the copied child still has a layout rectangle as its
        // transform.
        auto* copiedIcon = dynamic_cast<LayoutRect*>(copy->GetChild(0));
        ASSERT_NE(copiedIcon, nullptr) << c.what;

        if (c.keepWorldPosition)
            ExpectNear(copy->Position(), bar->Position(), c.what);
        else
            ExpectNear(copy->AnchoredPosition(), bar->AnchoredPosition(), c.what);
        // The icon's parent is the copied bar in each case, so its anchored position holds even
        // where the bar's own world place was kept.
        ExpectNear(copiedIcon->AnchoredPosition(), icon->AnchoredPosition(), std::string(c.what) + ", the icon");
    }
    // Spelled out once: the top of a 300 x 200 centred panel is at 100, and the 300 wide bar's
    // left edge at -150.
    LayoutRect* panel = Rectangle("Panel", nullptr);
    panel->SetSizeDelta({300.0f, 200.0f});
    // With the third argument left out, the copy must be placed by its anchors and not by its old
    // world place.
    LayoutRect* copy = Engine::Instantiate(bar, panel->Owner());
    ExpectNear(copy->LocalPosition(), Vector3(0.0f, 90.0f, 0.0f), "the bar");
    // The bar's pivot is at its top, so its middle is 20 below; the icon is 20 in from the left
    // edge: -150 + 20 = -130.
    ExpectNear(copy->GetChild(0)->LocalPosition(), Vector3(-130.0f, -20.0f, 0.0f), "the icon");
}
