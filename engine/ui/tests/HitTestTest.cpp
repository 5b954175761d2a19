/*
 * Checks which element receives a click when several overlap, depending on sibling order, canvas
 * sorting, groups, masks and the active and interactable switches. Buttons made by the fixture
 * append their name to a shared list, so each test clicks at chosen points and compares the list.
 * Points are canvas positions with the origin at the lower left, and a child's position is
 * relative to its parent. The last tests also compare drawn pixels and the hit area of a label.
 */
#include "UiFixture.h"

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace
{
    class HitTestTest : public UiFixture
    {
    protected:
        Button* MakeButton(SceneObject* parent, const char* name, float x, float y, float w, float h)
        {
            SceneObject* object = MakeRect(parent, name, x, y, w, h);
            object->AddComponent<Image>();
            auto* button = object->AddComponent<Button>();
            // The lambda keeps the pointer, not a copy of the text, so name must outlive the
            // button; string literals do.
            button->onClick.AddListener([this, name] { clicks.push_back(name); });
            return button;
        }

        std::vector<std::string> clicks;
    };
} // namespace

TEST_F(HitTestTest, TheTopmostElementTakesTheClick)
{
    SceneObject* canvas = MakeCanvas();
    MakeButton(canvas, "Back", 100, 100, 200, 200);
    Button* front = MakeButton(canvas, "Front", 150, 150, 200, 200);

    struct Case
    {
        Vector2 point;
        const char* expected;
    };
    // Back covers 100..300 and Front 150..350 on both axes: 120 is in Back alone, 200 in both, 330
    // in Front alone and 50 in neither.
    const Case cases[] = {{{120, 120}, "Back"}, {{200, 200}, "Front"}, {{330, 330}, "Front"}, {{50, 50}, nullptr}};
    for (const auto& c : cases)
    {
        clicks.clear();
        Click(c.point);
        if (c.expected == nullptr)
            EXPECT_TRUE(clicks.empty()) << c.point.x;
        else
            EXPECT_EQ(clicks, std::vector<std::string>{c.expected}) << c.point.x;
    }

    // The sibling index is the drawing order: moved first, the front button is behind.
    front->Owner()->GetTransform()->SetAsFirstSibling();
    clicks.clear();
    Click({200, 200});
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"});
}

TEST_F(HitTestTest, GroupsThatDoNotBlockRaycastsLetThePointerThrough)
{
    SceneObject* canvas = MakeCanvas();
    MakeButton(canvas, "Below", 100, 100, 200, 200);
    // Created after Below and covering the whole 540 × 960 area, so it lies on top of that button.
    SceneObject* overlay = MakeRect(canvas, "Overlay", 0, 0, 540, 960);
    overlay->AddComponent<Image>();
    auto* group = overlay->AddComponent<AlphaGroup>();
    MakeButton(overlay, "Inside", 400, 400, 50, 50);

    Click({150, 150});
    EXPECT_TRUE(clicks.empty()) << "the full-screen image blocks";

    group->SetBlocksRaycasts(false);
    Click({150, 150});
    // Inside is skipped along with its group, and Below ends at 300, so this click reaches no
    // button.
    Click({420, 420});
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"}) << "nothing inside the group is hit";

    // Not interactable: hit (so it still blocks) but no click.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    clicks.clear();
    // The first click hits Inside, which ignores it; the second hits the overlay's image, which
    // keeps it from Below.
    Click({420, 420});
    Click({150, 150});
    EXPECT_TRUE(clicks.empty());

    // An element without its hit-test switch is not hit at all.
    group->SetInteractable(true);
    overlay->GetComponent<Image>()->SetRaycastTarget(false);
    Click({150, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
}

TEST_F(HitTestTest, HigherCanvasesComeFirstAndMasksClip)
{
    SceneObject* low = MakeCanvas("Low", 0);
    SceneObject* high = MakeCanvas("High", 5);
    MakeButton(high, "HighButton", 100, 100, 100, 100);
    MakeButton(low, "LowButton", 100, 100, 300, 300);

    // Both buttons contain 150, and the canvas with sorting order 5 wins although it holds its
    // button in a smaller area. At 350 only LowButton is left.
    Click({150, 150});
    Click({350, 350});
    EXPECT_EQ(clicks, (std::vector<std::string>{"HighButton", "LowButton"}));

    // A mask 100 × 100 at (500, 500) holding a button that sticks out of it.
    clicks.clear();
    SceneObject* mask = MakeRect(high, "Mask", 500 - 100, 500, 100, 100);
    mask->AddComponent<RectMask>();
    // Relative to the mask, so the button spans x 450..650 and y 550..750 while the mask ends at x
    // 500 and y 600. The point (480, 580) is in both, (520, 620) in the button alone.
    MakeButton(mask, "Masked", 50, 50, 200, 200);
    Click({480, 580});
    Click({520, 620});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Masked"})) << "outside the mask the button is not there";
}

TEST_F(HitTestTest, DestroyedAndDisabledButtonsAreSkipped)
{
    SceneObject* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, "Button", 100, 100, 100, 100);
    button->SetInteractable(false);
    Click({150, 150});
    button->SetInteractable(true);
    button->Owner()->SetActive(false);
    Click({150, 150});
    button->Owner()->SetActive(true);
    Click({150, 150});
    // One entry for three clicks: neither the non-interactable nor the inactive button reported
    // its click.
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    EXPECT_TRUE(Input::EventSystem::Current().IsPointerOverUI());

    Destroy(button->Owner());
    clicks.clear();
    Click({150, 150});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(HitTestTest, ACanvasSortedOnItsOwnInsideAnotherIsDrawnAndHitWhereItStands)
{
    SceneObject* screens = MakeCanvas("Screens", 0);
    SceneObject* overlay = MakeRect(screens, "Overlay", 0, 0, 540, 960);
    auto* sorted = overlay->AddComponent<Canvas>();
    sorted->SetOverrideSorting(true);
    sorted->SetSortingOrder(5);
    Button* above = MakeButton(overlay, "OverlayButton", 350, 600, 100, 100);
    above->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    // Later in the same canvas, so without its own sorting the overlay would be under it.
    MakeButton(screens, "ScreenButton", 300, 550, 200, 200)->GetComponent<Image>()->SetColor({0, 0, 1, 1});

    Click({400, 650});
    Click({310, 560});
    // Moved by (270, 480), half the overlay's size: where the button would land if its position
    // relative to the overlay's centre were used as a screen position. No third click may be
    // recorded.
    Click({400 - 270, 650 - 480});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OverlayButton", "ScreenButton"}));
    EXPECT_EQ(Pixel(400, 650), (Render::Rgba32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(310, 560), (Render::Rgba32{0, 0, 255, 255}));
    EXPECT_NE(Pixel(400 - 270, 650 - 480), (Render::Rgba32{255, 0, 0, 255})) << "not at its parent-relative place";
}

TEST_F(HitTestTest, AWordOfALabelIsHitAnywhereInItsRectangleWhileItHasText)
{
    SceneObject* canvas = MakeCanvas();
    auto* label = MakeRect(canvas, "Label", 100, 100, 200, 50)->AddComponent<Text>();
    runtime.RunFrames(1);

    struct Case
    {
        const char* text;
        Vector2 point;
        bool hit;
    };
    // The label spans x 100..300 and y 100..150. The third point is past its right edge, the
    // fourth above its top, and the last is inside but the text is empty.
    const Case cases[] = {{"Player ID: 42", {110, 110}, true},
                          {"Player ID: 42", {290, 140}, true},
                          {"Player ID: 42", {310, 120}, false},
                          {"Player ID: 42", {150, 160}, false},
                          {"", {150, 120}, false}};
    for (const Case& c : cases)
    {
        label->SetText(c.text);
        EXPECT_EQ(label->IsScreenPointOnWord(c.point), c.hit) << c.text << " at " << c.point.x << "," << c.point.y;
    }
}
