/*
 * Draws filled images into a small headless renderer and reads single pixels back to see which
 * part was covered, then checks the rectangle arithmetic that keeps a sprite's proportions. The
 * image fills the whole 100 × 100 surface, so a point in the image is also a pixel position, with
 * y = 0 at the bottom.
 */
#include "ImageGeometry.h"

#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;
using Render::Rgba32;

namespace
{
    constexpr Rgba32 Black{0, 0, 0, 255};
    constexpr Rgba32 White{255, 255, 255, 255};

    // The renderer is declared before the painter because members are initialised in that order
    // and the painter needs it.
    struct Canvas
    {
        Canvas() : renderer(Render::SdlRenderer::CreateHeadless({100, 100})), painter(*renderer)
        {
            renderer->Clear(Black);
        }
        Rgba32 At(int x, int y)
        {
            // Drawing may still be queued in the painter, so it is flushed before the pixels are
            // read.
            painter.Flush();
            return renderer->ReadPixels({x, y, 1, 1}).Pixel(0, 0);
        }
        std::unique_ptr<Render::SdlRenderer> renderer;
        Render::Painter painter;
    };
} // namespace

TEST(ImageGeometry, FilledImagesCoverTheirShare)
{
    struct Case
    {
        const char* name;
        ImageGeometry::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // Points (in the 100 × 100 rectangle) that are filled and that are not.
        std::vector<Render::PointF> filled;
        std::vector<Render::PointF> empty;
    };
    using M = ImageGeometry::FillMethod;
    // Seen from the centre, clockwise from the bottom runs left first: a quarter fills the lower
    // left, and anticlockwise the lower right. Three quarters from the top pass upper right, lower
    // right and lower left, leaving the upper left empty.
    const Case cases[] = {
        {"left half", M::Horizontal, 0, true, 0.5f, {{10, 50}, {45, 90}}, {{55, 50}}},
        {"right third", M::Horizontal, 1, true, 0.3f, {{90, 10}}, {{60, 10}}},
        {"bottom quarter", M::Vertical, 0, true, 0.25f, {{50, 10}}, {{50, 30}}},
        {"clockwise quarter from the bottom", M::Radial360, 0, true, 0.25f, {{30, 10}, {10, 40}}, {{70, 10}, {50, 80}}},
        {"anticlockwise quarter from the bottom", M::Radial360, 0, false, 0.25f, {{70, 10}}, {{30, 10}}},
        {"three quarters from the top", M::Radial360, 2, true, 0.75f, {{80, 80}, {80, 20}, {20, 20}}, {{20, 80}}},
        {"nothing", M::Radial360, 0, true, 0.0f, {}, {{50, 50}, {10, 10}}},
        {"everything", M::Radial360, 0, true, 1.0f, {{2, 2}, {98, 98}, {2, 98}, {98, 2}}, {}},
    };
    for (const auto& c : cases)
    {
        // A new black surface for each case, so no white remains from the previous one.
        Canvas canvas;
        ImageGeometry::Look look;
        look.kind = ImageGeometry::Kind::Filled;
        look.fillMethod = c.method;
        look.fillOrigin = c.origin;
        look.fillClockwise = c.clockwise;
        look.fillAmount = c.amount;
        ImageGeometry::Draw(canvas.painter, look, {0, 0, 100, 100}, {0.5f, 0.5f}, White, {});
        for (const auto& p : c.filled)
            EXPECT_EQ(canvas.At(static_cast<int>(p.x), static_cast<int>(p.y)), White)
                << c.name << " " << p.x << "," << p.y;
        for (const auto& p : c.empty)
            EXPECT_EQ(canvas.At(static_cast<int>(p.x), static_cast<int>(p.y)), Black)
                << c.name << " " << p.x << "," << p.y;
    }
}

TEST(ImageGeometry, PreserveAspectCentresByThePivot)
{
    // Ratio 2:1 in a width of 100 gives height 50; the pivot 0.5 puts half of the spare 50 below
    // it, so y is 25.
    const auto wide = ImageGeometry::PreserveAspect({0, 0, 100, 100}, 200, 100, {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(wide.y, 25);
    EXPECT_FLOAT_EQ(wide.height, 50);
    // Here the height limits: ratio 1:2 gives width 50, and pivot 0 leaves all the spare width on
    // the right.
    const auto tall = ImageGeometry::PreserveAspect({0, 0, 100, 100}, 50, 100, {0, 0});
    EXPECT_FLOAT_EQ(tall.x, 0);
    EXPECT_FLOAT_EQ(tall.width, 50);
}
