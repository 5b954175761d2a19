#pragma once

#include "engine/anim/Gradient.h"
#include "engine/async/Routine.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::UI
{
    // Tints sprites and interface images along a colour gradient for a fixed time, then puts
    // back the colours each of them had when the component started.
    class ColorFlash : public Engine::Behaviour<ColorFlash>
    {
    public:
        std::vector<Engine::ObjectRef<Engine::Render::SpriteRenderer>> spriteRenderers;
        // Empty: shaderProperty.
        std::string spriteRendererShaderProperty;
        // Empty: alphaShaderProperty.
        std::string spriteRendererAlphaShaderProperty;
        std::vector<Engine::ObjectRef<Engine::UI::Image>> uiImages;
        // Images are tinted through their colour; a non-empty alpha name (or fallback) makes
        // them take the gradient's alpha too.
        std::string uiImageAlphaShaderProperty;
        std::string shaderProperty = "_Color";
        // Empty: no alpha property.
        std::string alphaShaderProperty;
        Engine::Gradient flashGradient;
        float flashDuration = 1;
        bool useUnscaledTime = false;

        void StartFlash();

    protected:
        void Start() override;

    private:
        struct RecordedSprite
        {
            Engine::ObjectRef<Engine::Render::SpriteRenderer> Renderer;
            std::shared_ptr<Engine::Render::Material> Material;
            std::string ColorProperty;
            Engine::Color Color;
            std::string AlphaProperty;
            float Alpha = 0;
        };

        struct RecordedImage
        {
            Engine::ObjectRef<Engine::UI::Image> Image;
            Engine::Color Color;
        };

        std::string SpriteColorProperty() const;
        std::string SpriteAlphaProperty() const;
        bool ImagesTakeAlpha() const;
        void Tint(Engine::Color color);
        void Restore();
        Engine::Routine Flash();

        Engine::Transient<std::vector<RecordedSprite>> m_OriginalMaterials;
        Engine::Transient<std::vector<RecordedImage>> m_OriginalImageColors;
    };
} // namespace Scripts::UI
