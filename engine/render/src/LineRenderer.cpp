/*
 * Draws a polyline whose width and colour change along its length. While enabled, the component is
 * registered with the scene renderer; Collect hands out a drawable whose callback runs Draw later.
 * Draw moves the points into world space, works out how far along the strip each one lies, and
 * paints segment by segment. With a gradient it cuts segments at the key times, because Evaluate
 * returns stepped colours rather than blended ones.
 */
#include "engine/render/LineRenderer.h"

#include "TransformAccess.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render
{
    // Evaluate searches from the front for the first key that is late enough, so the keys must be
    // in time order. The stable sort keeps keys of equal time in the order given, and the first of
    // them is the one found.
    void LineGradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    {
        std::stable_sort(colorKeys.begin(), colorKeys.end(),
                         [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
        std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                         [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
        ColorKeys = std::move(colorKeys);
        AlphaKeys = std::move(alphaKeys);
    }

    // Each key's value holds from just after the previous key up to and including its own time.
    // With red at 0.3 and blue at 1, times 0.2 and 0.3 give red and 0.5 gives blue. Beyond the
    // last key its value stays, and without keys the result is opaque white.
    Color LineGradient::Evaluate(float time) const
    {
        Color color = Color::White();
        if (!ColorKeys.empty())
        {
            auto at = std::find_if(ColorKeys.begin(), ColorKeys.end(),
                                   [time](const ColorKey& key) { return key.time >= time; });
            color = (at != ColorKeys.end() ? *at : ColorKeys.back()).color;
        }
        // Opacity comes from the alpha keys alone, so the alpha inside a colour key is discarded.
        color.a = 1;
        if (!AlphaKeys.empty())
        {
            auto at = std::find_if(AlphaKeys.begin(), AlphaKeys.end(),
                                   [time](const AlphaKey& key) { return key.time >= time; });
            color.a = (at != AlphaKeys.end() ? *at : AlphaKeys.back()).alpha;
        }
        return color;
    }

    void LineRenderer::OnEnable()
    {
        SceneRenderer::Current().AddRenderer(this);
    }

    void LineRenderer::OnDisable()
    {
        // Find may return null, in which case there is no list to leave.
        if (auto* scene = SceneRenderer::Find())
            scene->RemoveRenderer(this);
    }

    void LineRenderer::SetPositionCount(int count)
    {
        // Shrinking drops points from the end, growing keeps the existing ones, and a negative
        // count clears the line.
        m_Positions.resize(static_cast<size_t>(count < 0 ? 0 : count));
    }

    // An index outside the current count is ignored, so SetPositionCount has to come first.
    void LineRenderer::SetPosition(int index, Vector3 position)
    {
        if (index >= 0 && index < PositionCount())
            m_Positions[static_cast<size_t>(index)] = position;
    }

    Vector3 LineRenderer::GetPosition(int index) const
    {
        return index >= 0 && index < PositionCount() ? m_Positions[static_cast<size_t>(index)] : Vector3{};
    }

    void LineRenderer::Collect(const Camera& camera, std::vector<CameraDrawable>& out)
    {
        // Draw relies on this check: it takes the first and last point without testing for an
        // empty list.
        if (m_Positions.size() < 2 || !IsActiveAndEnabled())
            return;
        // Depth relative to the camera along z, with a camera without an owner counted as being at
        // 0.
        const float distance = TransformAccess::WorldPosition(*Owner()).z -
                               (camera.Owner() != nullptr ? TransformAccess::WorldPosition(*camera.Owner()).z : 0.0f);
        out.push_back({m_SortingLayer, m_SortingOrder, distance,
                       [this](Painter& painter, const CameraView& view) { Draw(painter, view); }});
    }

    void LineRenderer::Draw(Painter& painter, const CameraView& view) const
    {
        // World-space points pass through an identity transform, others through the owner's. Only
        // x and y are used from here on.
        const Affine2D local = m_UseWorldSpace ? Affine2D{} : TransformAccess::LocalToWorld(*Owner());
        std::vector<PointF> points;
        points.reserve(m_Positions.size() + 1);
        for (const Vector3& p : m_Positions)
            points.push_back(local.Apply({p.x, p.y}));
        // Repeating the first point adds the closing segment, and its length counts towards the
        // total.
        if (m_Loop)
            points.push_back(points.front());

        // The strip's length decides where along it each point lies.
        std::vector<float> along(points.size(), 0.0f);
        for (size_t i = 1; i < points.size(); ++i)
            along[i] = along[i - 1] + std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        // If all points coincide the length is 0, and dividing by 1 instead keeps every position
        // at 0.
        const float total = along.back() > 0 ? along.back() : 1.0f;

        // From width 2 to 4 with a multiplier of 0.5, the middle of the strip is 3 * 0.5 = 1.5
        // wide.
        auto widthAt = [&](float t) { return (m_StartWidth + (m_EndWidth - m_StartWidth) * t) * m_WidthMultiplier; };
        auto colorAt = [&](float t)
        {
            const Color c = m_Gradient ? m_Gradient->Evaluate(t) : Color::LerpUnclamped(m_StartColor, m_EndColor, t);
            return ToRgba32(c.r, c.g, c.b, c.a);
        };
        // A gradient's colours do not blend: each segment is cut where a key falls inside it
        // and every stretch drawn in the one colour it has.
        std::vector<float> cuts;
        if (m_Gradient)
        {
            for (const auto& key : m_Gradient->ColorKeys)
                cuts.push_back(key.time);
            for (const auto& key : m_Gradient->AlphaKeys)
                cuts.push_back(key.time);
            // Colour and alpha keys are each listed in turn, so their times have to be merged into
            // one ascending order before cutting.
            std::sort(cuts.begin(), cuts.end());
        }
        for (size_t i = 0; i + 1 < points.size(); ++i)
        {
            const float t0 = along[i] / total;
            const float t1 = along[i + 1] / total;
            // A segment without length goes this way too, since pointAt would divide by zero for
            // it.
            if (!m_Gradient || t1 <= t0)
            {
                painter.DrawLine(points[i], points[i + 1], widthAt(t0), widthAt(t1), colorAt(t0), colorAt(t1),
                                 view.worldToScreen);
                continue;
            }
            // For a strip from x = 0 to x = 10 with keys at 0.3 and 1, the stretches are 0 to 0.3
            // and 0.3 to 1. They are drawn up to x = 3 and from there to x = 10.
            std::vector<float> stretches{t0};
            for (float cut : cuts)
                if (cut > t0 && cut < t1)
                    stretches.push_back(cut);
            stretches.push_back(t1);
            auto pointAt = [&](float t)
            {
                const float f = (t - t0) / (t1 - t0);
                return PointF{points[i].x + (points[i + 1].x - points[i].x) * f,
                              points[i].y + (points[i + 1].y - points[i].y) * f};
            };
            for (size_t k = 0; k + 1 < stretches.size(); ++k)
            {
                const float a = stretches[k], b = stretches[k + 1];
                // A colour key and an alpha key at the same time give the same cut twice, leaving
                // an empty stretch between them.
                if (b <= a)
                    continue;
                // The midpoint lies strictly between two cuts, so it picks the colour of this
                // stretch. Sampling at a would still give the colour of the stretch before.
                const auto color = colorAt((a + b) * 0.5f);
                painter.DrawLine(pointAt(a), pointAt(b), widthAt(a), widthAt(b), color, color, view.worldToScreen);
            }
        }
    }
} // namespace Engine::Render
