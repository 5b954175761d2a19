/*
 * Checks how cameras, sprites and lines end up as pixels on a 200 x 100 screen. The fixture sets
 * up one camera at 50 pixels a unit over a black background. The drawing tests then build scene
 * objects, run one frame and look at single pixels of the kept last frame. Positions in the tests
 * follow from that scale: world (0, 0) is pixel (100, 50), with y going up.
 */
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Render;

namespace
{
    constexpr Rgba32 Red{255, 0, 0, 255};
    constexpr Rgba32 Green{0, 255, 0, 255};
    constexpr Rgba32 Blue{0, 0, 255, 255};

    // At 100 pixels a unit, the default size gives a sprite one unit wide, or 50 pixels on this
    // screen.
    std::shared_ptr<Sprite> Solid(Rgba32 color, int size = 100)
    {
        auto texture = std::make_shared<Texture2D>(size, size, color);
        return Sprite::Create(texture, RectF{0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f},
                              100.0f);
    }

    class SceneRendererTest : public ::testing::Test
    {
    protected:
        SceneRendererTest() : pipeline(runtime.Get(), SdlRenderer::CreateHeadless({200, 100}))
        {
            SceneObject* cameraObject = SceneObject::Create("Camera");
            camera = cameraObject->AddComponent<Camera>();
            // 100 pixels high for 2 world units: 50 pixels a unit, centred on (0, 0).
            camera->SetOrthographicSize(1);
            camera->SetBackgroundColor(Color::Black());
            // At reads LastFrame, so without this there would be no picture to look at.
            pipeline.SetKeepLastFrame(true);
        }
        ~SceneRendererTest() override { Screen::Reset(); }

        // Shows the last frame that was run. Changes to the scene are not seen until RunFrames is
        // called again.
        Rgba32 At(int x, int y) { return pipeline.LastFrame().Pixel(x, y); }

        Testing::HeadlessRuntime runtime;
        RenderPipeline pipeline;
        Camera* camera = nullptr;
    };
} // namespace

TEST_F(SceneRendererTest, CamerasMapWorldUnitsToPixels)
{
    EXPECT_EQ(camera->WorldToScreenPoint({0, 0, 10}), Vector3(100, 50, 10));
    // One unit right and one down: 100 + 50 = 150 and 50 - 50 = 0. The last number is the distance
    // along z from the camera.
    EXPECT_EQ(camera->WorldToScreenPoint({1, -1, 0}), Vector3(150, 0, 0));
    camera->Owner()->GetTransform()->SetLocalPosition({2, 0, -10});
    // With the camera at x 2 and z -10, the same x is the middle column, and z 0 is 10 in front of
    // it.
    EXPECT_EQ(camera->WorldToScreenPoint({2, 1, 0}), Vector3(100, 100, 10));
    // The way back: 50 pixels right of the middle is one unit, 2 + 1 = 3, and 10 in front of z -10
    // is 0.
    EXPECT_EQ(camera->ScreenToWorldPoint({150, 50, 10}), Vector3(3, 0, 0));
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(SceneRendererTest, SpritesSortByLayerThenOrderThenDistance)
{
    // Three overlapping one-unit squares at the centre.
    struct Case
    {
        const char* name;
        int redOrder, greenOrder, blueOrder;
        // A smaller z is nearer to the camera. In the last case green has z 9, the farthest, and
        // still wins by its order.
        float redZ, greenZ, blueZ;
        Rgba32 top;
    };
    const Case cases[] = {
        {"highest order wins", 2, 1, 0, 0, 0, 0, Red},
        {"same order: the nearest wins", 0, 0, 0, 5, 1, 3, Green},
        {"order before distance", 0, 1, 0, 0, 9, 0, Green},
    };
    // The objects are made once and changed for each case, so every case sets all orders and
    // positions.
    SceneObject* red = SceneObject::Create("Red");
    SceneObject* green = SceneObject::Create("Green");
    SceneObject* blue = SceneObject::Create("Blue");
    auto* r = red->AddComponent<SpriteRenderer>();
    auto* g = green->AddComponent<SpriteRenderer>();
    auto* b = blue->AddComponent<SpriteRenderer>();
    r->SetSprite(Solid(Red));
    g->SetSprite(Solid(Green));
    b->SetSprite(Solid(Blue));
    for (const auto& c : cases)
    {
        r->SetSortingOrder(c.redOrder);
        g->SetSortingOrder(c.greenOrder);
        b->SetSortingOrder(c.blueOrder);
        red->GetTransform()->SetLocalPosition({0, 0, c.redZ});
        green->GetTransform()->SetLocalPosition({0, 0, c.greenZ});
        blue->GetTransform()->SetLocalPosition({0, 0, c.blueZ});
        runtime.RunFrames(1);
        EXPECT_EQ(At(100, 50), c.top) << c.name;
    }

    // One unit is 50 pixels: the square spans 75..125 × 25..75.
    EXPECT_EQ(At(80, 30), Green);
    EXPECT_EQ(At(70, 30), (Rgba32{0, 0, 0, 255}));

    // A culling mask without the object's layer hides it; a mask of 0 hides everything.
    green->SetLayer(3);
    // The other two squares stay on the default layer, so the mask leaves out green alone.
    camera->SetCullingMask(~(1 << 3));
    runtime.RunFrames(1);
    EXPECT_EQ(At(100, 50), Blue) << "red and blue tie: the later one is drawn last";
    camera->SetCullingMask(0);
    runtime.RunFrames(1);
    EXPECT_EQ(At(100, 50), (Rgba32{0, 0, 0, 255}));
}

TEST_F(SceneRendererTest, FlippedSpritesAndLines)
{
    // Left half red, right half green; flipped, the sides swap.
    auto texture = std::make_shared<Texture2D>(100, 100, Red);
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x)
            texture->SetPixel(x, y, Green);
    SceneObject* object = SceneObject::Create("Sprite");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(texture));
    // The texture is red on the left, so after the flip green is expected at x 85 and red at x
    // 115.
    sprite->SetFlipX(true);

    SceneObject* lineObject = SceneObject::Create("Line");
    auto* line = lineObject->AddComponent<LineRenderer>();
    // From -2 to 2 the line spans the whole width. At y -0.8 its middle is pixel row 50 - 40 = 10,
    // and a width of 0.2 makes it 10 pixels thick, rows 5 to 15.
    line->SetPositions({{-2, -0.8f, 0}, {2, -0.8f, 0}});
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.2f);
    line->SetStartColor(Color::Blue());
    line->SetEndColor(Color::Blue());
    line->SetSortingOrder(1);

    runtime.RunFrames(1);
    EXPECT_EQ(At(85, 50), Green);
    EXPECT_EQ(At(115, 50), Red);
    EXPECT_EQ(At(10, 10), Blue);
    EXPECT_EQ(At(190, 10), Blue);
    // Above the line's upper edge at 15 and left of the sprite, so the background shows.
    EXPECT_EQ(At(10, 20), (Rgba32{0, 0, 0, 255}));
}

TEST_F(SceneRendererTest, ALineGradientKeepsEachColourUpToItsKeyWithoutBlending)
{
    LineGradient gradient;
    // Out of order on purpose: keys are sorted.
    gradient.SetKeys({{Color::Red(), 1.0f}, {Color::Green(), 0.25f}}, {{1.0f, 1.0f}});
    struct Case
    {
        float Time;
        Color Expected;
    };
    // A key's own time still has its colour: 0.25 is green and 0.26 already red. Past the last key
    // its colour goes on, as 1.5 shows.
    for (const Case& test : {Case{0.0f, Color::Green()}, Case{0.25f, Color::Green()}, Case{0.26f, Color::Red()},
                             Case{1.0f, Color::Red()}, Case{1.5f, Color::Red()}})
        EXPECT_EQ(gradient.Evaluate(test.Time), test.Expected) << test.Time;
    LineGradient fading;
    // Alpha comes first and time second. A time between two keys takes the later key's alpha: 0.5
    // gets 1 from the key at 0.75, and 0.9 gets 0 from the key at 1. With no colour keys the
    // colour is white.
    fading.SetKeys({}, {{0.0f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.75f}, {0.0f, 1.0f}});
    EXPECT_EQ(fading.Evaluate(0.0f).a, 0.0f);
    EXPECT_EQ(fading.Evaluate(0.5f), Color::White());
    EXPECT_EQ(fading.Evaluate(0.9f).a, 0.0f);

    // Drawn: the first quarter green, the rest red, with no blend at the key.
    SceneObject* lineObject = SceneObject::Create("Line");
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.2f);
    line->SetColorGradient(gradient);
    runtime.RunFrames(1);
    EXPECT_EQ(At(10, 50), Green);
    // The line is 200 pixels long, so the key at 0.25 falls on x 50. Points 5 pixels to either
    // side must be pure green and pure red.
    EXPECT_EQ(At(45, 50), Green);
    EXPECT_EQ(At(55, 50), Red);
    EXPECT_EQ(At(190, 50), Red);
}
