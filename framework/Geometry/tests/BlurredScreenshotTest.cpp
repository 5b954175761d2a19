/*
 * Tests the box blur on its own and then the screenshot path built on it. LinearBlur is checked
 * with one-pixel-thick strips whose averages can be worked out by hand. The fixture tests read
 * from a fake renderer with a fixed picture, while the camera test uses a headless SDL renderer to
 * see what a capture really contains. ScreenshotHelper and Screen keep static state, so the
 * screenshot tests reset both.
 */
#include "framework/Geometry/LinearBlur.h"
#include "framework/Geometry/ScreenshotHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using Engine::Render::PixelImage;
using Engine::Render::Rgba32;
using Engine::Render::Texture2D;
using Korvel::Framework::Core::ICameraBlurEffect;
using Korvel::Framework::Core::Helpers::LinearBlur;
using Korvel::Framework::Core::Helpers::ScreenshotHelper;

namespace
{
    // The strip is one pixel thick, so the pass across it averages copies of the same pixel and
    // changes nothing; the result shows one direction alone. Green repeats red, and the low alpha
    // reveals whether a pass ran.
    std::shared_ptr<Texture2D> Strip(const std::vector<uint8_t>& values, bool horizontal)
    {
        const int n = static_cast<int>(values.size());
        auto texture = std::make_shared<Texture2D>(horizontal ? n : 1, horizontal ? 1 : n);
        for (int i = 0; i < n; ++i)
            texture->SetPixel(horizontal ? i : 0, horizontal ? 0 : i, {values[i], values[i], 0, 10});
        return texture;
    }

    // Reads row by row, which gives the same order for a horizontal and a vertical strip.
    std::vector<uint8_t> Reds(const Texture2D& texture)
    {
        std::vector<uint8_t> reds;
        for (int y = 0; y < texture.Height(); ++y)
            for (int x = 0; x < texture.Width(); ++x)
                reds.push_back(texture.GetPixel(x, y).r);
        return reds;
    }

    TEST(LinearBlurTest, AveragesAWindowWithClampedEdgesInBothDirections)
    {
        struct Case
        {
            const char* Name;
            std::vector<uint8_t> Values;
            int Radius;
            int Iterations;
            std::vector<uint8_t> Expected;
        };
        // Edge pixels count again for positions outside: in the first case the left value is (0 +
        // 0 + 90) / 3 = 30 and the right one (90 + 180 + 180) / 3 = 150. With radius 2 the last
        // pixel sees 250 three times, so 750 / 5 = 150. The second iteration starts from 30, 90,
        // 150 and gives (30 + 30 + 90) / 3 = 50.
        const std::vector<Case> cases = {
            {"one pass, radius 1", {0, 90, 180}, 1, 1, {30, 90, 150}},
            {"radius 2 reaches past both edges", {0, 0, 0, 0, 250}, 2, 1, {0, 0, 50, 100, 150}},
            {"two iterations blur the blur", {0, 90, 180}, 1, 2, {50, 90, 130}},
            {"no iteration keeps the image", {0, 90, 180}, 1, 0, {0, 90, 180}},
        };
        for (const auto& c : cases)
        {
            for (const bool horizontal : {true, false})
            {
                SCOPED_TRACE(std::string(c.Name) + (horizontal ? " across" : " down"));
                LinearBlur blur;
                const auto result = blur.Blur(Strip(c.Values, horizontal), c.Radius, c.Iterations);
                // Disposing before the checks also shows that the result outlives the blur's own
                // references.
                blur.Dispose();
                ASSERT_NE(result, nullptr);
                EXPECT_EQ(Reds(*result), c.Expected);
                // The green channel is filtered too; alpha becomes opaque after a pass.
                EXPECT_EQ(result->GetPixel(0, 0).g, c.Expected[0]);
                // Without a pass the input texture itself comes back, so its alpha of 10 survives.
                EXPECT_EQ(result->GetPixel(0, 0).a, c.Iterations > 0 ? 255 : 10);
            }
        }
    }

    TEST(LinearBlurTest, DisposeReleasesEverythingButTheResult)
    {
        std::weak_ptr<Texture2D> source;
        std::shared_ptr<Texture2D> result;
        {
            LinearBlur blur;
            auto image = std::make_shared<Texture2D>(4, 4, Rgba32{200, 100, 50, 255});
            source = image;
            // Moving the image in gives up the test's own reference, so from here on the blur
            // alone keeps the source alive.
            result = blur.Blur(std::move(image), 1, 2);
            EXPECT_FALSE(source.expired());
            blur.Dispose();
            // Checked while blur still exists, so the release must come from Dispose and not from
            // the destructor.
            EXPECT_TRUE(source.expired());
        }
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result.use_count(), 1);
        // A uniform image is unchanged by averaging, even in the corner where the window is
        // clamped.
        EXPECT_EQ(result->GetPixel(3, 3).r, 200);
    }

    // A screen whose left half is white and right half black.
    class HalfWhiteScreen final : public Engine::Render::IRenderer
    {
    public:
        // Textures and render targets get different fixed handles; nothing is stored behind them.
        Engine::Render::TextureHandle CreateTexture(int, int, Engine::Render::PixelFormat, const void*) override
        {
            return 1;
        }
        void UpdateTexture(Engine::Render::TextureHandle, const void*) override {}
        void DestroyTexture(Engine::Render::TextureHandle) override {}
        Engine::Render::SizeI TextureSize(Engine::Render::TextureHandle) const override { return {}; }
        Engine::Render::TextureHandle CreateRenderTarget(int, int) override { return 2; }
        void SetTarget(Engine::Render::TextureHandle target) override { m_Target = target; }
        Engine::Render::TextureHandle Target() const override { return m_Target; }
        void Clear(Rgba32) override {}
        void DrawTriangles(Engine::Render::TextureHandle, std::span<const Engine::Render::Vertex>, std::span<const int>,
                           Engine::Render::BlendMode, const Engine::Render::RectI*) override
        {
        }
        // Ignores the current target and the rectangle's origin, so a capture of any size shows
        // the same picture. The halving is an integer division: at width 75, columns 0 to 36 are
        // white and 37 onwards black.
        PixelImage ReadPixels(const Engine::Render::RectI& rect) override
        {
            PixelImage image(rect.width, rect.height, {0, 0, 0, 255});
            for (int y = 0; y < rect.height; ++y)
                for (int x = 0; x < rect.width / 2; ++x)
                    image.SetPixel(x, y, {255, 255, 255, 255});
            return image;
        }
        void Present() override {}
        // A portrait screen, from which the expected capture height of 133 follows.
        Engine::Render::SizeI OutputSize() const override { return {540, 960}; }
        float Dpi() const override { return 160.0f; }
        int DrawCallCount() const override { return 0; }

    private:
        Engine::Render::TextureHandle m_Target = Engine::Render::NoTexture;
    };

    class BlurredScreenshotTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Clears an effect or sprite that an earlier test in the same process may have left
            // behind.
            ScreenshotHelper::Reset();
            // Without a camera, CaptureScreen would return its black fallback and not the
            // renderer's picture.
            Engine::SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
        }
        void TearDown() override
        {
            ScreenshotHelper::Reset();
            Engine::Screen::Reset();
        }

        // Must be declared before m_Pipeline, whose initialiser uses it; members are also
        // destroyed in reverse order, so the runtime outlives the pipeline.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Render::RenderPipeline m_Pipeline{m_Runtime.Get(), std::make_unique<HalfWhiteScreen>()};
    };

    TEST_F(BlurredScreenshotTest, ShrinksAndBlursTheScreenIntoASprite)
    {
        const auto sprite = ScreenshotHelper::TakeScreenshot(75, 2, 2);
        ASSERT_NE(sprite, nullptr);
        const auto& texture = *sprite->Texture();
        EXPECT_EQ(texture.Width(), 75);
        // 960 / 540 * 75 is 133.3, which is truncated.
        EXPECT_EQ(texture.Height(), 133);
        EXPECT_EQ(sprite->PixelsPerUnit(), 1.0f);
        EXPECT_EQ(sprite->Rect().width, 75.0f);
        // Two iterations of radius 2 reach 4 pixels, so the outer columns stay pure white and pure
        // black.
        EXPECT_EQ(texture.GetPixel(0, 60).r, 255);
        EXPECT_EQ(texture.GetPixel(74, 60).r, 0);
        // Column 37 is the first black one. Its window 35..39 holds two white columns, so it
        // becomes 2 / 5 of 255 = 102, and the second iteration averages 204, 153, 102, 51 and 0 to
        // 102 again.
        const uint8_t edge = texture.GetPixel(37, 60).r;
        EXPECT_GT(edge, 0);
        EXPECT_LT(edge, 255);
        EXPECT_EQ(texture.GetPixel(37, 60).a, 255);
    }

    // Stands outside the fixture because it needs a renderer that really draws, in place of the
    // fixed picture.
    TEST(BlurredScreenshotCameraTest, OnlyWhatTheMainCameraShowsIsCaptured)
    {
        ScreenshotHelper::Reset();
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Render::RenderPipeline pipeline(runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({100, 200}));
        // Needed for the LastFrame check below.
        pipeline.SetKeepLastFrame(true);

        // The main camera: red, with a green square on its left (100 pixels a unit).
        auto* main = Engine::SceneObject::Create("Main")->AddComponent<Engine::Render::Camera>();
        main->SetOrthographicSize(1);
        main->SetBackgroundColor(Engine::Color::Red());
        // Two cameras exist in this scene, so the one to capture is marked explicitly.
        main->SetIsMain(true);
        Engine::SceneObject* square = Engine::SceneObject::Create("Square");
        // The square is one unit wide and centred at -0.5, so it covers x 0..50 and y 50..150 of
        // the 100 by 200 screen, which is halved in the capture.
        square->GetTransform()->SetLocalPosition({-0.5f, 0, 0});
        auto texture = std::make_shared<Texture2D>(100, 100, Rgba32{0, 255, 0, 255});
        square->AddComponent<Engine::Render::SpriteRenderer>()->SetSprite(
            Engine::Render::Sprite::Create(texture, Engine::Render::RectF{0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f));
        // A later camera paints the whole screen blue, and an overlay a white band.
        auto* cover = Engine::SceneObject::Create("Cover")->AddComponent<Engine::Render::Camera>();
        // The greater depth makes this camera draw after the main one and hide its picture on
        // screen.
        cover->SetDepth(1);
        cover->SetBackgroundColor(Engine::Color::Blue());
        pipeline.AddPass(Engine::Render::RenderStage::Overlay,
                         [](Engine::Render::RenderPipeline& p) {
                             // The band covers rows 90 to 110, clear of the pixel checked at row
                             // 60.
                             p.GetPainter().FillRect({0, 90, 100, 20}, Rgba32{255, 255, 255, 255});
                         });
        runtime.RunFrames(1);
        // Confirms the set-up: this pixel lies inside the green square, yet the finished screen
        // shows blue there. A capture of the screen itself would therefore fail the checks that
        // follow.
        ASSERT_EQ(pipeline.LastFrame().Pixel(10, 60), (Rgba32{0, 0, 255, 255}));

        // Radius 0 and no iterations leave the pixels unblurred, so colours can be compared
        // exactly.
        const auto sprite = ScreenshotHelper::TakeScreenshot(50, 0, 0);
        ASSERT_NE(sprite, nullptr);
        const Texture2D& shot = *sprite->Texture();
        ASSERT_EQ(shot.Width(), 50);
        ASSERT_EQ(shot.Height(), 100);
        // The square spans x 0..25 and y 25..75 of the capture.
        EXPECT_EQ(shot.GetPixel(10, 50), (Rgba32{0, 255, 0, 255}));
        // To the right of the square, and in the next check above it, the main camera's red
        // background shows.
        EXPECT_EQ(shot.GetPixel(40, 50), (Rgba32{255, 0, 0, 255}));
        EXPECT_EQ(shot.GetPixel(10, 10), (Rgba32{255, 0, 0, 255}));
        // Red and green have no blue part, while the cover and the band both do, so one channel is
        // enough to detect either.
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                ASSERT_EQ(shot.GetPixel(x, y).b, 0) << "blue or white at " << x << ", " << y;
        // No fixture cleans up here, so the test clears the static state itself.
        ScreenshotHelper::Reset();
        Engine::Screen::Reset();
    }

    TEST_F(BlurredScreenshotTest, ANewBackgroundReplacesTheLastOne)
    {
        EXPECT_FALSE(ScreenshotHelper::HasNewBlur());
        // With no effect registered the task returns false and stores a sprite.
        EXPECT_FALSE(m_Runtime.Await(ScreenshotHelper::RenderBlurBackground(Engine::Color::White())));
        // A weak pointer watches the sprite without keeping it alive.
        std::weak_ptr<Engine::Render::Sprite> first = ScreenshotHelper::GetBackgroundSprite();
        ASSERT_FALSE(first.expired());

        EXPECT_FALSE(m_Runtime.Await(ScreenshotHelper::RenderBlurBackground(Engine::Color::White())));
        // The helper was the sprite's last owner, so replacing the background must free it.
        EXPECT_TRUE(first.expired());
        EXPECT_NE(ScreenshotHelper::GetBackgroundSprite(), nullptr);
        EXPECT_EQ(ScreenshotHelper::GetUIMaterial(), nullptr);
    }

    // Records the colours it is asked to render and finishes without waiting; it draws nothing.
    class CountingBlur final : public ICameraBlurEffect
    {
    public:
        Engine::Task<void> RenderBlur(Engine::Color color) override
        {
            Colors.push_back(color);
            co_return;
        }
        std::shared_ptr<Engine::Render::Material> GetUIMaterial() override { return nullptr; }

        std::vector<Engine::Color> Colors;
    };

    TEST_F(BlurredScreenshotTest, ARegisteredCameraEffectRendersTheBlurInstead)
    {
        auto effect = std::make_shared<CountingBlur>();
        // The test keeps its own reference so that it can inspect the recorded colours afterwards.
        ScreenshotHelper::CameraBlur = effect;
        EXPECT_TRUE(ScreenshotHelper::HasNewBlur());
        EXPECT_TRUE(m_Runtime.Await(ScreenshotHelper::RenderBlurBackground(Engine::Color::Red())));
        // One entry shows that the effect was called exactly once, and its red value that the
        // colour was passed through.
        ASSERT_EQ(effect->Colors.size(), 1u);
        EXPECT_EQ(effect->Colors[0].r, 1.0f);
        // SetUp cleared the sprite and the effect path does not touch it, so a sprite here would
        // mean a screenshot was taken as well.
        EXPECT_EQ(ScreenshotHelper::GetBackgroundSprite(), nullptr);
    }
} // namespace
