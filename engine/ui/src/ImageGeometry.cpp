/*
 * Turns an image's settings into rectangles or triangles for the painter, working in the
 * rectangle's local space. Draw first settles the rectangle, then chooses by sprite and kind:
 * plain and sliced images go straight to a painter call, filled ones go through DrawFilled.
 * DrawFilled crops the rectangle for straight fills and builds a triangle fan from RadialPolygon
 * for radial ones. Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "ImageGeometry.h"

#include "engine/core/MathCs.h"

#include <cmath>
#include <numbers>

namespace Engine::UI::ImageGeometry
{
    using Render::PointF;
    using Render::RectF;

    // Keeps the full length of one side and shrinks the other to the sprite's ratio; the pivot
    // splits the room left over. A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so
    // the height becomes 50, and a pivot y of 0.5 moves y up by 25.
    RectF PreserveAspect(const RectF& rect, float spriteWidth, float spriteHeight, PointF pivot)
    {
        // Both ratios divide by a height, and spriteRatio is a divisor later, so an empty or
        // negative size hands the rectangle back unchanged.
        if (spriteWidth <= 0 || spriteHeight <= 0 || rect.width <= 0 || rect.height <= 0)
            return rect;
        const float spriteRatio = spriteWidth / spriteHeight;
        const float rectRatio = rect.width / rect.height;
        RectF fitted = rect;
        if (spriteRatio > rectRatio)
        {
            const float height = rect.width / spriteRatio;
            fitted.y = rect.y + (rect.height - height) * pivot.y;
            fitted.height = height;
        }
        else
        {
            const float width = rect.height * spriteRatio;
            fitted.x = rect.x + (rect.width - width) * pivot.x;
            fitted.width = width;
        }
        return fitted;
    }

    // The result starts with the centre, followed by points along the square's edge from the start
    // direction to the end of the sweep. DrawFilled relies on the centre being first.
    std::vector<PointF> RadialPolygon(float amount, int origin, bool clockwise)
    {
        amount = MathCs::Clamp01(amount);
        if (amount <= 0)
            return {};
        const PointF centre{0.5f, 0.5f};
        // The starting direction: bottom, right, top, left.
        const float startAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        // The angles assume y growing upwards: -90 degrees gives a sine of -1 and so the edge at y
        // = 0. An origin outside 0 to 3 takes the nearest entry.
        const float start = startAngles[MathCs::Clamp(origin, 0, 3)] * std::numbers::pi_v<float> / 180.0f;
        // With y upwards a growing angle turns counterclockwise, hence the negative sign for
        // clockwise.
        const float sweep = amount * 2 * std::numbers::pi_v<float> * (clockwise ? -1.0f : 1.0f);
        // A point on the square's edge in a direction.
        auto edge = [&](float angle)
        {
            // Scaling by the larger component puts that coordinate exactly 0.5 from the centre,
            // which lands on the square instead of a circle. At 45 degrees both components are
            // about 0.707, so the point is the corner (1, 1).
            const float dx = std::cos(angle);
            const float dy = std::sin(angle);
            const float scale = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
            return PointF{centre.x + dx * scale, centre.y + dy * scale};
        };
        std::vector<PointF> polygon{centre};
        // Enough steps that every corner of the square is visited.
        const int steps = std::max(2, MathCs::CeilToInt(amount * 64));
        // Both ends of the sweep are included, so there are steps + 1 edge points. A full fill
        // takes 64 steps of 5.625 degrees, which puts a corner 45 degrees from the start on step
        // 8.
        for (int i = 0; i <= steps; ++i)
            polygon.push_back(edge(start + sweep * static_cast<float>(i) / static_cast<float>(steps)));
        return polygon;
    }

    namespace
    {
        // With placeholder set the shape is drawn in the colour alone and the texture argument is
        // not used.
        void DrawFilled(Render::Painter& painter, const Look& look, const RectF& rect, Render::TextureHandle texture,
                        const RectF& uv, Render::Rgba32 color, const Render::Affine2D& toScreen, bool placeholder)
        {
            const float amount = MathCs::Clamp01(look.fillAmount);
            if (amount <= 0)
                return;
            if (look.fillMethod == FillMethod::Horizontal || look.fillMethod == FillMethod::Vertical)
            {
                RectF part = rect;
                RectF partUv = uv;
                // The rectangle and its texture area are cut by the same fraction, so the picture
                // is cropped and not squeezed. With amount 0.25 a 200 wide rectangle leaves a 50
                // wide part; origin 1 moves both to the far edge, so x becomes XMax - 50.
                if (look.fillMethod == FillMethod::Horizontal)
                {
                    part.width = rect.width * amount;
                    partUv.width = uv.width * amount;
                    if (look.fillOrigin == 1)
                    {
                        part.x = rect.XMax() - part.width;
                        partUv.x = uv.XMax() - partUv.width;
                    }
                }
                else
                {
                    part.height = rect.height * amount;
                    partUv.height = uv.height * amount;
                    if (look.fillOrigin == 1)
                    {
                        part.y = rect.YMax() - part.height;
                        partUv.y = uv.YMax() - partUv.height;
                    }
                }
                if (placeholder)
                    painter.FillRect(part, color, toScreen);
                else
                    painter.DrawTexture(texture, part, partUv, color, toScreen);
                return;
            }
            // Radial fills are a fan over the rectangle, the texture mapped alike.
            const auto unit = RadialPolygon(amount, look.fillOrigin, look.fillClockwise);
            if (unit.size() < 3)
                return;
            std::vector<Render::Vertex> vertices;
            vertices.reserve(unit.size());
            for (const PointF& p : unit)
            {
                // The same unit point places the vertex in the rectangle and in the texture area.
                // Only the position goes through toScreen.
                const PointF local{rect.x + p.x * rect.width, rect.y + p.y * rect.height};
                vertices.push_back({toScreen.Apply(local), {uv.x + p.x * uv.width, uv.y + p.y * uv.height}, color});
            }
            std::vector<int> indices;
            // Each triangle joins the centre, vertex 0, to two neighbouring edge points, so n
            // points give n - 2 triangles. Fanning from the centre also holds for fills over half
            // a turn, where the outline is no longer convex.
            for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
            {
                indices.push_back(0);
                indices.push_back(i);
                indices.push_back(i + 1);
            }
            painter.Triangles(placeholder ? Render::NoTexture : texture, vertices, indices);
        }
    } // namespace

    void Draw(Render::Painter& painter, const Look& look, const RectF& rectIn, PointF pivot, Render::Rgba32 color,
              const Render::Affine2D& toScreen)
    {
        const Render::Sprite* sprite = look.sprite;
        RectF rect = rectIn;
        // The fit needs the sprite's size, and it applies only to the kinds that show the picture
        // as a whole; the others keep the given rectangle.
        if (sprite != nullptr && look.preserveAspect && (look.kind == Kind::Simple || look.kind == Kind::Filled))
            rect = PreserveAspect(rect, sprite->Rect().width, sprite->Rect().height, pivot);

        if (sprite == nullptr)
        {
            if (look.kind == Kind::Filled)
                DrawFilled(painter, look, rect, Render::NoTexture, {0, 0, 1, 1}, color, toScreen, true);
            else
                painter.FillRect(rect, color, toScreen);
            return;
        }
        if (sprite->IsPlaceholder())
        {
            if (look.kind == Kind::Filled)
            {
                // DrawFilled knows nothing of the sprite, so the placeholder's own fill colour has
                // to be combined with the tint before the call.
                DrawFilled(painter, look, rect, Render::NoTexture, {0, 0, 1, 1},
                           Render::Multiply(sprite->Look().Fill, color), toScreen, true);
                return;
            }
            painter.DrawSprite(*sprite, rect, color, toScreen);
            return;
        }
        switch (look.kind)
        {
        case Kind::Sliced:
            painter.DrawSpriteSliced(*sprite, rect, color, look.borderScale, look.fillCenter, toScreen);
            return;
        case Kind::Filled:
            // This path builds its own geometry and therefore needs a texture handle and the
            // sprite's texture area, where the other calls pass the sprite itself.
            DrawFilled(painter, look, rect, painter.Upload(sprite->Texture()), sprite->UvRect(), color, toScreen,
                       false);
            return;
        case Kind::Tiled:
        case Kind::Simple:
            painter.DrawSprite(*sprite, rect, color, toScreen);
            return;
        }
    }
} // namespace Engine::UI::ImageGeometry
