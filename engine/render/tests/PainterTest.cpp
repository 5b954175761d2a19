/*
 * Checks what the painter sends to its renderer and what it keeps between frames. Tests that count
 * draw calls or cached runs can use a null renderer; those that look at colours draw into a
 * headless SDL one and read pixels back. Drawing calls are queued, so a test flushes or ends the
 * frame before it counts or reads. Ending a frame is also the point where textures and text runs
 * no longer in use are dropped.
 */
#include "engine/render/Painter.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

using namespace Engine::Render;

TEST(Painter, BatchesWhileTextureAndBlendStayTheSame)
{
    NullRenderer renderer;
    Painter painter(renderer);
    auto texture = std::make_shared<Texture2D>(4, 4, Rgba32{255, 255, 255, 255});

    for (int i = 0; i < 10; ++i)
        painter.FillRect({static_cast<float>(i), 0, 1, 1}, {255, 0, 0, 255});
    painter.DrawTexture(texture, {0, 0, 4, 4}, {0, 0, 1, 1}, {255, 255, 255, 255});
    painter.DrawTexture(texture, {4, 0, 4, 4}, {0, 0, 1, 1}, {255, 255, 255, 255});
    painter.FillRect({0, 0, 1, 1}, {255, 0, 0, 255});
    painter.Flush();

    // Ten plain rectangles, two textured ones and a last plain one make three batches, as each
    // change of texture starts a new one.
    EXPECT_EQ(renderer.DrawCallCount(), 3);
    // 10 + 2 + 1 = 13 rectangles of two triangles each.
    EXPECT_EQ(renderer.TriangleCount(), 2 * 13);
    EXPECT_EQ(painter.UploadedTextureCount(), 1);
}

TEST(Painter, ReuploadsAfterApplyAndFreesDeadTextures)
{
    auto renderer = SdlRenderer::CreateHeadless({4, 4});
    ASSERT_NE(renderer, nullptr);
    Painter painter(*renderer);
    auto texture = std::make_shared<Texture2D>(1, 1, Rgba32{255, 0, 0, 255});
    const TextureHandle first = painter.Upload(texture);

    // Changes only the texture's own pixels; the uploaded copy stays red until Apply.
    texture->SetPixel(0, 0, {0, 255, 0, 255});
    EXPECT_EQ(painter.Upload(texture), first);
    painter.DrawTexture(texture, {0, 0, 4, 4}, {0, 0, 1, 1}, {255, 255, 255, 255});
    painter.Flush();
    EXPECT_EQ(renderer->ReadPixels({1, 1, 1, 1}).Pixel(0, 0), (Rgba32{255, 0, 0, 255})) << "not applied yet";

    texture->Apply();
    painter.DrawTexture(texture, {0, 0, 4, 4}, {0, 0, 1, 1}, {255, 255, 255, 255});
    painter.Flush();
    EXPECT_EQ(renderer->ReadPixels({1, 1, 1, 1}).Pixel(0, 0), (Rgba32{0, 255, 0, 255}));

    // This was the last owner: the painter does not keep a texture alive, so the end of the frame
    // can free the upload.
    texture.reset();
    painter.EndFrame();
    EXPECT_EQ(painter.UploadedTextureCount(), 0);
    // A freed handle reports an empty size.
    EXPECT_EQ(renderer->TextureSize(first), (SizeI{}));
}

TEST(Painter, SlicedImagesKeepTheirCornersAndShrinkBordersThatDoNotFit)
{
    auto renderer = SdlRenderer::CreateHeadless({60, 20});
    ASSERT_NE(renderer, nullptr);
    renderer->Clear({0, 0, 0, 255});
    // 3×3 texture: red frame, blue centre; border 1 pixel each side.
    auto texture = std::make_shared<Texture2D>(3, 3, Rgba32{255, 0, 0, 255});
    texture->SetPixel(1, 1, {0, 0, 255, 255});
    auto sprite = Sprite::Create(texture, RectF{0, 0, 3, 3}, {0.5f, 0.5f}, 100, SpriteBorder{1, 1, 1, 1});

    Painter painter(*renderer);
    // At a scale of 4 the 1-pixel border is drawn 4 pixels wide, leaving the blue centre from x =
    // 4 to 36 and y = 4 to 16.
    painter.DrawSpriteSliced(*sprite, {0, 0, 40, 20}, {255, 255, 255, 255}, 4.0f);
    // Borders of 4 on a 6-wide rectangle meet in the middle: no centre left.
    painter.DrawSpriteSliced(*sprite, {44, 0, 6, 20}, {255, 255, 255, 255}, 4.0f);
    painter.Flush();

    auto at = [&](int x, int y) { return renderer->ReadPixels({x, y, 1, 1}).Pixel(0, 0); };
    EXPECT_EQ(at(1, 1), (Rgba32{255, 0, 0, 255}));
    // Halfway up the left side: the edge keeps its width of 4, so x = 2 is still frame.
    EXPECT_EQ(at(2, 10), (Rgba32{255, 0, 0, 255}));
    EXPECT_EQ(at(20, 10), (Rgba32{0, 0, 255, 255}));
    EXPECT_EQ(at(38, 18), (Rgba32{255, 0, 0, 255}));
    // The second rectangle spans x = 44 to 50. Two borders of 4 need 8, so they shrink to 3 each
    // and meet at 47; 46 and 48 lie on either side of that seam.
    EXPECT_EQ(at(46, 10), (Rgba32{255, 0, 0, 255}));
    EXPECT_EQ(at(48, 10), (Rgba32{255, 0, 0, 255}));
}

TEST(Painter, PlaceholderSpritesDrawTheirShapeAndLabel)
{
    auto renderer = SdlRenderer::CreateHeadless({100, 100});
    ASSERT_NE(renderer, nullptr);
    renderer->Clear({0, 0, 0, 255});
    PlaceholderLook look;
    look.Shape = PlaceholderShape::Hexagon;
    look.Fill = {40, 120, 40, 255};
    look.Outline = {10, 40, 10, 255};
    look.Label = "KN";
    auto sprite = Sprite::CreatePlaceholder("units/knight", 96, 96, look);

    Painter painter(*renderer);
    painter.DrawSprite(*sprite, {0, 0, 100, 100}, {255, 255, 255, 255});
    painter.Flush();

    auto at = [&](int x, int y) { return renderer->ReadPixels({x, y, 1, 1}).Pixel(0, 0); };
    EXPECT_EQ(at(2, 2), (Rgba32{0, 0, 0, 255})) << "outside the hexagon";
    EXPECT_EQ(at(50, 10), (Rgba32{40, 120, 40, 255}));
    // The label is light on a dark fill: some pixel near the centre is bright.
    const PixelImage middle = renderer->ReadPixels({30, 35, 40, 30});
    // The fill's red is 40 and the outline's 10, so a red above 200 can only come from the label.
    bool bright = false;
    for (int y = 0; y < middle.Height(); ++y)
        for (int x = 0; x < middle.Width(); ++x)
            bright = bright || middle.Pixel(x, y).r > 200;
    EXPECT_TRUE(bright);
    // The label goes through the same run cache as other text.
    EXPECT_EQ(painter.CachedRunCount(), 1);
}

// A placeholder one unit wide drawn 100 pixels wide keeps a thin edge in pixels, not in units.
TEST(Painter, APlaceholderInWorldUnitsKeepsItsFill)
{
    auto renderer = SdlRenderer::CreateHeadless({100, 100});
    ASSERT_NE(renderer, nullptr);
    renderer->Clear({0, 0, 0, 255});
    PlaceholderLook look;
    look.Fill = {40, 120, 40, 255};
    look.Outline = {10, 40, 10, 255};
    // A blank label leaves the middle pixel to the fill alone.
    look.Label = " ";
    for (const PlaceholderShape shape : {PlaceholderShape::Hexagon, PlaceholderShape::Rectangle})
    {
        look.Shape = shape;
        auto sprite = Sprite::CreatePlaceholder("cells/cell", 100, 100, look);
        Painter painter(*renderer);
        // The map scales the unit square by 100. An edge a pixel or more thick, if taken in units,
        // would cover the whole shape and its middle.
        painter.DrawSprite(*sprite, {0, 0, 1, 1}, {255, 255, 255, 255}, Affine2D{100, 0, 0, 100, 0, 0});
        painter.Flush();
        EXPECT_EQ(renderer->ReadPixels({50, 50, 1, 1}).Pixel(0, 0), (Rgba32{40, 120, 40, 255}))
            << static_cast<int>(shape);
    }
}

TEST(Painter, TextRunsAreCachedAndEvictedWhenUnused)
{
    NullRenderer renderer;
    Painter painter(renderer);
    // Text, size and style together name a run: asking again gives the same texture, and another
    // style gives a new one.
    const auto run = painter.Run("Play", 20, FontStyle::Bold);
    EXPECT_NE(run.Texture, NoTexture);
    EXPECT_EQ(painter.Run("Play", 20, FontStyle::Bold).Texture, run.Texture);
    EXPECT_NE(painter.Run("Play", 20, FontStyle::Normal).Texture, run.Texture);
    // Empty text has nothing to draw and gets no texture.
    EXPECT_EQ(painter.Run("", 20, FontStyle::Normal).Texture, NoTexture);

    // The bold run is asked for in each frame and stays; the normal one goes unused long enough to
    // be dropped.
    for (int frame = 0; frame < 200; ++frame)
    {
        painter.Run("Play", 20, FontStyle::Bold);
        painter.EndFrame();
    }
    EXPECT_EQ(painter.CachedRunCount(), 1) << "only the run still drawn stays";
}

TEST(Painter, TextIsOneQuadInItsOwnColourFilledAgainOnlyWhenTheColourChanges)
{
    auto renderer = SdlRenderer::CreateHeadless({120, 40});
    ASSERT_NE(renderer, nullptr);
    Painter painter(*renderer);
    // The brightest pixel of a frame: a glyph's inside, fully covered.
    auto brightest = [&]
    {
        const PixelImage frame = renderer->ReadPixels({0, 0, 120, 40});
        // Starts at black, so a frame without text gives black and fails the colour checks.
        Rgba32 best{0, 0, 0, 255};
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x)
            {
                const Rgba32 p = frame.Pixel(x, y);
                // Compares the sum of the channels, which works for both red and blue; blended
                // glyph edges on black are darker and lose.
                if (p.r + p.g + p.b > best.r + best.g + best.b)
                    best = p;
            }
        return best;
    };
    auto frame = [&](std::initializer_list<Rgba32> colors)
    {
        renderer->Clear({0, 0, 0, 255});
        for (const Rgba32 color : colors)
            painter.DrawText("HH", 30, FontStyle::Bold, color, {10, 38});
        // Ending the frame also sends the queued text, so the pixels can be read without a
        // separate flush.
        painter.EndFrame();
    };
    constexpr Rgba32 Red{255, 0, 0, 255};
    constexpr Rgba32 Blue{0, 0, 255, 255};

    frame({Red});
    EXPECT_EQ(brightest(), Red);
    EXPECT_EQ(renderer->DrawCallCount(), 1);
    EXPECT_EQ(renderer->DirectWriteCount(), 1) << "one rectangle, copied without a tint";
    renderer->Present();
    frame({Red});
    EXPECT_EQ(painter.BakedRunCount(), 1) << "the same colour again draws the same texture";

    frame({Blue});
    EXPECT_EQ(brightest(), Blue);
    EXPECT_EQ(painter.RasterizedRunCount(), 1) << "a new colour does not rasterise the glyphs again";
    EXPECT_EQ(painter.BakedRunCount(), 2);
    EXPECT_EQ(painter.RunTextureCount(), 1) << "red was not drawn this frame: its texture took blue";

    frame({Blue, Red});
    EXPECT_EQ(painter.RunTextureCount(), 2) << "both colours in one frame";
    // Blue is still there from the frame before, so only red is filled: 3 in all, not 4.
    EXPECT_EQ(painter.BakedRunCount(), 3);
    // Both colours share one run, since the glyphs are the same.
    EXPECT_EQ(painter.CachedRunCount(), 1);
}

TEST(Painter, WhatLiesWhollyOutsideTheClipOrTheTargetIsNotSent)
{
    NullRenderer renderer({200, 100});
    Painter painter(renderer);
    auto texture = std::make_shared<Texture2D>(4, 4, Rgba32{255, 255, 255, 255});
    // Spans 0 to 16 in x and -2 to 14 in y, close to the other shapes, so one offset puts them all
    // inside or all outside.
    const PointF hexagon[6] = {{0, 10}, {8, 14}, {16, 10}, {16, 2}, {8, -2}, {0, 2}};
    // Everything drawn at an offset: the offset decides where.
    auto drawAll = [&](float x, float y)
    {
        const Affine2D at = Affine2D::Translation(x, y);
        painter.FillRect({0, 0, 20, 12}, {255, 0, 0, 255}, at);
        painter.DrawTexture(texture, {0, 0, 20, 12}, {0, 0, 1, 1}, {255, 255, 255, 255}, at);
        painter.DrawText("Go", 12, FontStyle::Normal, {255, 255, 255, 255}, {0, 12}, at);
        painter.DrawLine({0, 6}, {20, 6}, 2, {0, 255, 0, 255}, at);
        painter.FillPolygon(hexagon, {0, 0, 255, 255}, at);
        painter.Flush();
    };
    struct Case
    {
        const char* name;
        std::optional<RectI> clip;
        PointF at;
        bool sent;
    };
    // Shapes reach up to 20 to the right of the offset: at x = 70 they end at 90, inside a clip
    // that starts at 80, while at 125 they begin past its end at 120.
    const Case cases[] = {
        {"inside the target", std::nullopt, {90, 40}, true},
        {"across the target's corner", std::nullopt, {190, 95}, true},
        {"left of the target", std::nullopt, {-40, 40}, false},
        {"above the target", std::nullopt, {90, 110}, false},
        {"inside the clip", RectI{80, 30, 40, 30}, {90, 40}, true},
        {"across the clip's edge", RectI{80, 30, 40, 30}, {70, 25}, true},
        {"below the clip", RectI{80, 30, 40, 30}, {90, 5}, false},
        {"right of the clip", RectI{80, 30, 40, 30}, {125, 40}, false},
    };
    for (const auto& c : cases)
    {
        painter.SetClip(c.clip);
        // The renderer's count runs on over the cases, so each one compares with the count before
        // it.
        const int before = renderer.DrawCallCount();
        drawAll(c.at.x, c.at.y);
        // Five shapes make four calls, because the line and the polygon are both untextured and
        // share a batch. When nothing is visible, not even an empty batch is sent.
        EXPECT_EQ(renderer.DrawCallCount() - before, c.sent ? 4 : 0) << c.name;
    }
}
