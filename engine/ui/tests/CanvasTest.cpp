/*
 * Checks how a canvas gets its size and scale from the screen, and how a world-space canvas is
 * drawn, clicked and measured through a camera. The screen is 540 × 960 pixels, and the camera
 * tests use an orthographic size of 480, which makes one world unit one pixel and lets the
 * expected positions be worked out by hand. Layout and scaling take effect in the render phase, so
 * a frame runs before rectangles or pixels are read.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using namespace Engine;
using namespace Engine::UI;

namespace
{
    class CanvasTest : public UiFixture
    {
    };
} // namespace

TEST_F(CanvasTest, ACanvasMakesItsObjectALayoutRectangle)
{
    SceneObject* object = SceneObject::Create("Plain");
    object->AddComponent<Canvas>();
    ASSERT_NE(RectOf(object), nullptr);
    runtime.RunFrames(1);
    EXPECT_EQ(RectOf(object)->GetRect().Size(), Vector2(540, 960)) << "a screen canvas covers the screen";
    // Half of 540 × 960: the root is placed by its centre.
    EXPECT_EQ(RectOf(object)->LocalPosition(), Vector3(270, 480, 0));
}

TEST_F(CanvasTest, ScalingWithTheScreenSize)
{
    SceneObject* object = MakeCanvas();
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({540, 960});
    struct Case
    {
        Vector2 screen;
        ScreenMatchMode mode;
        float match;
        float factor;
    };
    // Against the 540 × 960 reference, a 1080 × 480 screen has a width ratio of 2 and a height
    // ratio of 0.5. Match 0 takes the width ratio, 1 the height ratio, and 0.5 blends them
    // geometrically: √2 × √0.5 = 1, where a plain mean would give 1.25. Expand takes the smaller
    // ratio and Shrink the larger.
    const Case cases[] = {
        {{1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {{1080, 960}, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {{1080, 960}, ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        {{1080, 480}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1},
        {{1080, 480}, ScreenMatchMode::Expand, 0, 0.5f},
        {{1080, 480}, ScreenMatchMode::Shrink, 0, 2},
    };
    for (const auto& c : cases)
    {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(c.screen), c.factor) << c.screen.x << "x" << c.screen.y;
    }
    scaler->SetScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(0);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(object->GetComponent<Canvas>()->ScaleFactor(), 1);

    scaler->SetUiScaleMode(ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    runtime.RunFrames(1);
    EXPECT_EQ(RectOf(object)->GetRect().Size(), Vector2(270, 480)) << "canvas units are two pixels";
    EXPECT_EQ(RectOf(object)->LocalScale(), Vector3(2, 2, 1));
}

TEST_F(CanvasTest, AWorldCanvasIsSeenThroughItsCamera)
{
    SceneObject* cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Render::Camera>();
    // This is half the view's height, so 960 units fill the 960 pixels of the screen.
    camera->SetOrthographicSize(480);
    camera->SetBackgroundColor(Color::Black());
    cameraObject->GetTransform()->SetLocalPosition({0, 0, -10});

    // A 540 × 960 canvas centred at the origin, scaled by a half: it covers the middle of the screen.
    SceneObject* object = MakeCanvas("World");
    auto* canvas = object->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    RectOf(object)->SetSizeDelta({540, 960});
    RectOf(object)->SetLocalScale({0.5f, 0.5f, 1});
    SceneObject* square = MakeRect(object, "Square", 0, 0, 540, 960);
    // With both anchors on the canvas's bottom-left corner the square keeps its own size of 540 ×
    // 960 and fills the canvas.
    RectOf(square)->SetAnchorMin({0, 0});
    RectOf(square)->SetAnchorMax({0, 0});
    RectOf(square)->SetAnchoredPosition({0, 0});
    square->AddComponent<Image>()->SetColor(Color::Red());
    int clicks = 0;
    square->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });

    runtime.RunFrames(1);
    // The halved canvas is 270 × 480 pixels around (270, 480), so it spans x 135 to 405 and y 240
    // to 720. That puts x 100 outside and (140, 250) just inside the lower left corner.
    EXPECT_EQ(Pixel(270, 480).r, 255);
    EXPECT_EQ(Pixel(100, 480).r, 0) << "outside the half-size canvas";
    EXPECT_EQ(Pixel(140, 250).r, 255);
    Click({270, 480});
    Click({100, 480});
    EXPECT_EQ(clicks, 1);

    // An empty mask sees no layer, so UiSystem::Collect leaves the canvas out even though this is
    // its own camera.
    camera->SetCullingMask(0);
    runtime.RunFrames(1);
    EXPECT_EQ(Pixel(270, 480).r, 0);
}

// A dragged piece follows the pointer in screen points on an overlay canvas (and outside any
// canvas), and through the main camera on a canvas that a camera shows.
TEST_F(CanvasTest, AScreenPointLiesOnTheCanvasAsItsRenderModeShowsIt)
{
    SceneObject* cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Render::Camera>();
    camera->SetOrthographicSize(480);
    cameraObject->GetTransform()->SetLocalPosition({0, 0, -10});
    SceneObject* loose = SceneObject::Create("Loose");
    SceneObject* overlay = MakeRect(MakeCanvas("Overlay"), "Piece", 0, 0, 10, 10);
    SceneObject* shown = MakeCanvas("World");
    shown->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    shown->GetComponent<Canvas>()->SetWorldCamera(camera);
    SceneObject* piece = MakeRect(shown, "Piece", 0, 0, 10, 10);
    runtime.RunFrames(1);
    ASSERT_EQ(Render::Camera::Main(), camera);

    EXPECT_EQ(ScreenPointOnCanvas(*loose, {100, 200}), Vector3(100, 200, 0));
    EXPECT_EQ(ScreenPointOnCanvas(*overlay, {100, 200}), Vector3(100, 200, 0));
    // The camera looks at the origin, so the screen's centre (270, 480) is world (0, 0), and (100,
    // 200) becomes (-170, -280).
    const Vector3 seen = camera->ScreenToWorldPoint({100, 200, 0});
    EXPECT_EQ(ScreenPointOnCanvas(*piece, {100, 200}), Vector3(seen.x, seen.y, 0));
    // Without this the check above would also pass if the point came back unchanged on both sides.
    EXPECT_NE(seen.x, 100.0f) << "the camera moves the point";
}
