#pragma once

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>

namespace Engine::Render
{
    // The colour changes a material asks for, done on the CPU: hue rotation (radians), then
    // desaturation (1 grey, 0 unchanged, below 0 more saturated), contrast around the middle
    // grey, a brightness factor and an added brightness.
    struct ColorAdjust
    {
        float Hue = 0;
        float Desaturate = 0;
        float Contrast = 1;
        float Multiply = 1;
        float Add = 0;

        bool IsNeutral() const;
        // Rounded to the steps the variants are cached by.
        ColorAdjust Rounded() const;
        Rgba32 Apply(Rgba32 color) const;
        friend bool operator==(const ColorAdjust&, const ColorAdjust&) = default;
    };

    // How a material draws: tint and alpha stay the vertex colour; the blend factors
    // ("MySrcMode"/"MyDstMode": 5/10 alpha, 5/1 additive, 2/0 multiply, 3/0 no alpha) pick the
    // blend (the shader's default otherwise); saturation, hue, contrast and brightness become
    // a colour adjustment. Everything else a material holds is not drawn.
    struct MaterialLook
    {
        BlendMode Blend = BlendMode::Alpha;
        bool Renders = true;
        ColorAdjust Adjust;

        // fallback is the blend without a material.
        static MaterialLook Of(const Material* material, BlendMode fallback = BlendMode::Alpha);
    };

    // A variant of the texture with the adjustment applied, made on the CPU once and cached
    // by texture (and its version) and rounded values. The texture itself when neutral.
    std::shared_ptr<Texture2D> AdjustedTexture(const std::shared_ptr<Texture2D>& texture, const ColorAdjust& adjust);
    // The sprite over its adjusted texture; a placeholder gets its fill and outline adjusted.
    std::shared_ptr<Sprite> AdjustedSprite(const std::shared_ptr<Sprite>& sprite, const ColorAdjust& adjust);
    // Variants alive in the cache (tests and the benchmark).
    int AdjustedVariantCount();
    // Drops every cached variant (tests and the benchmark).
    void ResetAdjustedVariants();

    // Draws through a material while it lives: the painter takes the material's blend; the
    // caller swaps its sprite, texture or fill colour for the adjusted ones. Without a
    // material nothing changes.
    class MaterialDraw
    {
    public:
        MaterialDraw(Painter& painter, const Material* material, BlendMode fallback = BlendMode::Alpha);
        ~MaterialDraw();
        MaterialDraw(const MaterialDraw&) = delete;
        MaterialDraw& operator=(const MaterialDraw&) = delete;

        // The material's shader draws nothing.
        bool Skips() const { return !m_Look.Renders; }
        const MaterialLook& Look() const { return m_Look; }
        std::shared_ptr<Sprite> Adjusted(const std::shared_ptr<Sprite>& sprite) const;
        std::shared_ptr<Texture2D> Adjusted(const std::shared_ptr<Texture2D>& texture) const;
        Rgba32 Adjusted(Rgba32 color) const { return m_Look.Adjust.Apply(color); }
        // A material that shows a global texture ("UI/GlobalTexture") draws that texture instead
        // of the graphic's own picture: its first texture slot's own texture, else the current
        // pipeline's global texture of the slot's name. Null while none is published.
        bool ShowsGlobalTexture() const { return m_ShowsGlobal; }
        std::shared_ptr<Texture2D> GlobalTexture() const;

    private:
        Painter& m_Painter;
        std::optional<BlendMode> m_Previous;
        MaterialLook m_Look;
        bool m_Active = false;
        bool m_ShowsGlobal = false;
        const Material* m_Material = nullptr;
    };
} // namespace Engine::Render
