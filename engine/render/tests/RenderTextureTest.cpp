/*
 * Checks that a camera can draw once into a RenderTexture, at the screen's size or smaller,
 * without disturbing the renderer it borrows. The fixture builds a small scene whose colours tell
 * the sources apart, so a pixel read back shows whether the camera's own sprites, a screen-pixel
 * source, another camera or an overlay pass reached the target. The lifetime test counts textures
 * on a NullRenderer instead, because it is about who frees a handle and what a RenderTexture does
 * once its pipeline is gone.
 */
#include "engine/render/RenderTexture.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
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
    constexpr Rgba32 Black{0, 0, 0, 255};
    constexpr Rgba32 Red{255, 0, 0, 255};
    constexpr Rgba32 Green{0, 255, 0, 255};
    constexpr Rgba32 Blue{0, 0, 255, 255};
    constexpr Rgba32 Yellow{255, 255, 0, 255};

    std::shared_ptr<Sprite> Solid(Rgba32 color)
    {
        auto texture = std::make_shared<Texture2D>(100, 100, color);
        return Sprite::Create(texture, RectF{0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f);
    }

    // Draws in screen pixels through one camera, as a camera canvas does.
    class ScreenPixelsSource final : public ICameraDrawableSource
    {
    public:
        explicit ScreenPixelsSource(const Camera* camera) : m_Camera(camera)
        {
            // The scene is handed a bare pointer to this object, so the destructor has to take it
            // out again.
            SceneRenderer::Current().AddSource(this);
        }
        ~ScreenPixelsSource() override
        {
            // Find, unlike Current, is checked for null here: the scene may already be gone when
            // the source is destroyed.
            if (auto* scene = SceneRenderer::Find())
                scene->RemoveSource(this);
        }
        void Collect(const Camera& camera, std::vector<CameraDrawable>& out) override
        {
            // The scene asks with the camera being drawn. Comparing addresses keeps the strip out
            // of the other camera's picture.
            if (&camera == m_Camera)
                out.push_back({0, 0, 0, [](Painter& painter, const CameraView&) {
                                   painter.FillRect({0, 0, 40, 20}, Red);
                               }});
        }

    private:
        const Camera* m_Camera;
    };

    // A 200 x 100 screen. The main camera shows a green one-unit square in the middle and
    // a red strip at the bottom left in screen pixels; a second camera above it shows a
    // yellow square at the left, and an overlay pass paints the top right blue.
    class RenderTextureTest : public ::testing::Test
    {
    protected:
        RenderTextureTest() : pipeline(runtime.Get(), SdlRenderer::CreateHeadless({200, 100}))
        {
            camera = SceneObject::Create("Main")->AddComponent<Camera>();
            // Half the height in world units: 100 pixels show 2 units, so one unit is 50 pixels
            // and the green square spans x 75 to 125.
            camera->SetOrthographicSize(1);
            camera->SetBackgroundColor(Color::Black());
            // Everything but layer 5, which is where the yellow square goes.
            camera->SetCullingMask(~(1 << 5));
            camera->SetIsMain(true);

            Camera* other = SceneObject::Create("Other")->AddComponent<Camera>();
            other->SetOrthographicSize(1);
            other->SetDepth(1);
            // It is drawn after the main camera because of its higher depth. Clearing here would
            // wipe the main camera's picture.
            other->SetClearFlags(CameraClearFlags::Nothing);
            other->SetCullingMask(1 << 5);

            SceneObject::Create("Green")->AddComponent<SpriteRenderer>()->SetSprite(Solid(Green));
            SceneObject* yellow = SceneObject::Create("Yellow");
            yellow->SetLayer(5);
            // 1.5 units left of the centre is 100 - 75 = 25 pixels, so the yellow square covers x
            // 0 to 50.
            yellow->GetTransform()->SetLocalPosition({-1.5f, 0, 0});
            yellow->AddComponent<SpriteRenderer>()->SetSprite(Solid(Yellow));

            pipeline.AddPass(RenderStage::Overlay,
                             [](RenderPipeline& p) {
                                 p.GetPainter().FillRect({160, 80, 40, 20}, Blue);
                             });
            // LastFrame is read by the tests after RunFrames has returned, so the pipeline has to
            // keep it.
            pipeline.SetKeepLastFrame(true);
        }
        ~RenderTextureTest() override { Screen::Reset(); }

        // The pipeline is built from the runtime, so the runtime is declared first and destroyed
        // last.
        Testing::HeadlessRuntime runtime;
        RenderPipeline pipeline;
        Camera* camera = nullptr;
    };
} // namespace

TEST_F(RenderTextureTest, ACameraDrawsOnlyWhatItShowsScaledToTheTarget)
{
    ScreenPixelsSource strip(camera);
    runtime.RunFrames(1);
    // The screen has every camera and the overlay.
    ASSERT_EQ(pipeline.LastFrame().Pixel(100, 50), Green);
    ASSERT_EQ(pipeline.LastFrame().Pixel(25, 50), Yellow);
    ASSERT_EQ(pipeline.LastFrame().Pixel(190, 90), Blue);

    struct Case
    {
        const char* Name;
        int Width, Height;
        // Test points are given in screen pixels and divided by this for the target: (190, 90)
        // becomes (95, 45) at half size.
        int Divisor;
    };
    const Case cases[] = {{"the screen's size", 200, 100, 1}, {"half the screen's size", 100, 50, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        RenderTexture target(c.Width, c.Height, "Capture");
        ASSERT_TRUE(target.IsCreated());
        EXPECT_TRUE(camera->RenderOnce(target));
        const PixelImage seen = target.ReadPixels({0, 0, c.Width, c.Height});
        ASSERT_EQ(seen.Width(), c.Width);
        const auto at = [&](int x, int y) { return seen.Pixel(x / c.Divisor, y / c.Divisor); };
        EXPECT_EQ(at(100, 50), Green);
        EXPECT_EQ(at(10, 10), Red);
        // On the screen this spot is yellow. In the target it shows the main camera's own
        // background.
        EXPECT_EQ(at(24, 50), Black) << "the other camera's square";
        EXPECT_EQ(at(190, 90), Black) << "the overlay";
    }
    // The edge of the square, halved, falls inside a pixel and mixes.
    RenderTexture half(100, 50);
    camera->RenderOnce(half);
    // At half size the square starts at 75 / 2 = 37.5, so pixel 37 is about half green and half
    // black.
    const Rgba32 edge = half.ReadPixels({37, 25, 1, 1}).Pixel(0, 0);
    EXPECT_GT(edge.g, 0);
    EXPECT_LT(edge.g, 255);
}

TEST_F(RenderTextureTest, WithoutAClearOnlyWhatIsDrawnCovers)
{
    camera->SetClearFlags(CameraClearFlags::Nothing);
    for (const int width : {200, 100})
    {
        RenderTexture target(width, width / 2);
        camera->RenderOnce(target);
        const PixelImage seen = target.ReadPixels({0, 0, width, width / 2});
        EXPECT_EQ(seen.Pixel(width / 2, width / 4), Green) << width;
        // The camera draws nothing in this corner. Alpha 0 shows that the target began transparent
        // and that no background was painted over it.
        EXPECT_EQ(seen.Pixel(width - 1, 0).a, 0) << width;
    }
}

TEST_F(RenderTextureTest, TheRenderersTargetAndTheScreenAreLeftAlone)
{
    runtime.RunFrames(1);
    const PixelImage before = pipeline.LastFrame();
    RenderTexture elsewhere(10, 10);
    RenderTexture target(50, 25);
    // A target other than the screen is set first, so that putting back the screen by habit would
    // be noticed.
    pipeline.Renderer().SetTarget(elsewhere.Handle());
    EXPECT_TRUE(camera->RenderOnce(target));
    EXPECT_EQ(pipeline.Renderer().Target(), elsewhere.Handle());
    // NoTexture selects the screen again, so the next read takes the screen's pixels and not those
    // of the small target.
    pipeline.Renderer().SetTarget(NoTexture);
    const PixelImage screen = pipeline.Renderer().ReadPixels({0, 0, 200, 100});
    for (const auto& [x, y] : {std::pair{25, 50}, std::pair{190, 90}, std::pair{100, 50}})
        EXPECT_EQ(screen.Pixel(x, y), before.Pixel(x, y)) << x << ", " << y;
}

TEST(RenderTextureLifetimeTest, TheTargetGoesWithTheTextureOrWithItsPipeline)
{
    Testing::HeadlessRuntime runtime;
    Log::ScopedCapture capture;
    std::unique_ptr<RenderTexture> outlived;
    {
        auto renderer = std::make_unique<NullRenderer>(SizeI{200, 100});
        // The pipeline takes over the renderer on the next line. This pointer stays good for as
        // long as the pipeline lives.
        NullRenderer* null = renderer.get();
        RenderPipeline pipeline(runtime.Get(), std::move(renderer));
        Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        {
            RenderTexture target(50, 25);
            // The count is the NullRenderer's live textures, here just the target itself.
            EXPECT_EQ(null->TextureCount(), 1);
            EXPECT_TRUE(camera->RenderOnce(target));
            EXPECT_EQ(null->TextureCount(), 1) << "the steps in between are freed";
        }
        EXPECT_EQ(null->TextureCount(), 0);
        // Made inside the pipeline's scope but owned outside it, so the pipeline is destroyed
        // first.
        outlived = std::make_unique<RenderTexture>(20, 20, "Late");
        EXPECT_TRUE(outlived->IsCreated());
    }
    EXPECT_FALSE(outlived->IsCreated());
    EXPECT_EQ(outlived->Renderer(), nullptr);
    // With no renderer left to ask, reading gives an empty image instead of failing.
    EXPECT_TRUE(outlived->ReadPixels({0, 0, 20, 20}).Empty());
    // Destroyed on purpose while no pipeline exists: there is no renderer left to free the handle
    // with.
    outlived.reset();

    // Made without a pipeline: the object can be used but is not created, and the reason goes to
    // the log.
    RenderTexture nothingDraws(20, 20, "Orphan");
    EXPECT_FALSE(nothingDraws.IsCreated());
    EXPECT_TRUE(capture.Contains("cannot be made"));
    Screen::Reset();
}

TEST_F(RenderTextureTest, AClearFillsTheTargetAndLeavesTheRenderersTargetAlone)
{
    RenderTexture elsewhere(10, 10);
    RenderTexture target(40, 20);
    // As above, another target is current, so Clear has to switch to its own and back.
    pipeline.Renderer().SetTarget(elsewhere.Handle());
    target.Clear(Green);
    EXPECT_EQ(pipeline.Renderer().Target(), elsewhere.Handle());
    const PixelImage seen = target.ReadPixels({0, 0, 40, 20});
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{39, 19}, std::pair{20, 10}})
        EXPECT_EQ(seen.Pixel(x, y), Green) << x << ", " << y;
    // Done before the two textures go out of scope, so the renderer is not left on a target that
    // is being freed.
    pipeline.Renderer().SetTarget(NoTexture);
}
