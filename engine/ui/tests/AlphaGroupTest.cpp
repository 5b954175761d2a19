/*
 * Checks what alpha groups, masks and text colour tags do to the finished picture, by reading back
 * pixels and counting draw calls. Objects are placed from the bottom-left corner with y upwards,
 * on a canvas as large as the 540 × 960 screen, so their positions can be read directly as pixels.
 * Changes to the scene reach the picture with the next RunFrames, so a frame has to run between a
 * change and the pixel checks that depend on it.
 */
#include "UiFixture.h"

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Engine::UI;

namespace
{
    class AlphaGroupTest : public UiFixture
    {
    protected:
        Image* WhiteSquare(SceneObject* parent, const char* name, float x, float y, float size = 40)
        {
            auto* image = MakeRect(parent, name, x, y, size, size)->AddComponent<Image>();
            image->SetColor(Color::White());
            return image;
        }
    };
} // namespace

TEST_F(AlphaGroupTest, AlphasMultiplyDownTheTreeUnlessAGroupIgnoresItsParents)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* outer = MakeRect(canvas, "Outer", 0, 0, 540, 960);
    outer->AddComponent<AlphaGroup>()->SetAlpha(0.5f);
    SceneObject* inner = MakeRect(outer, "Inner", 0, 0, 540, 960);
    auto* innerGroup = inner->AddComponent<AlphaGroup>();
    innerGroup->SetAlpha(0.5f);

    // The squares are 40 wide and stand side by side, so the samples at x 20, 70 and 120 each fall
    // into a different one, and x 200 into none.
    WhiteSquare(outer, "Half", 10, 10);
    WhiteSquare(inner, "Quarter", 60, 10);
    SceneObject* reset = MakeRect(inner, "Reset", 0, 0, 540, 960);
    auto* resetGroup = reset->AddComponent<AlphaGroup>();
    resetGroup->SetIgnoreParentGroups(true);
    WhiteSquare(reset, "Full", 110, 10);

    runtime.RunFrames(1);
    // White over the black clear colour at alpha a gives grey 255 × a.
    struct Case
    {
        int x;
        int grey;
    };
    // 0.5 × 255 is 127.5 and 0.25 × 255 is 63.75, so the tolerance of 2 leaves room for rounding.
    for (const Case c : {Case{20, 128}, Case{70, 64}, Case{120, 255}, Case{200, 0}})
        EXPECT_NEAR(Pixel(c.x, 20).r, c.grey, 2) << c.x;

    EXPECT_FLOAT_EQ(AlphaGroup::EffectiveAlphaAt(inner), 0.25f);
    EXPECT_FLOAT_EQ(AlphaGroup::EffectiveAlphaAt(reset), 1.0f);

    // A disabled group counts for nothing; alpha 0 hides everything below.
    innerGroup->SetEnabled(false);
    outer->GetComponent<AlphaGroup>()->SetAlpha(0);
    runtime.RunFrames(1);
    EXPECT_EQ(Pixel(70, 20).r, 0);
    EXPECT_EQ(Pixel(120, 20).r, 255) << "still ignoring its parents";
}

TEST_F(AlphaGroupTest, MasksClipWhatIsBelowThem)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* window = MakeRect(canvas, "Window", 100, 100, 50, 50);
    auto* frame = window->AddComponent<Image>();
    frame->SetColor(Color::Red());
    auto* mask = window->AddComponent<Mask>();
    // Covers x 80 to 280 and y 110 to 310, while the window covers 100 to 150 on both axes. The
    // samples at x 90 and 200 are thus in the square but outside the window, and y 105 is in the
    // window just below the square.
    WhiteSquare(window, "Wide", -20, 10, 200);

    runtime.RunFrames(1);
    EXPECT_EQ(Pixel(120, 140).r, 255);
    EXPECT_EQ(Pixel(120, 140).g, 255) << "the child over the mask's own graphic";
    EXPECT_EQ(Pixel(90, 140).r, 0) << "clipped at the left";
    EXPECT_EQ(Pixel(200, 140).r, 0) << "clipped at the right";
    EXPECT_EQ(Pixel(120, 105).g, 0) << "the red frame below the child";
    EXPECT_EQ(Pixel(120, 105).r, 255);

    mask->SetShowMaskGraphic(false);
    runtime.RunFrames(1);
    EXPECT_EQ(Pixel(120, 105).r, 0) << "the mask's graphic hidden";
}

TEST_F(AlphaGroupTest, TextDrawsItsColourRuns)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* label = MakeRect(canvas, "Label", 0, 900, 540, 60);
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("<color=#00FF00>GGGG</color>RRRR");
    text->SetColor(Color::Red());

    runtime.RunFrames(1);
    int green = 0;
    int red = 0;
    for (int x = 0; x < 540; ++x)
        for (int y = 900; y < 960; ++y)
        {
            const auto p = Pixel(x, y);
            // The limits let through nearly pure colours, so glyph edges blended with the
            // background count for neither run. Fifty pixels is a loose minimum that does not hang
            // on exact glyph shapes.
            green += p.g > 200 && p.r < 50 ? 1 : 0;
            red += p.r > 200 && p.g < 50 ? 1 : 0;
        }
    EXPECT_GT(green, 50) << "the tagged run in the tag's colour";
    EXPECT_GT(red, 50) << "the rest in the text's colour";
}

TEST_F(AlphaGroupTest, WhatAMaskHidesWhollyIsNotDrawn)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* window = MakeRect(canvas, "Window", 100, 100, 50, 50);
    window->AddComponent<RectMask>();
    WhiteSquare(window, "Inside", 5, 5);
    runtime.RunFrames(1);
    // The baseline with one visible square; it must not be zero, or the comparisons below would
    // also hold when nothing is drawn.
    const int shown = pipeline->LastDrawCalls();
    ASSERT_GT(shown, 0);

    // Scrolled out below the window: a square and a label.
    Image* hidden = WhiteSquare(window, "Below", 5, -200);
    // The label lies at y 0 to 30, below the window's bottom edge at 100 but still on the screen,
    // so it is the mask that has to drop it.
    auto* label = MakeRect(window, "Label", 0, -100, 50, 30)->AddComponent<Text>();
    label->SetText("Hidden");
    runtime.RunFrames(1);
    EXPECT_EQ(pipeline->LastDrawCalls(), shown) << "nothing more is sent";
    EXPECT_EQ(Pixel(120, 120), (Render::Rgba32{255, 255, 255, 255}));

    // Back across the window's bottom edge.
    RectOf(hidden->Owner())->SetAnchoredPosition({5, -30});
    // The square now covers y 70 to 110 and the label 80 to 110, so ten rows of each reach into
    // the window.
    RectOf(label->Owner())->SetAnchoredPosition({0, -20});
    runtime.RunFrames(1);
    // Two graphics come back but one call is added, as the square needs no call beyond the one for
    // the white square already shown.
    EXPECT_EQ(pipeline->LastDrawCalls(), shown + 1) << "the label's run";
    EXPECT_EQ(Pixel(110, 102), (Render::Rgba32{255, 255, 255, 255})) << "the square's top";
}
