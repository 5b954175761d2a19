/*
 * Runs sprite renderers and UI images through a colour gradient and then puts their recorded
 * colours back. Start records the resting values, StartFlash launches the Flash routine, and that
 * routine calls Tint once per step and Restore at the end. Restore knows only what Start recorded,
 * so a resting colour changed after Start is overwritten by the recorded one.
 */
#include "game/UI/ColorFlash.h"

#include "engine/runtime/Time.h"

namespace Scripts::UI
{
    // The name meant for sprites wins; when it is empty, the shared shaderProperty is used. The
    // alpha name below follows the same rule.
    std::string ColorFlash::SpriteColorProperty() const
    {
        return spriteRendererShaderProperty.empty() ? shaderProperty : spriteRendererShaderProperty;
    }

    std::string ColorFlash::SpriteAlphaProperty() const
    {
        return spriteRendererAlphaShaderProperty.empty() ? alphaShaderProperty : spriteRendererAlphaShaderProperty;
    }

    // For images the name is never used as a property; whether one is set merely decides if their
    // alpha follows the gradient.
    bool ColorFlash::ImagesTakeAlpha() const
    {
        return !(uiImageAlphaShaderProperty.empty() ? alphaShaderProperty : uiImageAlphaShaderProperty).empty();
    }

    void ColorFlash::Start()
    {
        // The values are recorded, not just the materials: a renderer's own material is the
        // very instance the flash tints, so putting it back alone would keep the last tint.
        for (auto& renderer : spriteRenderers)
            if (auto* present = renderer.Get())
            {
                RecordedSprite record;
                record.Renderer = renderer;
                record.Material = present->GetMaterial();
                // The names are kept with the values, so Restore writes to the properties that
                // were read here even if the fields change in between.
                record.ColorProperty = SpriteColorProperty();
                record.AlphaProperty = SpriteAlphaProperty();
                if (record.Material)
                {
                    record.Color = record.Material->GetColor(record.ColorProperty);
                    if (!record.AlphaProperty.empty())
                        record.Alpha = record.Material->GetFloat(record.AlphaProperty);
                }
                m_OriginalMaterials->push_back(std::move(record));
            }
        for (auto& image : uiImages)
            if (auto* present = image.Get())
                m_OriginalImageColors->push_back(RecordedImage{image, present->GetColor()});
    }

    void ColorFlash::StartFlash()
    {
        StartRoutine(Flash());
    }

    void ColorFlash::Tint(Engine::Color color)
    {
        const std::string colorProperty = SpriteColorProperty();
        const std::string alphaProperty = SpriteAlphaProperty();
        for (auto& renderer : spriteRenderers)
            if (auto* present = renderer.Get())
                if (auto material = present->GetMaterial())
                {
                    material->SetColor(colorProperty, color);
                    if (!alphaProperty.empty())
                        material->SetFloat(alphaProperty, color.a);
                }
        // An image at alpha 0.4 tinted with an opaque red becomes red at 0.4 when no alpha name is
        // set, and fully opaque red when one is.
        const bool takeAlpha = ImagesTakeAlpha();
        for (auto& image : uiImages)
            if (auto* present = image.Get())
                present->SetColor({color.r, color.g, color.b, takeAlpha ? color.a : present->GetColor().a});
    }

    void ColorFlash::Restore()
    {
        for (auto& record : *m_OriginalMaterials)
            if (auto* present = record.Renderer.Get())
            {
                // The material goes back first and its values follow, which also covers a renderer
                // that was given another material in the meantime.
                present->SetMaterial(record.Material);
                if (record.Material)
                {
                    record.Material->SetColor(record.ColorProperty, record.Color);
                    if (!record.AlphaProperty.empty())
                        record.Material->SetFloat(record.AlphaProperty, record.Alpha);
                }
            }
        for (auto& record : *m_OriginalImageColors)
            if (auto* present = record.Image.Get())
                present->SetColor(record.Color);
    }

    // Time is added before the tint, so the gradient is never sampled at its very start: a
    // duration of 0.5 with steps of 0.2 samples 0.4, 0.8 and 1.2. The yield keeps the last tint up
    // for one step before Restore. A duration of zero skips the loop and only restores.
    Engine::Routine ColorFlash::Flash()
    {
        float elapsed = 0;
        while (elapsed < flashDuration)
        {
            elapsed += useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
            Tint(flashGradient.Evaluate(flashDuration > 0 ? elapsed / flashDuration : 1.0f));
            co_yield nullptr;
        }
        Restore();
    }
} // namespace Scripts::UI
