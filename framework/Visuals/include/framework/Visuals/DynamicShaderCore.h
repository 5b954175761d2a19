#pragma once

#include "framework/Visuals/ColorOperations.h"

#include "engine/core/Color.h"
#include "engine/render/Material.h"

#include <memory>
#include <string_view>

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
{
    // Turns the values of one dynamic material into a material and its properties: one of the
    // fifteen shared materials when at most a tint and a mask are needed, otherwise a material
    // of its own with the right keywords, made on first need and kept per kind. Properties are
    // written only when something changed.
    class DynamicShaderCore
    {
    public:
        using BlendMode = MaterialWrappers::BlendModeFast::BlendMode;
        using LayerBlendMode = MaterialWrappers::BlendModeFast::m_BlendMode;
        using MaterialPtr = std::shared_ptr<Engine::Render::Material>;

        static constexpr std::string_view SATURATION = "_Saturation";
        static constexpr std::string_view CONTRAST = "_Contrast";
        static constexpr std::string_view HUE = "_Hue";
        static constexpr std::string_view BRIGHTNESS_ADDITIVE = "_BrightnessAdditive";
        static constexpr std::string_view BRIGHTNESS_MULTIPLY = "_BrightnessMultiply";
        static constexpr std::string_view COLOR = "_Color";
        // The colour hash of opaque white, as a single-precision float.
        static const float DEFAULT_COLOR_HASH;

        DynamicShaderCore();
        ~DynamicShaderCore();
        DynamicShaderCore(const DynamicShaderCore&) = delete;
        DynamicShaderCore& operator=(const DynamicShaderCore&) = delete;

        void SetSaturation(float value);
        void SetHue(float value);
        void SetContrast(float value);
        void SetBrightnessAdd(float value);
        void SetBrightnessMultiply(float value);
        void SetMask(bool value);
        void SetShiny(bool value);
        // Different only when the colour hashes differ.
        void SetColor(Engine::Color color);
        void SetBlendMode(BlendMode mode);
        void SetBlendMode(LayerBlendMode mode);

        // Selects the material and writes the properties; true when the material object changed.
        bool Redraw();
        const MaterialPtr& GetMaterial() const { return m_CurrentMaterial; }
        // Destroys the own materials.
        void Dispose();

        bool NeedsRedraw() const { return m_Redraw; }
        bool GetShiny() const { return m_Shiny; }

    private:
        bool SetColorOperationsMaskShiny(BlendMode mode, bool shiny, bool mask, bool tint, bool add, bool mul, bool sat,
                                         bool con, bool hue);
        bool SetColorOperations(BlendMode mode, bool tint, bool add, bool mul, bool sat, bool con, bool hue);
        bool SetMaterialAdvancedBlendMode(LayerBlendMode mode, bool mask, bool tint, bool add, bool mul, bool sat,
                                          bool con, bool hue);
        bool SetTint(BlendMode mode);
        bool SetMask(BlendMode mode);
        bool GetFast(BlendMode mode);
        bool Take(const MaterialPtr& material);

        bool m_Redraw = false;
        MaterialPtr m_CurrentMaterial;
        bool m_Shiny = false;
        bool m_Mask = false;
        float m_Saturation = 0;
        float m_Hue = 0;
        float m_Contrast = 0;
        float m_BrightnessAdd = 0;
        float m_BrightnessMultiply = 0;
        Engine::Color m_Color = Engine::Color::White();
        bool m_FastBlendMode = true;
        BlendMode m_BlendModeFast = BlendMode::Alpha;
        LayerBlendMode m_BlendModeAdvanced = LayerBlendMode::LinearDodge;

        std::unique_ptr<MaterialWrappers::NoAlphaAddColorOperation> m_NoAlphaAddColorOperation;
        std::unique_ptr<MaterialWrappers::MultiplyColorOperation> m_MultiplyColorOperationMultiply;
        std::unique_ptr<MaterialWrappers::OverlayColorOperation> m_OverlayColorOperation;
        std::unique_ptr<MaterialWrappers::NoAlphaAddColorOperationShiny> m_NoAlphaAddColorOperationShiny;
        std::unique_ptr<MaterialWrappers::MultiplyColorOperationShiny> m_MultiplyColorOperationShinyMultiply;
        std::unique_ptr<MaterialWrappers::OverlayColorOperationShiny> m_OverlayColorOperationShiny;
        std::unique_ptr<MaterialWrappers::PhotoshopBlendMode> m_PhotoshopBlendMode;

        float m_SaturationLastValue = 0;
        float m_ContrastLastValue = 0;
        float m_HueLastValue = 0;
        float m_BrightnessAddLastValue = 0;
        float m_BrightnessMultiplyLastValue = 0;
        Engine::Color m_ColorLastValue{0, 0, 0, 0};
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
