#pragma once

#include "framework/Visuals/BlendModeFast.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
{
    // A material owned by one shader core with the record of which of its keywords are on;
    // a keyword is switched only when its recorded state changes. The merging variants use
    // "BASIC" for tint and both brightnesses and "ADVANCED" for saturation, contrast and hue.
    class ColorOperationCore
    {
    public:
        ColorOperationCore(std::string_view shaderName, bool mergeBasic, bool mergeAdvanced);
        virtual ~ColorOperationCore();
        ColorOperationCore(const ColorOperationCore&) = delete;
        ColorOperationCore& operator=(const ColorOperationCore&) = delete;

        virtual void SetKeys(bool tint, bool brightnessAdd, bool brightnessMultiply, bool saturation, bool contrast,
                             bool hue);
        // Destroys the material.
        virtual void Dispose();
        const std::shared_ptr<Engine::Render::Material>& GetMaterial() const { return m_CurrentMaterial; }

    protected:
        // Switches the keyword when wanted differs from state, and records it.
        void Switch(std::string_view keyword, bool wanted, bool& state);

        std::shared_ptr<Engine::Render::Material> m_CurrentMaterial;
        bool m_MergeBasicOperations;
        bool m_MergeAdvancedOperations;
        bool m_TintEnabled = false;
        bool m_BrightnessAddEnabled = false;
        bool m_BrightnessMultiplyEnabled = false;
        bool m_SaturationEnabled = false;
        bool m_ContrastEnabled = false;
        bool m_HueEnabled = false;
        bool m_BasicOperation = false;
        bool m_AdvancedOperation = false;
    };

    class ColorOperationMergeAdvancedBasic : public ColorOperationCore
    {
    public:
        explicit ColorOperationMergeAdvancedBasic(std::string_view shaderName)
            : ColorOperationCore(shaderName, true, true)
        {
        }
    };

    class MaskShiny : public ColorOperationCore
    {
    public:
        MaskShiny(std::string_view shaderName, bool mergeBasic, bool mergeAdvanced)
            : ColorOperationCore(shaderName, mergeBasic, mergeAdvanced)
        {
        }
        void SetShiny(bool shiny);
        void SetMask(bool mask);
        // Only the operations with blend factors of their own act on it.
        virtual void SetBlendMode(BlendModeFast::BlendMode) {}

    protected:
        bool m_ShinyEnabled = false;
        bool m_MaskEnabled = false;
    };

    class MaskShinyMergeAdvancedBasic : public MaskShiny
    {
    public:
        explicit MaskShinyMergeAdvancedBasic(std::string_view shaderName) : MaskShiny(shaderName, true, true) {}
    };

    // The fast modes NoAlpha, Alpha and Additive on one shader, told apart by blend factors.
    class NoAlphaAddColorOperation : public ColorOperationCore
    {
    public:
        NoAlphaAddColorOperation() : ColorOperationCore("DynamicMaterial/ColorOperation/NoAlphaAdditive", false, false)
        {
        }
        void SetBlendMode(BlendModeFast::BlendMode mode);

    private:
        std::optional<BlendModeFast::BlendMode> m_BlendMode;
    };

    class MultiplyColorOperation : public ColorOperationCore
    {
    public:
        MultiplyColorOperation() : ColorOperationCore("DynamicMaterial/ColorOperation/Multiply", false, false) {}
    };

    class OverlayColorOperation : public ColorOperationCore
    {
    public:
        OverlayColorOperation() : ColorOperationCore("DynamicMaterial/ColorOperation/Overlay", false, false) {}
    };

    class NoAlphaAddColorOperationShiny : public MaskShiny
    {
    public:
        NoAlphaAddColorOperationShiny()
            : MaskShiny("DynamicMaterial/ColorOperation/MaskShiny/NoAlphaAdditive", false, false)
        {
        }
        void SetBlendMode(BlendModeFast::BlendMode mode) override;

    private:
        std::optional<BlendModeFast::BlendMode> m_BlendMode;
    };

    class MultiplyColorOperationShiny : public MaskShinyMergeAdvancedBasic
    {
    public:
        MultiplyColorOperationShiny() : MaskShinyMergeAdvancedBasic("DynamicMaterial/ColorOperation/MaskShiny/Multiply")
        {
        }
    };

    class OverlayColorOperationShiny : public MaskShinyMergeAdvancedBasic
    {
    public:
        OverlayColorOperationShiny() : MaskShinyMergeAdvancedBasic("DynamicMaterial/ColorOperation/MaskShiny/Overlay")
        {
        }
    };

    // One of the twenty-five layer blend modes, selected by keyword.
    class PhotoshopBlendMode : public ColorOperationMergeAdvancedBasic
    {
    public:
        static constexpr std::string_view modeKeywordPrefix = "BLENDMODES_MODE_";

        PhotoshopBlendMode() : ColorOperationMergeAdvancedBasic("DynamicMaterial/PhotoshopBlendModes") {}

        void SetBlendMode(BlendModeFast::m_BlendMode mode);
        void SetMask(bool mask);
        // "BLENDMODES_MODE_" and the mode's name in upper case.
        static const std::string& ToShaderKeyword(BlendModeFast::m_BlendMode mode);

    private:
        std::string m_LastShaderKey;
        bool m_MaskEnabled = false;
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
