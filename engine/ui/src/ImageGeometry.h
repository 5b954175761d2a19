#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

// How an image fills its rectangle, apart from the component: everything is given in
// the rectangle's local space with the map to the screen.
namespace Engine::UI::ImageGeometry
{
    enum class Kind
    {
        Simple,
        Sliced,
        Tiled,
        Filled,
    };

    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360,
    };

    struct Look
    {
        const Render::Sprite* sprite = nullptr;
        Kind kind = Kind::Simple;
        bool preserveAspect = false;
        bool fillCenter = true;
        FillMethod fillMethod = FillMethod::Radial360;
        // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom,
        // 1 right, 2 top, 3 left.
        int fillOrigin = 0;
        float fillAmount = 1;
        bool fillClockwise = true;
        // Sprite pixels per canvas unit for 9-slice borders.
        float borderScale = 1;
    };

    // The rectangle an aspect-kept sprite takes inside rect (centred by the pivot).
    Render::RectF PreserveAspect(const Render::RectF& rect, float spriteWidth, float spriteHeight,
                                 Render::PointF pivot);

    // The fill polygon of a radial fill over the unit square (0..1), in order; empty for
    // nothing, the whole square for a full fill.
    std::vector<Render::PointF> RadialPolygon(float amount, int origin, bool clockwise);

    // Draws the image. Without a sprite it is a plain rectangle of the colour.
    void Draw(Render::Painter& painter, const Look& look, const Render::RectF& rect, Render::PointF pivot,
              Render::Rgba32 color, const Render::Affine2D& toScreen);
} // namespace Engine::UI::ImageGeometry
