#pragma once

#include "engine/core/Transient.h"
#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>

namespace Engine::UI
{
    // A text in the rectangle, with rich-text runs, wrapping, alignment and best fit. Its
    // preferred size comes from the font's metrics (a fixed advance without a font), so
    // layout works without drawing.
    class Text : public Behaviour<Text, Graphic>, public ILayoutElement
    {
    public:
        Text();
        Text(const Text& other);

        const std::string& GetText() const { return m_Text; }
        void SetText(std::string text);
        // The font (the default face when none is set).
        const std::shared_ptr<Render::Font>& GetFont() const { return m_Settings.font; }
        void SetFont(std::shared_ptr<Render::Font> font);
        int FontSize() const { return m_Settings.fontSize; }
        void SetFontSize(int size);
        UI::FontStyle GetFontStyle() const { return m_Settings.fontStyle; }
        void SetFontStyle(UI::FontStyle style);
        TextAnchor Alignment() const { return m_Settings.alignment; }
        void SetAlignment(TextAnchor alignment);
        bool SupportRichText() const { return m_Settings.richText; }
        void SetSupportRichText(bool rich);
        HorizontalWrapMode HorizontalOverflow() const { return m_Settings.horizontalOverflow; }
        void SetHorizontalOverflow(HorizontalWrapMode mode);
        VerticalWrapMode VerticalOverflow() const { return m_Settings.verticalOverflow; }
        void SetVerticalOverflow(VerticalWrapMode mode);
        float LineSpacing() const { return m_Settings.lineSpacing; }
        void SetLineSpacing(float spacing);
        bool ResizeTextForBestFit() const { return m_Settings.bestFit; }
        void SetResizeTextForBestFit(bool fit);
        int ResizeTextMinSize() const { return m_Settings.minSize; }
        void SetResizeTextMinSize(int size);
        int ResizeTextMaxSize() const { return m_Settings.maxSize; }
        void SetResizeTextMaxSize(int size);

        // The layout in the current rectangle.
        const TextLayoutResult& Layout() const;
        // Whether the screen point (through the main camera on a canvas that is not an overlay)
        // lies on a word of the text. Words are not told apart: the whole rectangle counts
        // while the text is not empty.
        bool IsScreenPointOnWord(Vector2 screenPoint) const;

        float MinWidth() const override { return 0; }
        float PreferredWidth() const override;
        float FlexibleWidth() const override { return -1; }
        float MinHeight() const override { return 0; }
        // The height wrapped at the current width.
        float PreferredHeight() const override;
        float FlexibleHeight() const override { return -1; }

        void DrawGraphic(Render::Painter& painter, const Rect& rect, Vector2 pivot, Render::Rgba32 color,
                         const Render::Affine2D& toScreen) override;

    private:
        const TextLayoutResult& LayoutFor(float width, float height) const;
        void Changed();

        std::string m_Text;
        TextSettings m_Settings;

        // Layouts are kept until the text, a setting or the box changes.
        struct Cache
        {
            bool valid = false;
            float width = 0;
            float height = 0;
            TextLayoutResult result;
        };
        mutable Transient<Cache> m_Layout;
        mutable Transient<Cache> m_Preferred;
        mutable Transient<Cache> m_Wrapped;
    };
} // namespace Engine::UI
