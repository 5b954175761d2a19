/*
 * Chooses a material for the current set of visual effects and writes the effect values into it.
 * The value setters only store state and raise m_Redraw; the work waits for Redraw, which turns
 * that state into on/off flags, hands them to one selection method, and uploads the values that
 * differ from those last sent. The selection methods end in Take, which swaps m_CurrentMaterial
 * and reports whether the object changed. That report forces a full upload and is also what Redraw
 * returns.
 */
#include "framework/Visuals/DynamicShaderCore.h"

#include "framework/Visuals/ColorHash.h"
#include "framework/Visuals/SharedMaterial.h"

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
{
    using namespace MaterialWrappers;

    // This constant and the tint test in Redraw both cast the hash to float, so the two sides are
    // rounded alike and white compares equal to itself.
    const float DynamicShaderCore::DEFAULT_COLOR_HASH = static_cast<float>(ColorHash::Of(Engine::Color::White()));

    DynamicShaderCore::DynamicShaderCore() : m_CurrentMaterial(SharedMaterial::Instance().ALPHA) {}

    DynamicShaderCore::~DynamicShaderCore() = default;

    void DynamicShaderCore::SetSaturation(float value)
    {
        // The comparison is exact: setting 0.3 twice in a row flags at most one redraw, while the
        // smallest real difference flags another. The other number and bool setters follow the
        // same pattern.
        if (value != m_Saturation)
        {
            m_Saturation = value;
            m_Redraw = true;
        }
    }

    void DynamicShaderCore::SetHue(float value)
    {
        if (value != m_Hue)
        {
            m_Hue = value;
            m_Redraw = true;
        }
    }

    void DynamicShaderCore::SetContrast(float value)
    {
        if (value != m_Contrast)
        {
            m_Contrast = value;
            m_Redraw = true;
        }
    }

    void DynamicShaderCore::SetBrightnessAdd(float value)
    {
        if (value != m_BrightnessAdd)
        {
            m_BrightnessAdd = value;
            m_Redraw = true;
        }
    }

    void DynamicShaderCore::SetBrightnessMultiply(float value)
    {
        if (value != m_BrightnessMultiply)
        {
            m_BrightnessMultiply = value;
            m_Redraw = true;
        }
    }

    void DynamicShaderCore::SetMask(bool value)
    {
        if (value != m_Mask)
        {
            m_Mask = value;
            m_Redraw = true;
        }
    }

    void DynamicShaderCore::SetShiny(bool value)
    {
        if (value != m_Shiny)
        {
            m_Shiny = value;
            m_Redraw = true;
        }
    }

    void DynamicShaderCore::SetColor(Engine::Color color)
    {
        // Equality is decided by hash, so a colour whose hash matches the stored one is dropped
        // without a redraw.
        if (!ColorHash::EqualByHash(color, m_Color))
        {
            m_Color = color;
            m_Redraw = true;
        }
    }

    void DynamicShaderCore::SetBlendMode(BlendMode mode)
    {
        // The flag has to be tested along with the mode, because the stored fast mode survives a
        // switch to a layer mode. After Multiply, then a layer mode, then Multiply again, the
        // modes match but m_FastBlendMode is false, so the last call still goes through.
        if (m_FastBlendMode && mode == m_BlendModeFast)
            return;
        m_BlendModeFast = mode;
        m_FastBlendMode = true;
        m_Redraw = true;
    }

    void DynamicShaderCore::SetBlendMode(LayerBlendMode mode)
    {
        if (!m_FastBlendMode && mode == m_BlendModeAdvanced)
            return;
        m_FastBlendMode = false;
        m_BlendModeAdvanced = mode;
        m_Redraw = true;
    }

    // Compares pointers, not contents: true means a different material object is now current, and
    // Redraw must then resend the values.
    bool DynamicShaderCore::Take(const MaterialPtr& material)
    {
        const bool changed = material != m_CurrentMaterial;
        m_CurrentMaterial = material;
        return changed;
    }

    bool DynamicShaderCore::SetColorOperationsMaskShiny(BlendMode mode, bool shiny, bool mask, bool tint, bool add,
                                                        bool mul, bool sat, bool con, bool hue)
    {
        MaskShiny* operation = nullptr;
        // Operation objects are built on first use and kept. Multiply and Overlay have their own
        // classes, while the remaining modes share one object, so the default branch has to pass
        // the mode on.
        switch (mode)
        {
        case BlendMode::Multiply:
            if (!m_MultiplyColorOperationShinyMultiply)
                m_MultiplyColorOperationShinyMultiply = std::make_unique<MultiplyColorOperationShiny>();
            operation = m_MultiplyColorOperationShinyMultiply.get();
            break;
        case BlendMode::Overlay:
            if (!m_OverlayColorOperationShiny)
                m_OverlayColorOperationShiny = std::make_unique<OverlayColorOperationShiny>();
            operation = m_OverlayColorOperationShiny.get();
            break;
        default:
            if (!m_NoAlphaAddColorOperationShiny)
                m_NoAlphaAddColorOperationShiny = std::make_unique<NoAlphaAddColorOperationShiny>();
            operation = m_NoAlphaAddColorOperationShiny.get();
            operation->SetBlendMode(mode);
            break;
        }
        operation->SetShiny(shiny);
        operation->SetMask(mask);
        operation->SetKeys(tint, add, mul, sat, con, hue);
        return Take(operation->GetMaterial());
    }

    bool DynamicShaderCore::SetColorOperations(BlendMode mode, bool tint, bool add, bool mul, bool sat, bool con,
                                               bool hue)
    {
        ColorOperationCore* operation = nullptr;
        // Makes the same selection as the shiny and mask version, but through operations that are
        // given neither flag; Redraw comes here only when both are off.
        switch (mode)
        {
        case BlendMode::Multiply:
            if (!m_MultiplyColorOperationMultiply)
                m_MultiplyColorOperationMultiply = std::make_unique<MultiplyColorOperation>();
            operation = m_MultiplyColorOperationMultiply.get();
            break;
        case BlendMode::Overlay:
            if (!m_OverlayColorOperation)
                m_OverlayColorOperation = std::make_unique<OverlayColorOperation>();
            operation = m_OverlayColorOperation.get();
            break;
        default:
            if (!m_NoAlphaAddColorOperation)
                m_NoAlphaAddColorOperation = std::make_unique<NoAlphaAddColorOperation>();
            m_NoAlphaAddColorOperation->SetBlendMode(mode);
            operation = m_NoAlphaAddColorOperation.get();
            break;
        }
        operation->SetKeys(tint, add, mul, sat, con, hue);
        return Take(operation->GetMaterial());
    }

    bool DynamicShaderCore::SetMaterialAdvancedBlendMode(LayerBlendMode mode, bool mask, bool tint, bool add, bool mul,
                                                         bool sat, bool con, bool hue)
    {
        if (!m_PhotoshopBlendMode)
            m_PhotoshopBlendMode = std::make_unique<PhotoshopBlendMode>();
        m_PhotoshopBlendMode->SetBlendMode(mode);
        m_PhotoshopBlendMode->SetKeys(tint, add, mul, sat, con, hue);
        m_PhotoshopBlendMode->SetMask(mask);
        return Take(m_PhotoshopBlendMode->GetMaterial());
    }

    bool DynamicShaderCore::SetTint(BlendMode mode)
    {
        return Take(SharedMaterial::Instance().GetTint(mode));
    }

    bool DynamicShaderCore::SetMask(BlendMode mode)
    {
        return Take(SharedMaterial::Instance().GetMaskTint(mode));
    }

    bool DynamicShaderCore::GetFast(BlendMode mode)
    {
        return Take(SharedMaterial::Instance().GetFast(mode));
    }

    bool DynamicShaderCore::Redraw()
    {
        // With no current material, m_Redraw stays set, so the pending change is tried again on a
        // later call.
        if (!m_Redraw || !m_CurrentMaterial)
            return false;
        const bool tint = static_cast<float>(ColorHash::Of(m_Color)) != DEFAULT_COLOR_HASH;
        const bool add = m_BrightnessAdd != 0;
        const bool mul = m_BrightnessMultiply != 0;
        const bool sat = m_Saturation != 0;
        const bool con = m_Contrast != 0;
        const bool hue = m_Hue != 0;
        const bool ops = add || mul || sat || con || hue;

        bool changed = false;
        // The first match wins, so the order matters: a layer mode outranks everything, then
        // shiny, then a mask combined with an operation. For example, mask on with saturation 0.5
        // takes the mask and shiny path with shiny false, while mask on with all five values at 0
        // takes SetMask, where the tint flag plays no part.
        if (!m_FastBlendMode)
            changed = SetMaterialAdvancedBlendMode(m_BlendModeAdvanced, m_Mask, tint, add, mul, sat, con, hue);
        else if (m_Shiny)
            changed = SetColorOperationsMaskShiny(m_BlendModeFast, true, m_Mask, tint, add, mul, sat, con, hue);
        else if (m_Mask && ops)
            changed = SetColorOperationsMaskShiny(m_BlendModeFast, false, true, tint, add, mul, sat, con, hue);
        else if (ops)
            changed = SetColorOperations(m_BlendModeFast, tint, add, mul, sat, con, hue);
        else if (m_Mask)
            changed = SetMask(m_BlendModeFast);
        else if (tint)
            changed = SetTint(m_BlendModeFast);
        else
            changed = GetFast(m_BlendModeFast);

        Engine::Render::Material* material = m_CurrentMaterial.get();
        if (material != nullptr)
        {
            // The last-value fields describe what the previous material received. After a swap
            // they say nothing about the new one, so changed forces the value out even when it has
            // not moved.
            if (changed || m_Saturation != m_SaturationLastValue)
            {
                // Negative and positive inputs get different slopes and opposite signs: -0.5 is
                // sent as 0.5, and 0.5 as -1.5.
                material->SetFloat(SATURATION, m_Saturation < 0 ? -m_Saturation : -3.0f * m_Saturation);
                m_SaturationLastValue = m_Saturation;
            }
            if (changed || m_Contrast != m_ContrastLastValue)
            {
                const float c = m_Contrast;
                // The two slopes meet at 1 for an input of 0, and the positive side is ten times
                // steeper: 0.5 gives 6, -0.5 gives 0.5.
                material->SetFloat(CONTRAST, c > 0 ? 10.0f * c + 1.0f : (c < 0 ? c + 1.0f : 1.0f));
                m_ContrastLastValue = c;
            }
            if (changed || m_Hue != m_HueLastValue)
            {
                material->SetFloat(HUE, m_Hue * 3.14159f);
                m_HueLastValue = m_Hue;
            }
            if (changed || m_BrightnessAdd != m_BrightnessAddLastValue)
            {
                material->SetFloat(BRIGHTNESS_ADDITIVE, m_BrightnessAdd);
                m_BrightnessAddLastValue = m_BrightnessAdd;
            }
            if (changed || m_BrightnessMultiply != m_BrightnessMultiplyLastValue)
            {
                const float m = m_BrightnessMultiply;
                // The halves meet at 1 here too: 0.5 gives 3.5, -0.5 gives 0.5 and -1 gives 0.
                material->SetFloat(BRIGHTNESS_MULTIPLY, m > 0 ? 5.0f * m + 1.0f : m + 1.0f);
                m_BrightnessMultiplyLastValue = m;
            }
            // m_ColorLastValue moves only on upload, so a run of steps too small to count is
            // measured against the last colour sent and goes out once the total difference counts.
            if (changed || ColorHash::ApproximatelyDifferent(m_Color, m_ColorLastValue))
            {
                material->SetColor(COLOR, m_Color);
                m_ColorLastValue = m_Color;
            }
        }
        m_Redraw = false;
        return changed;
    }

    void DynamicShaderCore::Dispose()
    {
        // Resetting the pointer after Dispose lets the creation checks build a fresh operation on
        // later use, and makes a second Dispose do nothing.
        auto dispose = [](auto& operation)
        {
            if (operation)
                operation->Dispose();
            operation.reset();
        };
        dispose(m_NoAlphaAddColorOperation);
        dispose(m_MultiplyColorOperationMultiply);
        dispose(m_OverlayColorOperation);
        dispose(m_NoAlphaAddColorOperationShiny);
        dispose(m_MultiplyColorOperationShinyMultiply);
        dispose(m_OverlayColorOperationShiny);
        dispose(m_PhotoshopBlendMode);
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
