/*
 * Checks the SDL renderer by drawing through a Painter and reading pixels back. The Painter
 * batches its drawing, so the tests flush before they read or change the target. The first group
 * looks at single pixels of a 64 x 48 off-screen surface whose origin is at the bottom left. The
 * SdlRendererDirectWrites tests play the same drawing with direct writes on and off, with SDL's
 * own result as the measure, and check where a clear shows through. The last test draws into a
 * window of SDL's dummy driver.
 */
#include "engine/render/SdlRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <vector>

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
            // A fatal failure in SetUp keeps the test body from running on a null renderer.
            ASSERT_NE(renderer, nullptr);
            renderer->Clear(Black);
        }

        // Reads one pixel of the current target. What a painter has not flushed yet is not in it.
        Rgba32 At(int x, int y) { return renderer->ReadPixels({x, y, 1, 1}).Pixel(0, 0); }

        std::unique_ptr<SdlRenderer> renderer;
    };
} // namespace

TEST_F(SdlRendererTest, ScreenPointsAreBottomLeftBased)
{
    Painter painter(*renderer);
    painter.FillRect({0, 0, 10, 5}, Red);
    // Ends exactly at the top right corner: 54 + 10 = 64 and 43 + 5 = 48.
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
    // Row 47 is the last one stored and so the bottom of the picture. Its first byte is the red
    // channel of the pixel at (0, 0). Byte 0 belongs to the top left pixel, which is black.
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
    // Two texels over 20 pixels make each one a 10-pixel square, and the points below are the
    // middles of those squares.
    painter.DrawTexture(texture, {0, 0, 20, 20}, {0, 0, 1, 1}, White);
    // A tint multiplies channel by channel: white keeps its red, while green has no red to keep
    // and turns black.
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
        // The texel's colour tells its place, so a shift by one shows up. The largest values, 32 *
        // 7 = 224 and 16 * 13 = 208, still fit in a byte.
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                texture->SetPixel(x, y, {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 13), 99, 255});
        renderer->Clear(Black);
        Painter painter(*renderer);
        painter.DrawTexture(texture, {3, 2, static_cast<float>(size.width), static_cast<float>(size.height)},
                            {0, 0, 1, 1}, White);
        painter.Flush();
        const PixelImage drawn = renderer->ReadPixels({3, 2, size.width, size.height});
        // Wrong texels are counted and checked once, so a shifted picture gives one failure and
        // not hundreds.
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
        // The first four numbers turn and mirror, the last two move. For the quarter turn a point
        // (x, y) goes to (20 - y, x), so the middle of the red quadrant, (5, 5), lands on (15, 5).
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
        // The cases share one renderer, so the last picture has to go first.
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
    // Leaves x 10 to 20 and y 10 to 20 of the fill that follows, although that fill spans the
    // whole surface.
    painter.SetClip(RectI{10, 10, 10, 10});
    painter.FillRect({0, 0, 64, 48}, White);
    // Without lifting the clip, the next fill at x 40 would be cut away completely.
    painter.SetClip(std::nullopt);
    painter.FillRect({40, 0, 10, 10}, Rgba32{255, 255, 255, 128});
    painter.Flush();

    EXPECT_EQ(At(15, 15), White);
    EXPECT_EQ(At(5, 5), Black);
    EXPECT_EQ(At(25, 15), Black);
    const Rgba32 half = At(45, 5);
    // White at alpha 128 over black gives about 128. The margin of 2 allows for different ways of
    // rounding.
    EXPECT_NEAR(half.r, 128, 2);
}

TEST_F(SdlRendererTest, RenderTargetsDrawOffScreen)
{
    const TextureHandle target = renderer->CreateRenderTarget(8, 8);
    ASSERT_NE(target, NoTexture);
    // From here on, clearing, drawing and reading go to the target until NoTexture is set.
    renderer->SetTarget(target);
    renderer->Clear(Blue);
    {
        Painter painter(*renderer);
        painter.FillRect({0, 0, 4, 8}, Red);
        painter.Flush();
        // Read while the target is still set, so these are its own pixels: red in the left 4
        // columns and blue in the rest.
        EXPECT_EQ(renderer->ReadPixels({1, 1, 1, 1}).Pixel(0, 0), Red);
        EXPECT_EQ(renderer->ReadPixels({6, 1, 1, 1}).Pixel(0, 0), Blue);
        renderer->SetTarget(NoTexture);
        // The screen still has the black from SetUp, so nothing drawn into the target leaked out.
        EXPECT_EQ(At(1, 1), Black);

        // Shown at twice its size, so the border between red and blue moves from x 4 to x 8.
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

    // The process id in the name keeps parallel test runs apart.
    const auto path = std::filesystem::temp_directory_path() / ("zelvan_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Screenshot::Capture(*renderer, path.string()));
    // No file with the .tmp ending may be left next to the finished picture.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    const PixelImage loaded = Screenshot::LoadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.Width(), 64);
    ASSERT_EQ(loaded.Height(), 48);
    // High up in the red left half. The point after it is low down in the black right half.
    EXPECT_EQ(loaded.Pixel(3, 40), Red);
    EXPECT_EQ(loaded.Pixel(40, 3), Black);
}

TEST_F(SdlRendererTest, ScreenshotToAMissingFolderFailsCleanly)
{
    // The folder does not exist, so Capture has to report failure by its return value.
    EXPECT_FALSE(Screenshot::Capture(*renderer, "/nonexistent-folder/zelvan/shot.png"));
}

namespace
{
    // Random pixels: about a quarter transparent, a quarter opaque, the rest in between.
    std::shared_ptr<Texture2D> Noise(std::mt19937& random, int width, int height)
    {
        auto texture = std::make_shared<Texture2D>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const uint32_t bits = random();
                // The two lowest bits choose the kind of alpha: 0 gives transparent, 1 gives
                // opaque, and 2 or 3 take the top byte as it is.
                const uint8_t alpha = static_cast<uint8_t>(bits % 4 == 0 ? 0 : bits % 4 == 1 ? 255 : bits >> 24);
                texture->SetPixel(x, y,
                                  {static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
                                   static_cast<uint8_t>(bits >> 4), alpha});
            }
        return texture;
    }
} // namespace

TEST(SdlRendererDirectWrites, RectanglesGiveTheSamePixelsAsSdlItself)
{
    // Fills and copies at fractional places, partly off the surface, clipped or not, batched
    // with quads SDL must still draw (scaled, mirrored): drawn once by our own row writes and
    // once by SDL, over the same noisy background.
    constexpr SizeI Size{64, 48};
    // A fixed seed repeats the same drawing on each run, so a failure can be reproduced.
    std::mt19937 random(20240611);
    const auto background = Noise(random, Size.width, Size.height);
    // The last one opaque: its untinted copies are written as they are.
    const std::shared_ptr<Texture2D> textures[] = {Noise(random, 1, 1), Noise(random, 7, 3), Noise(random, 23, 17),
                                                   Noise(random, 40, 9), Noise(random, 19, 11)};
    for (int y = 0; y < textures[4]->Height(); ++y)
        for (int x = 0; x < textures[4]->Width(); ++x)
        {
            // Only alpha is changed. The colours stay noisy, so a texel written to the wrong place
            // is still noticed.
            Rgba32 texel = textures[4]->GetPixel(x, y);
            texel.a = 255;
            textures[4]->SetPixel(x, y, texel);
        }
    auto coordinate = [&](int from, int to)
    { return static_cast<float>(from * 64 + random() % ((to - from) * 64)) / 64; };
    auto channel = [&] { return static_cast<uint8_t>(random()); };
    // A quarter of the colours are fully transparent and a quarter fully opaque, the two ends
    // where blending could take a shortcut. The rest get a random alpha, which can hit those ends
    // too.
    auto color = [&]
    {
        const uint32_t pick = random() % 4;
        const uint8_t alpha = pick == 0 ? 0 : pick == 1 ? 255 : channel();
        return Rgba32{channel(), channel(), channel(), alpha};
    };
    // A quarter of the tints are plain white, which means no tint, and a quarter only fade. The
    // other half change the colour as well.
    auto tint = [&]
    {
        switch (random() % 4)
        {
        case 0:
            return White;
        case 1:
            return Rgba32{255, 255, 255, channel()};
        default:
            return color();
        }
    };

    // The drawing is recorded first and played later, once for each renderer. Random values are
    // drawn while recording and captured by value; calling random() inside a closure would give
    // the two renderers different pictures.
    std::vector<std::function<void(Painter&)>> draws;
    // Played first, so later draws blend over noise and not over one flat colour.
    draws.push_back([&](Painter& p) { p.DrawTexture(background, {0, 0, 64, 48}, {0, 0, 1, 1}, White); });
    for (int i = 0; i < 400; ++i)
    {
        // Set for about a quarter of the draws. The clip can start left of or below the surface
        // and can have no width or height at all.
        std::optional<RectI> clip;
        if (random() % 4 == 0)
            clip = RectI{static_cast<int>(random() % 50) - 5, static_cast<int>(random() % 40) - 5,
                         static_cast<int>(random() % 40), static_cast<int>(random() % 30)};
        const float x = coordinate(-12, 70);
        const float y = coordinate(-12, 54);
        // The closures below that capture by copy keep their own shared pointer to this texture.
        const auto& texture = textures[random() % 5];
        const float w = static_cast<float>(texture->Width());
        const float h = static_cast<float>(texture->Height());
        std::function<void(Painter&)> draw;
        // Seven equally likely choices: two for fills, one for a plain quad, two for whole
        // textures, one for a part of a texture and one for a scaled or mirrored copy.
        switch (random() % 7)
        {
        case 0:
        case 1:
            // Sizes go from 0 to just under 30 in steps of 1/64, so an empty rectangle is possible
            // too.
            draw = [rect = RectF{x, y, coordinate(0, 30), coordinate(0, 30)}, c = color()](Painter& p)
            { p.FillRect(rect, c); };
            break;
        case 2:
        {
            // Only the first corner gets a random colour here. The loop below copies it to the
            // others, which makes the quad one flat colour.
            const Vertex corners[4] = {
                {{x, y}, {}, color()}, {{x, y + 9}, {}, {}}, {{x + 13, y + 9}, {}, {}}, {{x + 13, y}, {}, {}}};
            std::vector<Vertex> quad(corners, corners + 4);
            for (Vertex& v : quad)
                v.color = corners[0].color;
            draw = [quad](Painter& p) {
                // Two triangles that make up the 13 x 9 rectangle, listed from its second corner
                // and without blending. This is a rectangle that does not come through FillRect.
                p.Triangles(NoTexture, quad, std::vector<int>{1, 2, 3, 1, 3, 0}, BlendMode::None);
            };
            break;
        }
        case 3:
        case 4:
            draw = [=, t = tint()](Painter& p) { p.DrawTexture(texture, {x, y, w, h}, {0, 0, 1, 1}, t); };
            break;
        case 5:
        {
            // A block of whole texels of the texture, at its own size.
            const int left = static_cast<int>(random() % texture->Width());
            const int bottom = static_cast<int>(random() % texture->Height());
            // The size is at least 1 and never runs past the edge: in a texture 23 wide with left
            // at 20, the width is 1, 2 or 3.
            const int width = 1 + static_cast<int>(random() % (texture->Width() - left));
            const int height = 1 + static_cast<int>(random() % (texture->Height() - bottom));
            // Texels divided by the texture's size. w and h are floats, so this is not an integer
            // division.
            const RectF uv{left / w, bottom / h, width / w, height / h};
            draw = [=, t = tint()](Painter& p) {
                p.DrawTexture(texture, {x, y, static_cast<float>(width), static_cast<float>(height)}, uv, t);
            };
            break;
        }
        default:
        {
            // Maps x to 2x + w - x = x + w and x + w back to x, so the copy is mirrored within its
            // own place.
            const Affine2D mirrored{-1, 0, 0, 1, 2 * x + w, 0};
            // A mirrored copy keeps its width and is scaled in height alone. The other kind is
            // scaled by the same factor both ways, from 0 to just under 3.
            draw = [=, t = tint(), scale = coordinate(0, 3), mirror = random() % 2 == 0](Painter& p) {
                p.DrawTexture(texture, {x, y, mirror ? w : w * scale, h * scale}, {0, 0, 1, 1}, t,
                              mirror ? mirrored : Affine2D{});
            };
            break;
        }
        }
        draws.push_back(
            [clip, draw](Painter& p)
            {
                // Set before each draw, also when it is empty. Otherwise the clip of an earlier
                // draw would stay on.
                p.SetClip(clip);
                draw(p);
            });
    }

    auto ours = SdlRenderer::CreateHeadless(Size);
    auto sdls = SdlRenderer::CreateHeadless(Size);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(sdls, nullptr);
    // This renderer leaves all rectangles to SDL and so gives the picture to compare with.
    sdls->SetDirectWrites(false);
    for (SdlRenderer* renderer : {ours.get(), sdls.get()})
    {
        // An alpha other than 255, so differences in the alpha channel can show as well.
        renderer->Clear({30, 60, 90, 200});
        Painter painter(*renderer);
        for (const auto& draw : draws)
            draw(painter);
        painter.Flush();
    }
    const PixelImage mine = ours->ReadPixels({0, 0, Size.width, Size.height});
    const PixelImage theirs = sdls->ReadPixels({0, 0, Size.width, Size.height});
    int differing = 0;
    for (int y = 0; y < Size.height; ++y)
        for (int x = 0; x < Size.width; ++x)
            differing += mine.Pixel(x, y) == theirs.Pixel(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    // Guards the comparison itself: if nothing had been written directly, SDL would be compared
    // with SDL and the test would pass without showing anything.
    EXPECT_GT(ours->DirectWriteCount(), 100) << "the rectangles are written directly";
    EXPECT_EQ(sdls->DirectWriteCount(), 0);
}

TEST(SdlRendererDirectWrites, CopiesBlendByTheirTintAndStayInTheirClip)
{
    // One row of texels: opaque red, white at half alpha, transparent, blue at quarter alpha.
    auto texture = std::make_shared<Texture2D>(4, 1);
    // Each texel stands for one way of blending: replace, mix, leave alone and mix weakly.
    texture->SetPixel(0, 0, {255, 0, 0, 255});
    texture->SetPixel(1, 0, {255, 255, 255, 128});
    texture->SetPixel(2, 0, {0, 0, 0, 0});
    texture->SetPixel(3, 0, {0, 0, 255, 64});
    constexpr Rgba32 Grey{100, 100, 100, 255};
    struct Case
    {
        const char* name;
        Rgba32 tint;
        std::optional<RectI> clip;
        // Worked out over grey 100, with each term cut down to a whole number. Untinted, white at
        // 128 gives 255 * 128 / 256 = 127 plus 100 * 127 / 256 = 49, so 176. Tinted, its red is
        // 255 * 128 / 255 = 128 plus 100 * 127 / 255 = 49, so 177.
        Rgba32 expected[4];
    };
    // SDL blends an untinted copy with both terms scaled by 256, a tinted one by exact division.
    const Case cases[] = {
        {"untinted", White, std::nullopt, {Red, {176, 176, 176, 253}, Grey, {74, 74, 137, 253}}},
        {"tinted", {255, 128, 0, 255}, std::nullopt, {Red, {177, 113, 49, 255}, Grey, {74, 74, 74, 255}}},
        {"faded",
         {255, 255, 255, 128},
         std::nullopt,
         {{177, 49, 49, 255}, {138, 138, 138, 255}, Grey, {87, 87, 119, 255}}},
        {"clipped to the middle texels", White, RectI{3, 0, 2, 4}, {Grey, {176, 176, 176, 253}, Grey, Grey}},
        {"clipped away", White, RectI{0, 2, 8, 2}, {Grey, Grey, Grey, Grey}},
    };
    // Both ways must give the same listed values, so the numbers hold for SDL's drawing as well as
    // for the direct writes.
    for (const bool direct : {true, false})
        for (const auto& c : cases)
        {
            auto renderer = SdlRenderer::CreateHeadless({8, 4});
            ASSERT_NE(renderer, nullptr);
            renderer->SetDirectWrites(direct);
            renderer->Clear(Grey);
            Painter painter(*renderer);
            painter.SetClip(c.clip);
            // The four texels land on x 2 to 5 in row 1. The clip starting at x 3 with width 2
            // therefore leaves the second and third, and the one starting at y 2 leaves none.
            painter.DrawTexture(texture, {2, 1, 4, 1}, {0, 0, 1, 1}, c.tint);
            painter.Flush();
            const PixelImage row = renderer->ReadPixels({2, 1, 4, 1});
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(row.Pixel(x, 0), c.expected[x])
                    << c.name << (direct ? ", written directly" : ", drawn by SDL") << ", texel " << x;
        }
}

TEST(SdlRendererDirectWrites, TheClearLandsUnderAnythingThatDoesNotCoverTheScreen)
{
    auto texture = std::make_shared<Texture2D>(4, 4, White);
    // Half the screen each, at their own size; one with a see-through texel at the corner.
    auto half = std::make_shared<Texture2D>(16, 24, White);
    auto holed = std::make_shared<Texture2D>(16, 24, White);
    // Drawn at x 16, this texel lands on pixel (30, 22), the one that is checked for each case.
    holed->SetPixel(14, 22, {0, 0, 0, 0});
    struct Case
    {
        const char* name;
        std::function<void(Painter&)> draw;
        // The expected colour at (30, 22) of the 32 x 24 screen: red where the clear should show,
        // otherwise what was drawn over it.
        Rgba32 corner;
    };
    const Case cases[] = {
        {"nothing drawn", [](Painter&) {}, Red},
        {"a fill over a corner",
         [](Painter& p) {
             p.FillRect({0, 0, 8, 8}, Blue);
         },
         Red},
        {"a turned copy, drawn by SDL",
         [&](Painter& p) {
             // The turn maps (x, y) to (8 - y, x), so the copy stays within the same 8 x 8 square,
             // far from the checked corner.
             p.DrawTexture(texture, {0, 0, 8, 8}, {0, 0, 1, 1}, White, {0, 1, -1, 0, 8, 0});
         },
         Red},
        {"a fill over everything but the clip's outside",
         [](Painter& p)
         {
             p.SetClip(RectI{0, 0, 16, 12});
             // The rectangle alone would cover the screen, but the clip cuts it to 16 x 12.
             p.FillRect({0, 0, 32, 24}, Blue);
         },
         Red},
        {"a half-transparent fill over the screen",
         [](Painter& p) {
             // Covers the screen but does not hide it. Blue at 128 over red leaves 255 * 127 / 255
             // = 127 of the red, so the clear is needed under it.
             p.FillRect({0, 0, 32, 24}, {0, 0, 255, 128});
         },
         {127, 0, 128, 255}},
        {"an opaque fill over the screen",
         [](Painter& p) {
             // Starts at -1 and reaches 39 and 29, beyond the screen on all sides, and is opaque,
             // so nothing of the clear can be seen.
             p.FillRect({-1, -1, 40, 30}, Blue);
         },
         Blue},
        {"opaque copies that cover the screen between them",
         [&](Painter& p)
         {
             p.DrawTexture(half, {0, 0, 16, 24}, {0, 0, 1, 1}, White);
             // Neither copy covers the screen alone; together they fill 16 + 16 = 32 columns.
             p.DrawTexture(half, {16, 0, 16, 24}, {0, 0, 1, 1}, White);
         },
         White},
        {"an opaque copy over the other half",
         [&](Painter& p) {
             // The same copy without its partner: the right half, with the checked corner, stays
             // red.
             p.DrawTexture(half, {0, 0, 16, 24}, {0, 0, 1, 1}, White);
         },
         Red},
        {"copies over the screen, one see-through at the corner",
         [&](Painter& p)
         {
             p.DrawTexture(half, {0, 0, 16, 24}, {0, 0, 1, 1}, White);
             // The rectangles cover the screen as before, but the clear has to show through the
             // one transparent texel.
             p.DrawTexture(holed, {16, 0, 16, 24}, {0, 0, 1, 1}, White);
         },
         Red},
        {"a faded copy of an opaque texture",
         [&](Painter& p)
         {
             p.DrawTexture(half, {0, 0, 16, 24}, {0, 0, 1, 1}, White);
             // The texture is opaque but the tint's alpha is 0, so this copy adds nothing and red
             // has to remain. Looking at the texture alone would not be enough.
             p.DrawTexture(half, {16, 0, 16, 24}, {0, 0, 1, 1}, {255, 255, 255, 0});
         },
         Red},
    };
    for (const auto& c : cases)
    {
        auto renderer = SdlRenderer::CreateHeadless({32, 24});
        ASSERT_NE(renderer, nullptr);
        // The last frame's pixels, which a clear that never landed would leave.
        renderer->Clear(Green);
        renderer->Present();
        // A different colour from the frame before, so green at the corner would mean that this
        // clear was lost.
        renderer->Clear(Red);
        Painter painter(*renderer);
        c.draw(painter);
        painter.Flush();
        EXPECT_EQ(renderer->ReadPixels({30, 22, 1, 1}).Pixel(0, 0), c.corner) << c.name;
    }
}

TEST(SdlRendererWindow, RectanglesAreCopiesAndFillsInTheirOwnTint)
{
    // SDL's dummy video driver gives a window with a software framebuffer.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The hint has to be set before this call, because the video driver is chosen when the
    // subsystem starts.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 32, 16, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto renderer = SdlRenderer::CreateForWindow(window);
        ASSERT_NE(renderer, nullptr);
        auto texture = std::make_shared<Texture2D>(4, 4, White);
        Painter painter(*renderer);
        renderer->Clear(Black);
        painter.FillRect({0, 0, 8, 16}, Green);
        // One texture in two tints: one batch of two copies.
        painter.DrawTexture(texture, {8, 0, 8, 16}, {0, 0, 1, 1}, Red);
        painter.DrawTexture(texture, {16, 0, 8, 16}, {0, 0, 1, 1}, Blue);
        painter.Flush();
        // One call for the fill and one for both copies: a change of tint alone does not split the
        // batch.
        EXPECT_EQ(renderer->DrawCallCount(), 2);
        const PixelImage drawn = renderer->ReadPixels({0, 0, 32, 16});
        EXPECT_EQ(drawn.Pixel(4, 8), Green);
        EXPECT_EQ(drawn.Pixel(12, 8), Red);
        EXPECT_EQ(drawn.Pixel(20, 8), Blue);
        // Nothing is drawn from x 24 on, so the clear shows there.
        EXPECT_EQ(drawn.Pixel(28, 8), Black);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
