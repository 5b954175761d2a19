/*
 * Runs the canvas scaler and its companion components in a headless scene and compares the
 * resulting scales, positions and black bars with worked numbers. The fixture builds a camera, a
 * canvas and a scaler for a given screen size and lets one frame start them. Tests then change the
 * screen, the settings or the references and call Refresh by hand to have the change applied. The
 * scaler publishes itself and its canvas scale through statics, so the fixture resets them before
 * and after each test.
 */
#include "framework/CanvasScaler/CanvasScalerCustom.h"
#include "framework/CanvasScaler/ScaleComponents.h"

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvel::Framework::Core::CanvasScaler;

namespace
{
    class CanvasScalerCustomTest : public ::testing::Test
    {
    protected:
        CanvasScalerCustomTest() { CanvasScalerCustom::ResetStatics(); }
        ~CanvasScalerCustomTest() override
        {
            // A destructor body runs before the members are destroyed, so the statics are reset
            // while the runtime still exists. The screen is shared as well: a size or safe area
            // left here would reach the next test.
            CanvasScalerCustom::ResetStatics();
            Screen::Reset();
        }

        // A scaler on a full-HD reference with a camera and a canvas, started at once.
        CanvasScalerCustom* MakeScaler(int width, int height, bool blackBorder = true)
        {
            Screen::SetSize(width, height);
            settings = std::make_shared<CanvasScalerSettings>();
            settings->RefrenceWidth = 1920;
            settings->RefrenceHeight = 1080;
            settings->BlackBorder = blackBorder;
            SceneObject* cameraObject = SceneObject::Create("Camera");
            camera = cameraObject->AddComponent<Render::Camera>();
            canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<UI::LayoutRect>();
            SceneObject* object = SceneObject::Create("Scaler");
            auto* scaler = object->AddComponent<CanvasScalerCustom>();
            // The references are filled in before RunFrames, because the scaler does its first
            // scaling in that frame and needs the settings, the camera and the canvas for it.
            scaler->Settings = settings;
            scaler->m_Camera = camera;
            scaler->m_Canvas = canvas->GetTransform();
            runtime.RunFrames(1);
            return scaler;
        }

        // A bar that is only marked for destruction can still be found by name, so it counts as
        // absent here. That lets a test look right after Refresh, without running a frame first.
        SceneObject* Bar(CanvasScalerCustom* scaler, const char* name)
        {
            SceneObject* bar = scaler->Owner()->Find(name);
            return bar != nullptr && !bar->IsDestroyPending() ? bar : nullptr;
        }

        Testing::HeadlessRuntime runtime;
        std::shared_ptr<CanvasScalerSettings> settings;
        // Not owned: the camera and the canvas live in the scene, and each MakeScaler call points
        // these at the new objects.
        Render::Camera* camera = nullptr;
        SceneObject* canvas = nullptr;
    };
} // namespace

TEST_F(CanvasScalerCustomTest, TheWorkedExamples)
{
    struct Case
    {
        int width, height;
        float sx, sy, offsetX, offsetY;
        bool sideBars, topBars;
    };
    // At 2560 × 1080 the width used is 2.3 × 1080 = 2484, so sx = 2484 / 1920 = 1.29375 and (2560
    // − 2484) / 2 = 38 px stay free on either side. At 1440 × 1080 the ratio 1.3333 is below 1.59,
    // so sy = 1.3333 / 1.59 ≈ 0.8386 and (1080 − 905.66) / 2 ≈ 87.17 px stay free above and below.
    const Case cases[] = {
        {1920, 1080, 1, 1, 0, 0, false, false},
        {2560, 1080, 1.29375f, 1, 38, 0, true, false},
        {1440, 1080, 0.75f, 0.838574f, 0, 87.1698f, false, true},
    };
    for (const auto& c : cases)
    {
        CanvasScalerCustom* scaler = MakeScaler(c.width, c.height);
        EXPECT_NEAR(scaler->m_CanvasScaleX, c.sx, 1e-5) << c.width;
        EXPECT_NEAR(scaler->m_CanvasScaleY, c.sy, 1e-5) << c.width;
        EXPECT_NEAR(scaler->m_DefaultOffsetX, c.offsetX, 1e-3) << c.width;
        EXPECT_NEAR(scaler->m_DefaultOffsetY, c.offsetY, 1e-3) << c.width;
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), static_cast<float>(c.height) / 2);
        const Vector3 scale = canvas->GetTransform()->LocalScale();
        // The depth scale repeats the Y scale, which shows only where the two differ, as at 1440 ×
        // 1080.
        EXPECT_EQ(scale, Vector3(scaler->m_CanvasScaleX, scaler->m_CanvasScaleY, scaler->m_CanvasScaleY));
        EXPECT_EQ(*CanvasScalerCustom::m_CanvasScale, scale);
        EXPECT_EQ(canvas->GetTransform()->LocalPosition(), Vector3(0, 0, 90));
        EXPECT_EQ(CanvasScalerCustom::Instance.Get(), scaler);

        EXPECT_EQ(Bar(scaler, "~Left") != nullptr, c.sideBars) << c.width;
        EXPECT_EQ(Bar(scaler, "~Right") != nullptr, c.sideBars) << c.width;
        EXPECT_EQ(Bar(scaler, "~Top") != nullptr, c.topBars) << c.width;
        EXPECT_EQ(Bar(scaler, "~Bottom") != nullptr, c.topBars) << c.width;
        if (c.sideBars)
        {
            // 38 / 1.29375 ≈ 29.37 canvas units, enlarged by 2.5 (the safe-area switch is on).
            const Vector3 left = Bar(scaler, "~Left")->GetTransform()->LocalScale();
            EXPECT_NEAR(left.x, 73.43f, 0.01f);
            EXPECT_NEAR(left.y, 1080 * 2.5f, 0.01f);
            // The bar begins at the edge of the reference, 1920 / 2 = 960, and its centre lies
            // half its width further out, at about 996.7.
            EXPECT_NEAR(Bar(scaler, "~Right")->GetTransform()->LocalPosition().x, 960 + 73.43f / 2, 0.01f);
            auto* renderer = Bar(scaler, "~Left")->GetComponent<Render::SpriteRenderer>();
            EXPECT_EQ(renderer->SortingOrder(), 100);
            EXPECT_EQ(renderer->GetColor(), Color::Black());
        }
        if (c.topBars)
        {
            const Vector3 top = Bar(scaler, "~Top")->GetTransform()->LocalScale();
            // 87.17 / 0.8386 ≈ 103.95 canvas units: the thickness of the top bar is not multiplied
            // by 2.5 as that of the side bars is.
            EXPECT_NEAR(top.y, 103.95f, 0.01f);
            EXPECT_NEAR(Bar(scaler, "~Bottom")->GetTransform()->LocalPosition().y, -(540 + 103.95f / 2), 0.01f);
        }
        // The scaler goes at once, so that the next case starts without an older one competing for
        // Instance. Its camera and canvas stay in the scene.
        DestroyNow(scaler->Owner());
    }
}

TEST_F(CanvasScalerCustomTest, BarsGoWhenTheBordersAreSwitchedOffAndStripsShiftTheCanvas)
{
    CanvasScalerCustom* scaler = MakeScaler(2560, 1080);
    ASSERT_NE(Bar(scaler, "~Left"), nullptr);
    settings->BlackBorder = false;
    // Changed settings take effect here: Refresh also has to remove the bars that an earlier pass
    // made.
    scaler->Refresh();
    EXPECT_EQ(Bar(scaler, "~Left"), nullptr);
    EXPECT_EQ(Bar(scaler, "~Right"), nullptr);

    // A banner strip of 100 px at the bottom of a 1920 × 1080 screen: the usable height is
    // 980, the margins are too small for it, so the canvas moves up.
    Screen::SetSize(1920, 1080);
    settings->ShiftYBottom = 100;
    scaler->Refresh();
    EXPECT_NEAR(scaler->m_CanvasScaleY, 980.0f / 1080.0f, 1e-6);
    // The centred canvas leaves (1080 − 980) / 2 = 50 px below it. The strip needs 100, so the
    // canvas moves up by the missing 50.
    EXPECT_NEAR(scaler->m_ShiftY, 100 - scaler->m_DefaultOffsetY, 1e-3);
    EXPECT_NEAR(canvas->GetTransform()->LocalPosition().y, scaler->m_ShiftY, 1e-6);
}

TEST_F(CanvasScalerCustomTest, TheSafeAreaReplacesTheScreenAndTheBottomStrip)
{
    CanvasScalerCustom* scaler = MakeScaler(1920, 1080, false);
    // Switched on only after the first frame, so the scaler has already scaled once for the full
    // screen and must replace those results.
    scaler->AndroidScreenSafeArea = true;
    Screen::SetSafeArea(Rect(40, 30, 1800, 1000));
    settings->ShiftYBottom = 200; // a banner height written by the game
    scaler->Refresh();
    // Refresh writes the bottom inset of the safe area, its y of 30, back into the shared
    // settings, so the 200 set above is lost.
    EXPECT_FLOAT_EQ(settings->ShiftYBottom, 30);
    EXPECT_FLOAT_EQ(scaler->m_ScreenWidth, 1800);
    EXPECT_FLOAT_EQ(scaler->m_ScreenHeight, 1000);
    // Half of the safe height, 1000 / 2, and not half of the 1080 px screen.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 500);
    EXPECT_EQ(canvas->GetTransform()->LocalPosition(), Vector3(scaler->m_ShiftX, scaler->m_ShiftY, 90));
}

TEST_F(CanvasScalerCustomTest, MissingReferencesAreReported)
{
    // The capture must exist before Refresh is called, or the messages would be missed.
    Log::ScopedCapture capture;
    CanvasScalerCustom* scaler = MakeScaler(1920, 1080);
    scaler->m_Camera = nullptr;
    scaler->Refresh();
    EXPECT_TRUE(capture.Contains("Camera object not setup"));
    // The camera is put back first, so that the second message can only be caused by the canvas.
    scaler->m_Camera = camera;
    scaler->m_Canvas = nullptr;
    scaler->Refresh();
    EXPECT_TRUE(capture.Contains("Canvas object not setup"));

    // Without a settings asset the defaults are used (540 × 960).
    scaler->m_Canvas = canvas->GetTransform();
    scaler->Settings = nullptr;
    Screen::SetSize(540, 960);
    scaler->Refresh();
    // The screen is as wide as the default reference: 540 / 540 = 1.
    EXPECT_FLOAT_EQ(scaler->m_CanvasScaleX, 1);
}

TEST_F(CanvasScalerCustomTest, CompanionsRescaleFromTheScaler)
{
    // 1440 × 1080: sx 0.75, sy ≈ 0.8386.
    CanvasScalerCustom* scaler = MakeScaler(1440, 1080, false);
    const float sx = scaler->m_CanvasScaleX;
    const float sy = scaler->m_CanvasScaleY;

    SceneObject* ratio = SceneObject::Create("Ratio");
    auto* constant = ratio->AddComponent<ScaleConstantRatio>();
    SceneObject* custom = SceneObject::Create("Custom");
    custom->GetTransform()->SetLocalScale({2, 2, 2});
    custom->AddComponent<ScaleCustomByCanvas>();
    SceneObject* background = SceneObject::Create("Background");
    background->AddComponent<UI::LayoutRect>();
    auto* image = background->AddComponent<UI::Image>();
    image->SetSprite(Render::Sprite::CreatePlaceholder("bg", 720, 540));
    auto* fullscreen = background->AddComponent<ScaleImageFullscreen>();
    runtime.RunFrames(1);

    // Multiplied by the canvas scale, this ratio makes the height follow sx: 0.8386 × (0.75 /
    // 0.8386) = 0.75. Disabling the component brings Y back to 1 on the next frame.
    EXPECT_EQ(ratio->GetTransform()->LocalScale(), Vector3(1, sx / sy, 0));
    constant->Enabled = false;
    runtime.RunFrames(1);
    EXPECT_EQ(ratio->GetTransform()->LocalScale(), Vector3(1, 1, 0));
    // Two frames have run by now, yet the factor is applied once to the original 2. Rescaling the
    // current value each frame would have compounded it.
    EXPECT_EQ(custom->GetTransform()->LocalScale(), Vector3(2 * sx, 2 * sy, 2 * sy));
    // The sprite is half the screen in both directions, so it needs a factor of 2, divided by the
    // canvas scale: 2 / 0.75 ≈ 2.667 and 2 / 0.8386 ≈ 2.385.
    EXPECT_EQ(background->GetTransform()->LocalScale(), Vector3(1440 / 720.0f / sx, 1080 / 540.0f / sy, 1));
    EXPECT_EQ(background->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
    (void)fullscreen;
}

TEST_F(CanvasScalerCustomTest, ScrollItemsMakeRoomForTheBottomStrip)
{
    struct Case
    {
        int height;
        float strip;
        float advancedY;
        float shiftY;
    };
    // a = (h − strip) / h; the advanced rule lifts by a × strip / 2 above 800, the other by
    // (480 / h) × strip / 2 above 480.
    const Case cases[] = {{960, 96, 0.9f * 96 / 2, 480.0f / 960 * 96 / 2}, {400, 40, 20, 20}};
    for (const auto& c : cases)
    {
        Screen::SetSize(540, c.height);
        SceneObject* holder = SceneObject::Create("Holder");
        holder->AddComponent<UI::LayoutRect>();
        holder->AddComponent<UI::CanvasScaler>();
        SceneObject* item = SceneObject::Create("Item");
        // The start values differ from the expected ones, so the checks below can tell what is
        // overwritten (x and y) from what is kept (z).
        item->GetTransform()->SetLocalPosition({5, 5, 7});
        SceneObject* other = SceneObject::Create("Other");
        other->GetTransform()->SetLocalPosition({5, 5, 7});
        auto* advanced = holder->AddComponent<CanvasScalerAdvanced>();
        advanced->m_ShiftYBottom = c.strip;
        advanced->m_ScrollItems = {item};
        auto* shift = holder->AddComponent<CanvasScalerShiftY>();
        shift->m_ShiftYBottom = c.strip;
        shift->m_ScrollItems = {other};
        // No frame runs in this test; the results come from these direct calls, so the strip and
        // the items have to be set before them.
        advanced->Refresh();
        shift->Refresh();
        const float a = (static_cast<float>(c.height) - c.strip) / static_cast<float>(c.height);
        EXPECT_NEAR(item->GetTransform()->LocalPosition().y, c.advancedY, 1e-4) << c.height;
        EXPECT_NEAR(other->GetTransform()->LocalPosition().y, c.shiftY, 1e-4) << c.height;
        EXPECT_EQ(item->GetTransform()->LocalPosition().x, 0);
        EXPECT_EQ(item->GetTransform()->LocalPosition().z, 7);
        EXPECT_EQ(item->GetTransform()->LocalScale(), Vector3(a, a, 1));
        EXPECT_FLOAT_EQ(shift->m_ScaleFactor, a);
    }
}
