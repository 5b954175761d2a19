/*
 * Lays out and draws a string with its font settings. The setters store a value and call Changed,
 * which invalidates three caches and marks the layout dirty; the const getters refill a cache when
 * next asked. Drawing goes through LayoutFor, which hands its box to LayoutText, while the
 * preferred sizes come from separate measurements that ignore the box height.
 */
#include "engine/ui/Text.h"

#include "engine/render/MaterialDraw.h"

#include "RectAccess.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasPoint.h"

#include <algorithm>
#include <limits>

namespace Engine::UI
{
    Text::Text()
    {
        m_Settings.font = Render::Font::Default();
    }

    // The three caches are not taken from the source; only the text and the settings are.
    Text::Text(const Text& other) : Behaviour<Text, Graphic>(other), m_Text(other.m_Text), m_Settings(other.m_Settings)
    {
    }

    void Text::Changed()
    {
        m_Layout->valid = false;
        m_Preferred->valid = false;
        m_Wrapped->valid = false;
        SetLayoutDirty();
    }

    void Text::SetText(std::string text)
    {
        if (text == m_Text)
            return;
        m_Text = std::move(text);
        Changed();
    }

    void Text::SetFont(std::shared_ptr<Render::Font> font)
    {
        m_Settings.font = font ? std::move(font) : Render::Font::Default();
        Changed();
    }

    void Text::SetFontSize(int size)
    {
        m_Settings.fontSize = std::max(1, size);
        Changed();
    }

    void Text::SetFontStyle(UI::FontStyle style)
    {
        m_Settings.fontStyle = style;
        Changed();
    }

    void Text::SetAlignment(TextAnchor alignment)
    {
        m_Settings.alignment = alignment;
        Changed();
    }

    void Text::SetSupportRichText(bool rich)
    {
        m_Settings.richText = rich;
        Changed();
    }

    void Text::SetHorizontalOverflow(HorizontalWrapMode mode)
    {
        m_Settings.horizontalOverflow = mode;
        Changed();
    }

    void Text::SetVerticalOverflow(VerticalWrapMode mode)
    {
        m_Settings.verticalOverflow = mode;
        Changed();
    }

    void Text::SetLineSpacing(float spacing)
    {
        m_Settings.lineSpacing = spacing;
        Changed();
    }

    void Text::SetResizeTextForBestFit(bool fit)
    {
        m_Settings.bestFit = fit;
        Changed();
    }

    void Text::SetResizeTextMinSize(int size)
    {
        // The two best-fit limits are not ordered against each other here; LayoutText takes the
        // smaller as the lower bound, so they can be set in either order.
        m_Settings.minSize = std::max(1, size);
        Changed();
    }

    void Text::SetResizeTextMaxSize(int size)
    {
        m_Settings.maxSize = std::max(1, size);
        Changed();
    }

    // The result is a reference into the cache: a call with another size overwrites it, and so
    // does the first call after a setter. Copy it to keep it longer.
    const TextLayoutResult& Text::LayoutFor(float width, float height) const
    {
        Cache& cache = *m_Layout;
        if (!cache.valid || cache.width != width || cache.height != height)
        {
            cache.result = LayoutText(m_Text, m_Settings, width, height);
            cache.width = width;
            cache.height = height;
            cache.valid = true;
        }
        return cache.result;
    }

    const TextLayoutResult& Text::Layout() const
    {
        const Rect rect = GetRect();
        return LayoutFor(rect.width, rect.height);
    }

    float Text::PreferredWidth() const
    {
        Cache& cache = *m_Preferred;
        // No size is compared, because PreferredTextWidth measures unwrapped text and does not
        // depend on the rectangle.
        if (!cache.valid)
        {
            cache.result.width = PreferredTextWidth(m_Text, m_Settings);
            cache.valid = true;
        }
        return cache.result.width;
    }

    float Text::PreferredHeight() const
    {
        const float width = GetRect().width;
        Cache& cache = *m_Wrapped;
        // Wrapping depends on the width, so a new width needs a new measurement; a change of
        // height alone does not.
        if (!cache.valid || cache.width != width)
        {
            cache.result.height = PreferredTextHeight(m_Text, m_Settings, width);
            cache.width = width;
            cache.valid = true;
        }
        return cache.result.height;
    }

    void Text::DrawGraphic(Render::Painter& painter, const Rect& rect, Vector2, Render::Rgba32 color,
                           const Render::Affine2D& toScreen)
    {
        if (m_Text.empty() || color.a == 0)
            return;
        // A material's blend and colour adjustment apply to the letters as to a picture.
        const Render::MaterialDraw material(painter, GetMaterial().get());
        if (material.Skips())
            return;
        const TextLayoutResult& layout = LayoutFor(rect.width, rect.height);
        const Color base = color.ToColor();
        for (const PlacedRun& run : layout.runs)
        {
            Render::Rgba32 tint = color;
            if (run.color)
            {
                // The tag's colour replaces the text's; the alphas (fades) still multiply.
                const Color c = *run.color;
                // A tag alpha of 0.5 on text faded to 0.5 gives 0.25.
                tint = Render::ToRgba32(c.r, c.g, c.b, c.a * base.a);
            }
            tint = material.Adjusted(tint);
            // run.top counts down from the top of the box while y grows upwards, so it is
            // subtracted: with YMax 100 and top 20 the run is placed at y 80.
            painter.DrawText(run.text, run.size, run.style, tint, {rect.XMin() + run.x, rect.YMax() - run.top},
                             toScreen);
        }
    }

    bool Text::IsScreenPointOnWord(Vector2 screenPoint) const
    {
        if (m_Text.empty() || !RectAccess::HasRect(*Owner()))
            return false;
        const Vector3 local =
            Owner()->GetTransform()->InverseTransformPoint(ScreenPointOnCanvas(*Owner(), screenPoint));
        // True anywhere in the rectangle while there is text, not just on the letters.
        return RectAccess::LocalRect(*Owner()).Contains({local.x, local.y});
    }
} // namespace Engine::UI
