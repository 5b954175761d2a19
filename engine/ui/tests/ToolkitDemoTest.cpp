/*
 * Builds the demo scene afresh in each test, runs frames on the fixture's headless runtime, then
 * checks the outcome by world corners, by pixels of a saved screenshot or by the click count.
 * Rectangles, probes and clicks share one coordinate system, pixels from the bottom left, so a
 * probe or click point can be worked out from the expected rectangles. Moving an element in the
 * scene therefore means updating its rectangle, its probes and its click points together.
 */
#include "ToolkitDemo.h"
#include "UiFixture.h"

#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <filesystem>

using namespace Engine;
using namespace Engine::UI;

namespace
{
    // A rectangle on the screen (bottom-left origin) from an element's world corners.
    Rect ScreenRect(const SceneObject* object)
    {
        // Corner 0 serves as the minimum and corner 2 as the maximum. The cast result is used
        // directly, so the object's transform must be a LayoutRect.
        const auto corners = dynamic_cast<LayoutRect*>(object->GetTransform())->GetWorldCorners();
        return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    // Compares per channel and ignores alpha.
    bool Near(Render::Rgba32 a, Render::Rgba32 b, int tolerance = 2)
    {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    class ToolkitDemoTest : public UiFixture
    {
    };
} // namespace

TEST_F(ToolkitDemoTest, TheSceneLaysOutAndDrawsAsExpected)
{
    // The process id keeps test processes running at the same time from sharing one file.
    const auto path =
        (std::filesystem::temp_directory_path() / ("zelvan_demo_" + std::to_string(::getpid()) + ".png")).string();
    pipeline->SetScreenshotPath(path);
    auto demo = BuildToolkitDemo();
    runtime.RunFrames(30);
    ASSERT_TRUE(pipeline->WriteScreenshot());
    const Render::PixelImage shot = Render::Screenshot::LoadPng(path);
    std::filesystem::remove(path);
    // Fatal checks, because the probes below index fixed pixels of a 540 × 960 image.
    ASSERT_EQ(shot.Width(), 540);
    ASSERT_EQ(shot.Height(), 960);

    // The panel: 360 × 380, centred 40 above the middle. The buttons fill its width inside
    // the 20 padding, 100 high, 20 apart, from its top.
    EXPECT_EQ(ScreenRect(demo->panel), Rect(90, 330, 360, 380));
    // The panel's top is 330 + 380 = 710, so the first button starts at 710 - 20 - 100 = 590 and
    // each next one 120 lower.
    const Rect expected[3] = {Rect(110, 590, 320, 100), Rect(110, 470, 320, 100), Rect(110, 350, 320, 100)};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ScreenRect(demo->buttons[i]->Owner()), expected[i]) << i;
    EXPECT_EQ(ScreenRect(demo->hexagon->Owner()), Rect(210, 110, 120, 120));

    struct Probe
    {
        const char* what;
        int x, y;
        Render::Rgba32 color;
    };
    // Button probes sit 10 in from a corner, clear of the centred label. The last probe lies
    // inside the image's rectangle but must show the background, which proves the shape is not
    // drawn as a full square.
    const Probe probes[] = {
        {"background", 20, 20, Render::ToRgba32(0.12f, 0.14f, 0.2f, 1)},
        {"panel padding", 100, 340, Render::ToRgba32(0.2f, 0.24f, 0.32f, 1)},
        {"panel between buttons", 270, 580, Render::ToRgba32(0.2f, 0.24f, 0.32f, 1)},
        {"play button", 120, 600, Render::ToRgba32(0.8f, 0.25f, 0.2f, 1)},
        {"cards button", 120, 480, Render::ToRgba32(0.25f, 0.65f, 0.3f, 1)},
        {"shop button", 420, 360, Render::ToRgba32(0.25f, 0.4f, 0.8f, 1)},
        {"hexagon fill", 270, 125, {76, 138, 63, 255}},
        {"beside the hexagon's point", 215, 225, Render::ToRgba32(0.12f, 0.14f, 0.2f, 1)},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(Near(shot.Pixel(p.x, p.y), p.color))
            << p.what << ": " << int(shot.Pixel(p.x, p.y).r) << "," << int(shot.Pixel(p.x, p.y).g) << ","
            << int(shot.Pixel(p.x, p.y).b);

    // The labels are drawn: white pixels in the middle of the play button, gold in the title.
    int white = 0;
    // Red and green are enough: the button's own green is about 64, far below 230.
    for (int y = 620; y < 660; ++y)
        for (int x = 220; x < 320; ++x)
            white += shot.Pixel(x, y).r > 230 && shot.Pixel(x, y).g > 230 ? 1 : 0;
    EXPECT_GT(white, 40);
    int gold = 0;
    for (int y = 820; y < 920; ++y)
        for (int x = 150; x < 390; ++x)
            gold += Near(shot.Pixel(x, y), Render::ToRgba32(1, 0.85f, 0.3f, 1), 30) ? 1 : 0;
    EXPECT_GT(gold, 100);
}

TEST_F(ToolkitDemoTest, ThePlayButtonCountsItsClicks)
{
    auto demo = BuildToolkitDemo();
    // The centre of the first button: 110 + 160, 590 + 50.
    Click({270, 640});
    Click({270, 640});
    Click({270, 400}); // the shop button: not counted
    EXPECT_EQ(demo->Clicks(), 2);
    EXPECT_NE(demo->footer->GetText().find(">2<"), std::string::npos);
}

TEST_F(ToolkitDemoTest, ItScalesWithTheScreen)
{
    // On a screen twice the reference the canvas doubles.
    pipeline.reset();
    // The old pipeline is reset first, since assignment alone would construct the new one while
    // the old still exists.
    pipeline =
        std::make_unique<Render::RenderPipeline>(runtime.Get(), Render::SdlRenderer::CreateHeadless({1080, 1920}));
    auto demo = BuildToolkitDemo();
    runtime.RunFrames(1);
    EXPECT_EQ(ScreenRect(demo->panel), Rect(180, 660, 720, 760));
}
