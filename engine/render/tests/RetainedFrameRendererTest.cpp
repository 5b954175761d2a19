/*
 * Compares a RetainedFrameRenderer with a plain SDL renderer that gets exactly the same drawing.
 * One list of steps is played to both, a step being one frame, and after each the pixels must
 * match byte for byte and the count of skipped frames must be the expected one. The steps build on
 * each other: textures, targets and the last picture carry over from one to the next, so their
 * order is part of the test.
 */
#include "engine/render/RetainedFrameRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine::Render;

namespace
{
    constexpr SizeI Size{64, 48};
    constexpr Rgba32 White{255, 255, 255, 255};

    // Builds an 8 x 8 RGBA checkerboard in which dark texels are opaque and light ones have alpha
    // 160, so drawing it also exercises blending. The shade changes both kinds: Checker(120)
    // starts with 120, 60, 40, 255 and then 255, 60, 200, 160.
    std::vector<uint8_t> Checker(uint8_t shade)
    {
        std::vector<uint8_t> pixels(8 * 8 * 4);
        for (size_t i = 0; i < pixels.size(); i += 4)
        {
            // i / 4 is the texel's index. Its column plus its row is even on dark squares.
            const bool dark = ((i / 4) % 8 + (i / 4) / 8) % 2 == 0;
            pixels[i] = dark ? shade : 255;
            pixels[i + 1] = static_cast<uint8_t>(shade / 2);
            pixels[i + 2] = dark ? 40 : 200;
            pixels[i + 3] = dark ? 255 : 160;
        }
        return pixels;
    }

    // One backend drawn the usual way: what each frame of the retained one must equal.
    struct Canvas
    {
        explicit Canvas(std::unique_ptr<IRenderer> backend) : renderer(std::move(backend)), painter(*renderer)
        {
            const std::vector<uint8_t> pixels = Checker(0);
            texture = renderer->CreateTexture(8, 8, PixelFormat::Rgba32, pixels.data());
            target = renderer->CreateRenderTarget(16, 16);
        }

        // Declared before the painter, which is built on *renderer. The other order would use the
        // pointer before it is set.
        std::unique_ptr<IRenderer> renderer;
        Painter painter;
        TextureHandle texture = NoTexture;
        TextureHandle target = NoTexture;
    };

    using FrameSteps = std::function<void(Canvas&)>;

    std::vector<uint8_t> Bytes(const PixelImage& image)
    {
        // Takes whole rows by pitch, so two images compare equal only if their layout matches too.
        return {image.Data(), image.Data() + static_cast<size_t>(image.Pitch()) * image.Height()};
    }

    // A complete frame: the opaque clear comes first, so the result does not depend on the frame
    // before. Fill colour and x are the parts the steps vary.
    void Scene(Canvas& canvas, Rgba32 fill, float x)
    {
        canvas.renderer->Clear({10, 20, 30, 255});
        canvas.painter.FillRect({4, 4, 30, 20}, fill);
        // The odd width of 24.5 and places such as x = 21.5 put edges inside pixels, where a
        // partial redraw would easily differ from a full one.
        canvas.painter.DrawTexture(canvas.texture, {x, 10, 24.5f, 17}, {0, 0, 1, 1}, White);
        canvas.painter.DrawText("12", 12, FontStyle::Normal, White, {40, 40});
        canvas.painter.Flush();
    }

    void DrawTarget(Canvas& canvas, Rgba32 fill)
    {
        canvas.renderer->SetTarget(canvas.target);
        canvas.renderer->Clear(fill);
        canvas.painter.FillRect({2, 2, 6, 6}, {255, 0, 0, 255});
        canvas.painter.Flush();
        // Leaves the screen as the target, which the drawing that follows relies on.
        canvas.renderer->SetTarget(NoTexture);
    }
} // namespace

// Every frame of the retained renderer shows what the same drawing gives when drawn in full,
// whatever changed between frames or within one, and a frame like the last is not drawn.
TEST(RetainedFrameRenderer, EveryFrameShowsWhatDrawingItInFullShows)
{
    const Rgba32 red{200, 40, 40, 255};
    // Partly transparent, so this fill has to blend with what lies under it.
    const Rgba32 green{40, 200, 40, 180};
    const std::vector<uint8_t> otherPixels = Checker(120);
    // Two steps in a row use this. Both are expected to be drawn, so a frame that draws into a
    // render target is not skipped even when it repeats the last one.
    const FrameSteps showTarget = [&](Canvas& c)
    {
        DrawTarget(c, {0, 0, 255, 255});
        Scene(c, red, 20);
        c.painter.DrawTexture(c.target, {44, 4, 16, 16}, {0, 0, 1, 1}, White);
        c.painter.Flush();
    };
    struct Step
    {
        std::string name;
        FrameSteps draw;
        // Whether the retained renderer should find the frame equal to the last one and not draw
        // it.
        bool skipped;
    };
    const std::vector<Step> steps = {
        {"first frame", [&](Canvas& c) { Scene(c, red, 20); }, false},
        {"the same again", [&](Canvas& c) { Scene(c, red, 20); }, true},
        {"and again", [&](Canvas& c) { Scene(c, red, 20); }, true},
        {"a colour changed", [&](Canvas& c) { Scene(c, green, 20); }, false},
        {"a quad moved", [&](Canvas& c) { Scene(c, green, 21.5f); }, false},
        {"a texture changed before the frame",
         [&](Canvas& c)
         {
             // The new texels stay for the following steps. The draw calls are the same as in the
             // frame before, so the texture's content has to count as a change.
             c.renderer->UpdateTexture(c.texture, otherPixels.data());
             Scene(c, green, 21.5f);
         },
         false},
        {"the same after it", [&](Canvas& c) { Scene(c, green, 21.5f); }, true},
        {"a texture changed after it was drawn",
         [&](Canvas& c)
         {
             Scene(c, green, 21.5f);
             const std::vector<uint8_t> pixels = Checker(0);
             // The scene above was drawn with the old texels and the copy below uses the new ones,
             // so one frame has to show both.
             c.renderer->UpdateTexture(c.texture, pixels.data());
             c.painter.DrawTexture(c.texture, {0, 30, 16, 16}, {0, 0, 1, 1}, White);
             c.painter.Flush();
         },
         false},
        {"a render target drawn and shown", showTarget, false},
        {"the target drawn again the same", showTarget, false},
        {"the target redrawn after it was shown",
         [&](Canvas& c)
         {
             Scene(c, red, 20);
             // Still shows the target as the previous step left it, blue. The copy at y 24 comes
             // after the redraw and shows green.
             c.painter.DrawTexture(c.target, {44, 4, 16, 16}, {0, 0, 1, 1}, White);
             c.painter.Flush();
             DrawTarget(c, {0, 255, 0, 255});
             c.painter.DrawTexture(c.target, {44, 24, 16, 16}, {0, 0, 1, 1}, White);
             c.painter.Flush();
         },
         false},
        {"pixels read within the frame, then more drawn",
         [&](Canvas& c)
         {
             Scene(c, red, 20);
             (void)c.renderer->ReadPixels({0, 0, 8, 8});
             // Drawn over the area just read, so the frame must go on properly after a read in the
             // middle of it.
             c.painter.FillRect({0, 0, 64, 8}, {0, 0, 0, 128});
             c.painter.Flush();
         },
         false},
        {"back to the plain scene", [&](Canvas& c) { Scene(c, red, 20); }, false},
        {"the plain scene again", [&](Canvas& c) { Scene(c, red, 20); }, true},
        {"no clear: drawn over the last frame",
         [&](Canvas& c)
         {
             // Without a clear, white at alpha 40 is laid over the last picture and brightens it
             // further each time. Equal drawing therefore gives a different picture, and the
             // repeat below may not be skipped.
             c.painter.FillRect({0, 0, 64, 48}, {255, 255, 255, 40});
             c.painter.Flush();
         },
         false},
        {"no clear, the same again",
         [&](Canvas& c)
         {
             c.painter.FillRect({0, 0, 64, 48}, {255, 255, 255, 40});
             c.painter.Flush();
         },
         false},
    };

    Canvas plain(SdlRenderer::CreateHeadless(Size));
    auto retainedRenderer = std::make_unique<RetainedFrameRenderer>(SdlRenderer::CreateHeadless(Size));
    // Taken before the move. Moving the unique_ptr leaves the object where it is, so the reference
    // stays good while kept lives.
    const RetainedFrameRenderer& retained = *retainedRenderer;
    Canvas kept(std::move(retainedRenderer));
    // The renderer's counter runs on over the frames, so it is compared with a running total,
    // which ends at 4.
    int64_t skipped = 0;
    for (size_t i = 0; i < steps.size(); ++i)
    {
        const Step& step = steps[i];
        step.draw(plain);
        step.draw(kept);
        // Every other frame is read before it is presented, as a screenshot is taken.
        const bool readFirst = i % 2 == 1;
        // The read has to show the new frame even when nothing has been presented yet, and also
        // for a frame that ends up skipped.
        const PixelImage before = readFirst ? kept.renderer->ReadPixels({0, 0, Size.width, Size.height}) : PixelImage();
        plain.renderer->Present();
        kept.renderer->Present();
        const PixelImage expected = plain.renderer->ReadPixels({0, 0, Size.width, Size.height});
        const PixelImage after = kept.renderer->ReadPixels({0, 0, Size.width, Size.height});
        if (readFirst)
        {
            EXPECT_EQ(Bytes(before), Bytes(expected)) << step.name << ": read before presenting";
        }
        EXPECT_EQ(Bytes(after), Bytes(expected)) << step.name;
        if (step.skipped)
            ++skipped;
        EXPECT_EQ(retained.SkippedFrames(), skipped) << step.name;
    }
}

TEST(RetainedFrameRenderer, CountsTheDrawCallsAFrameAskedFor)
{
    RetainedFrameRenderer renderer(SdlRenderer::CreateHeadless(Size));
    Painter painter(renderer);
    for (int frame = 0; frame < 2; ++frame)
    {
        renderer.Clear({0, 0, 0, 255});
        painter.FillRect({0, 0, 10, 10}, White);
        painter.Flush();
        // Holds in the second round as well: the calls asked for are counted even though that
        // frame repeats the first and is skipped.
        EXPECT_EQ(renderer.DrawCallCount(), 1);
        renderer.Present();
        // Presenting starts the count anew for the next frame.
        EXPECT_EQ(renderer.DrawCallCount(), 0);
    }
    EXPECT_EQ(renderer.SkippedFrames(), 1);
}
