#include "engine/render/SdlRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine::Render;

namespace
{
    constexpr Rgba32 Red{255, 0, 0, 255};
    constexpr Rgba32 Green{0, 255, 0, 255};
    constexpr Rgba32 Blue{0, 0, 255, 255};
    constexpr Rgba32 White{255, 255, 255, 255};
    constexpr Rgba32 Black{0, 0, 0, 255};

    class SdlRendererTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            renderer = SdlRenderer::CreateHeadless({64, 48});
            ASSERT_NE(renderer, nullptr);
            renderer->Clear(Black);
        }

        Rgba32 At(int x, int y) { return renderer->ReadPixels({x, y, 1, 1}).Pixel(0, 0); }

        std::unique_ptr<SdlRenderer> renderer;
    };
} // namespace

TEST_F(SdlRendererTest, ScreenPointsAreBottomLeftBased)
{
    Painter painter(*renderer);
    painter.FillRect({0, 0, 10, 5}, Red);
    painter.FillRect({54, 43, 10, 5}, Green);
    painter.Flush();

    EXPECT_EQ(At(2, 2), Red);
    EXPECT_EQ(At(60, 45), Green);
    EXPECT_EQ(At(2, 45), Black);
    EXPECT_EQ(renderer->OutputSize(), (SizeI{64, 48}));

    const PixelImage whole = renderer->ReadPixels({0, 0, 64, 48});
    EXPECT_EQ(whole.Pixel(0, 0), Red);
    // Stored rows are top first, as in an image file.
    EXPECT_EQ(whole.Data()[0], 0);
    EXPECT_EQ(whole.Data()[(47 * 64 + 0) * 4], 255);
}

TEST_F(SdlRendererTest, TexturesAreUprightAndTintedByVertexColour)
{
    // 2×2: bottom row red, green; top row blue, white (bottom-left based).
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixel(0, 0, Red);
    texture->SetPixel(1, 0, Green);
    texture->SetPixel(0, 1, Blue);
    texture->SetPixel(1, 1, White);

    Painter painter(*renderer);
    painter.DrawTexture(texture, {0, 0, 20, 20}, {0, 0, 1, 1}, White);
    painter.DrawTexture(texture, {30, 0, 20, 20}, {0, 0, 1, 1}, Rgba32{255, 0, 0, 255});
    painter.Flush();

    EXPECT_EQ(At(5, 5), Red);
    EXPECT_EQ(At(15, 5), Green);
    EXPECT_EQ(At(5, 15), Blue);
    EXPECT_EQ(At(15, 15), White);
    EXPECT_EQ(At(45, 15), Red) << "white tinted red";
    EXPECT_EQ(At(45, 5), Black) << "green tinted red";
}

TEST_F(SdlRendererTest, UnscaledTexturesAreDrawnTexelForTexel)
{
    // Text runs are drawn at their own size; every texel must land on its pixel.
    for (const SizeI size : {SizeI{7, 3}, SizeI{33, 17}, SizeI{1, 1}})
    {
        auto texture = std::make_shared<Texture2D>(size.width, size.height);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                texture->SetPixel(x, y, {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 13), 99, 255});
        renderer->Clear(Black);
        Painter painter(*renderer);
        painter.DrawTexture(texture, {3, 2, static_cast<float>(size.width), static_cast<float>(size.height)},
                            {0, 0, 1, 1}, White);
        painter.Flush();
        const PixelImage drawn = renderer->ReadPixels({3, 2, size.width, size.height});
        int wrong = 0;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                wrong += drawn.Pixel(x, y) == texture->GetPixel(x, y) ? 0 : 1;
        EXPECT_EQ(wrong, 0) << size.width << "x" << size.height;
    }
}

TEST_F(SdlRendererTest, MirroredAndRotatedQuadsKeepTheirTexels)
{
    // 8×8 in four quadrants (a quarter-turned picture is drawn as triangles, which
    // sample about a texel short, so the quadrants are wide).
    auto texture = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture->SetPixel(x, y, y < 4 ? (x < 4 ? Red : Green) : (x < 4 ? Blue : White));

    struct Case
    {
        const char* name;
        Affine2D transform;
        // Screen points of the texels red, green, blue and white.
        PointF red, green, blue, white;
    };
    const Case cases[] = {
        {"mirrored in x", {-1, 0, 0, 1, 20, 0}, {15, 5}, {5, 5}, {15, 15}, {5, 15}},
        {"mirrored in y", {1, 0, 0, -1, 0, 20}, {5, 15}, {15, 15}, {5, 5}, {15, 5}},
        {"turned a quarter", {0, 1, -1, 0, 20, 0}, {15, 5}, {15, 15}, {5, 5}, {5, 15}},
    };
    for (const auto& c : cases)
    {
        renderer->Clear(Black);
        Painter painter(*renderer);
        painter.DrawTexture(texture, {0, 0, 20, 20}, {0, 0, 1, 1}, White, c.transform);
        painter.Flush();
        auto at = [&](PointF p) { return At(static_cast<int>(p.x), static_cast<int>(p.y)); };
        EXPECT_EQ(at(c.red), Red) << c.name;
        EXPECT_EQ(at(c.green), Green) << c.name;
        EXPECT_EQ(at(c.blue), Blue) << c.name;
        EXPECT_EQ(at(c.white), White) << c.name;
    }
}

TEST_F(SdlRendererTest, ClipAndAlphaBlending)
{
    Painter painter(*renderer);
    painter.SetClip(RectI{10, 10, 10, 10});
    painter.FillRect({0, 0, 64, 48}, White);
    painter.SetClip(std::nullopt);
    painter.FillRect({40, 0, 10, 10}, Rgba32{255, 255, 255, 128});
    painter.Flush();

    EXPECT_EQ(At(15, 15), White);
    EXPECT_EQ(At(5, 5), Black);
    EXPECT_EQ(At(25, 15), Black);
    const Rgba32 half = At(45, 5);
    EXPECT_NEAR(half.r, 128, 2);
}

TEST_F(SdlRendererTest, RenderTargetsDrawOffScreen)
{
    const TextureHandle target = renderer->CreateRenderTarget(8, 8);
    ASSERT_NE(target, NoTexture);
    renderer->SetTarget(target);
    renderer->Clear(Blue);
    {
        Painter painter(*renderer);
        painter.FillRect({0, 0, 4, 8}, Red);
        painter.Flush();
        EXPECT_EQ(renderer->ReadPixels({1, 1, 1, 1}).Pixel(0, 0), Red);
        EXPECT_EQ(renderer->ReadPixels({6, 1, 1, 1}).Pixel(0, 0), Blue);
        renderer->SetTarget(NoTexture);
        EXPECT_EQ(At(1, 1), Black);

        painter.DrawTexture(target, {0, 0, 16, 16}, {0, 0, 1, 1}, White);
        painter.Flush();
    }
    EXPECT_EQ(At(2, 2), Red);
    EXPECT_EQ(At(12, 2), Blue);
}

TEST_F(SdlRendererTest, ScreenshotRoundTripsThroughPng)
{
    Painter painter(*renderer);
    painter.FillRect({0, 0, 32, 48}, Red);
    painter.Flush();

    const auto path = std::filesystem::temp_directory_path() / ("zelvan_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Screenshot::Capture(*renderer, path.string()));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    const PixelImage loaded = Screenshot::LoadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.Width(), 64);
    ASSERT_EQ(loaded.Height(), 48);
    EXPECT_EQ(loaded.Pixel(3, 40), Red);
    EXPECT_EQ(loaded.Pixel(40, 3), Black);
}

TEST_F(SdlRendererTest, ScreenshotToAMissingFolderFailsCleanly)
{
    EXPECT_FALSE(Screenshot::Capture(*renderer, "/nonexistent-folder/zelvan/shot.png"));
}
