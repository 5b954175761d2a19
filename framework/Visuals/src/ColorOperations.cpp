/*
 * Wraps a material made from a named shader and turns its keywords and blend settings on or off as
 * colour operations need them. Keyword changes go through Switch, which remembers the last state
 * and touches the material only on a change; the layer blend mode instead swaps one keyword for
 * another. Most of the code also runs without a material, after Dispose for example, and then just
 * keeps its flags up to date.
 */
#include "framework/Visuals/ColorOperations.h"

#include "framework/Visuals/ShaderKeywords.h"

#include <cctype>

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
{
    ColorOperationCore::ColorOperationCore(std::string_view shaderName, bool mergeBasic, bool mergeAdvanced)
        : m_CurrentMaterial(Engine::Render::Material::Create(shaderName)), m_MergeBasicOperations(mergeBasic),
          m_MergeAdvancedOperations(mergeAdvanced)
    {
    }

    ColorOperationCore::~ColorOperationCore() = default;

    // The caller passes the flag that belongs to the keyword. The flag is the only record of what
    // the material has, so a keyword changed on the material directly would go unnoticed here.
    void ColorOperationCore::Switch(std::string_view keyword, bool wanted, bool& state)
    {
        if (wanted == state)
            return;
        if (m_CurrentMaterial)
        {
            if (wanted)
                m_CurrentMaterial->EnableKeyword(keyword);
            else
                m_CurrentMaterial->DisableKeyword(keyword);
        }
        state = wanted;
    }

    // The two merge flags choose between one keyword per group and one per operation. With merged
    // advanced operations, going from saturation only to hue only leaves ADVANCED on and makes no
    // call to the material. In merged mode the separate flags are not updated, and the other way
    // round.
    void ColorOperationCore::SetKeys(bool tint, bool add, bool mul, bool sat, bool con, bool hue)
    {
        if (m_MergeAdvancedOperations)
            Switch(ShaderKeywords::KEY_ADVANCED, sat || con || hue, m_AdvancedOperation);
        else
        {
            Switch(ShaderKeywords::KEY_SATURATION, sat, m_SaturationEnabled);
            Switch(ShaderKeywords::KEY_CONTRAST, con, m_ContrastEnabled);
            Switch(ShaderKeywords::KEY_HUE, hue, m_HueEnabled);
        }
        if (m_MergeBasicOperations)
            Switch(ShaderKeywords::KEY_BASIC, tint || add || mul, m_BasicOperation);
        else
        {
            Switch(ShaderKeywords::KEY_TINT, tint, m_TintEnabled);
            Switch(ShaderKeywords::KEY_BRIGHTNESS_ADDITIVE, add, m_BrightnessAddEnabled);
            Switch(ShaderKeywords::KEY_BRIGHTNESS_MULTIPLY, mul, m_BrightnessMultiplyEnabled);
        }
    }

    void ColorOperationCore::Dispose()
    {
        // Destroys the material itself before dropping the reference, so other holders must not go
        // on using it. A second call finds no material and does nothing.
        if (m_CurrentMaterial)
            m_CurrentMaterial->Destroy();
        m_CurrentMaterial.reset();
    }

    void MaskShiny::SetShiny(bool shiny)
    {
        Switch(ShaderKeywords::KEY_SHINY, shiny, m_ShinyEnabled);
    }

    void MaskShiny::SetMask(bool mask)
    {
        Switch(ShaderKeywords::KEY_MASK, mask, m_MaskEnabled);
    }

    void NoAlphaAddColorOperation::SetBlendMode(BlendModeFast::BlendMode mode)
    {
        // Repeating the current mode costs no material writes.
        if (m_BlendMode == mode)
            return;
        if (m_CurrentMaterial)
            BlendModeFast::SetBlendMode(*m_CurrentMaterial, mode);
        m_BlendMode = mode;
    }

    void NoAlphaAddColorOperationShiny::SetBlendMode(BlendModeFast::BlendMode mode)
    {
        if (m_BlendMode == mode)
            return;
        if (m_CurrentMaterial)
            BlendModeFast::SetBlendMode(*m_CurrentMaterial, mode);
        m_BlendMode = mode;
    }

    void PhotoshopBlendMode::SetBlendMode(BlendModeFast::m_BlendMode mode)
    {
        // The previous keyword goes off before the new one comes on, so the material carries one
        // layer-mode keyword at a time.
        if (!m_LastShaderKey.empty() && m_CurrentMaterial)
            m_CurrentMaterial->DisableKeyword(m_LastShaderKey);
        m_LastShaderKey = ToShaderKeyword(mode);
        if (m_CurrentMaterial)
            m_CurrentMaterial->EnableKeyword(m_LastShaderKey);
    }

    void PhotoshopBlendMode::SetMask(bool mask)
    {
        Switch(ShaderKeywords::KEY_MASK, mask, m_MaskEnabled);
    }

    const std::string& PhotoshopBlendMode::ToShaderKeyword(BlendModeFast::m_BlendMode mode)
    {
        // Built once, on the first call, and kept for the run, so the returned reference stays
        // valid. Each entry is the prefix plus the mode name in upper case, so ColorBurn ends in
        // "COLORBURN".
        static const std::map<BlendModeFast::m_BlendMode, std::string> cachedShaderKeywords = []
        {
            std::map<BlendModeFast::m_BlendMode, std::string> made;
            // Luminosity has to remain the last enumerator, since it bounds the loop.
            for (int i = 0; i <= static_cast<int>(BlendModeFast::m_BlendMode::Luminosity); ++i)
            {
                const auto each = static_cast<BlendModeFast::m_BlendMode>(i);
                std::string keyword = std::string(modeKeywordPrefix) + std::string(BlendModeFast::Name(each));
                for (char& c : keyword)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                made.emplace(each, std::move(keyword));
            }
            return made;
        }();
        // A static empty string lets an unknown mode return a reference that outlives the call.
        static const std::string none;
        const auto found = cachedShaderKeywords.find(mode);
        return found != cachedShaderKeywords.end() ? found->second : none;
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
