/*
 * Gives a renderer its own shader core and keeps that core in step with a component's fields. The
 * shared base creates the core and the renderer wrapper on first need and takes them down again.
 * The two components built on it pass single changes through Set, while their Refresh pushes the
 * stored state, applies the material and then sets the renderer colour. Enabling refreshes,
 * disabling puts the default material back and destroying releases the core. The second component
 * adds colour tweens and a text form of its state.
 */
#include "framework/Migration/DynamicMaterialOld.h"

#include "framework/Helpers/ColorHelper.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Visuals/ColorHash.h"

#include "engine/core/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <stdexcept>
#include <vector>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Migration
{
    using Assets::External_Assets::KVFX::core::DynamicShaderCoreOld;
    using Assets::External_Assets::KVFX::core::RendererWrapperOld;

    namespace
    {
        // The core's values pushed from a component, each only when it differs.
        void Push(DynamicShaderCoreOld& core, const RendererWrapperOld& wrapper, BLEND_MODE blend, float grey,
                  float hue, Engine::Color color, float brightness, float brightnessM, float contrast)
        {
            const bool atlas = wrapper.IsSubtexture();
            if (atlas != core.GetAtlas())
                core.SetAtlas(atlas);
            // The region is pushed each time, since it can change while the renderer keeps using a
            // subtexture and the flag stays the same.
            if (atlas)
                core.SetAtlasCoords(wrapper.GetTextureCoords());
            if (blend != core.GetBlendMode())
                core.SetBlendMode(blend);
            if (grey != core.GetGrey())
                core.SetGrey(grey);
            if (hue != core.GetHue())
                core.SetHue(hue);
            core.SetColor(color);
            if (brightness != core.GetBrightness())
                core.SetBrightness(brightness);
            if (brightnessM != core.GetBrightnessMultiply())
                core.SetBrightnessMultiply(brightnessM);
            if (contrast != core.GetContrast())
                core.SetContrast(contrast);
        }

        const char* ModeName(BLEND_MODE mode)
        {
            switch (mode)
            {
            case BLEND_MODE::NONE:
                return "NONE";
            case BLEND_MODE::ADD:
                return "ADD";
            // A mode without its own case is written as NORMAL, so it reads back as NORMAL.
            default:
                return "NORMAL";
            }
        }

        BLEND_MODE ParseMode(const std::string& text)
        {
            std::string upper;
            // Upper-casing makes the match ignore case, so add and Add both give ADD. The cast
            // matters because toupper is undefined for negative char values.
            for (char c : text)
                upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (upper == "NONE")
                return BLEND_MODE::NONE;
            if (upper == "NORMAL")
                return BLEND_MODE::NORMAL;
            if (upper == "ADD")
                return BLEND_MODE::ADD;
            throw std::invalid_argument("Requested value '" + text + "' was not found.");
        }

        Engine::Color ParseColor(const std::string& hex)
        {
            return Korvel::Framework::Core::Helpers::ColorHelper::HexToColor(hex);
        }
    } // namespace

    // ---- LegacyDynamicMaterial ----

    void LegacyDynamicMaterial::Inicialize()
    {
        // Later calls return here until Release clears the flag, so a method can call this first
        // without replacing a core already in use.
        if (*m_Inicialized)
            return;
        *m_Inicialized = true;
        *m_dynamicShader = std::make_unique<DynamicShaderCoreOld>();
        *m_RendererWrapper = std::make_unique<RendererWrapperOld>();
        (*m_RendererWrapper)->SetGameObject(Owner());
    }

    // Needs Inicialize to have run, as it creates both objects used here; Refresh in both
    // components calls it first.
    void LegacyDynamicMaterial::Apply()
    {
        (*m_RendererWrapper)->SetMaterial((*m_dynamicShader)->GetMaterial());
    }

    // Creates the core when needed, so the animator and the shiny extension can ask for the
    // material before this component has been enabled.
    std::shared_ptr<Engine::Render::Material> LegacyDynamicMaterial::GetMaterial()
    {
        Inicialize();
        return (*m_dynamicShader)->GetMaterial();
    }

    void LegacyDynamicMaterial::SetRendererColor(Engine::Color color)
    {
        (*m_RendererWrapper)->SetColor(color);
    }

    void LegacyDynamicMaterial::PutDefault()
    {
        if (*m_RendererWrapper)
            (*m_RendererWrapper)->SetMaterialDefault();
    }

    void LegacyDynamicMaterial::Release()
    {
        // The renderer gets its default material while the wrapper still exists; after the reset
        // there would be nothing to reach it through. Clearing the flag at the end lets Inicialize
        // build both again.
        PutDefault();
        m_RendererWrapper->reset();
        m_dynamicShader->reset();
        *m_Inicialized = false;
    }

    // ---- DynamicMaterialOld ----

    void DynamicMaterialOld::SetBlendMode(BLEND_MODE mode)
    {
        // Set receives the field, the new value and the core method, and all three must belong to
        // the same property.
        Set(m_BlendMode, mode, &Core::SetBlendMode);
    }
    void DynamicMaterialOld::SetHue(float value)
    {
        Set(m_Hue, value, &Core::SetHue);
    }
    void DynamicMaterialOld::SetGrey(float value)
    {
        Set(m_Grey, value, &Core::SetGrey);
    }
    void DynamicMaterialOld::SetContrast(float value)
    {
        Set(m_Contrast, value, &Core::SetContrast);
    }
    void DynamicMaterialOld::SetMaskGui(bool mask)
    {
        Set(m_MaskGuiMode, mask, &Core::SetMask);
    }
    void DynamicMaterialOld::SetShiny(bool shiny)
    {
        Set(m_Shiny, shiny, &Core::SetShiny);
    }
    void DynamicMaterialOld::SetClip(float clip)
    {
        Set(m_Clip, clip, &Core::SetClip);
    }

    void DynamicMaterialOld::SetColor(Engine::Color color)
    {
        Set(m_Color, color, &Core::SetColor);
        SetRendererColor(color);
    }

    void DynamicMaterialOld::SetAlpha(float alpha)
    {
        SetColor(m_Color.WithAlpha(alpha));
    }

    // With set false a local takes the field's place and m_Brightness keeps the base value. With a
    // base of 0.2, an animator can push 0.5 and later return to 0.2 by passing the field back; a
    // Refresh in between also works from 0.2.
    void DynamicMaterialOld::SetBrightness(float value, bool set)
    {
        float unused = 0;
        Set(set ? m_Brightness : unused, value, &Core::SetBrightness);
    }

    void DynamicMaterialOld::SetBrightnessMultiply(float value, bool set)
    {
        float unused = 0;
        Set(set ? m_BrightnessM : unused, value, &Core::SetBrightnessMultiply);
    }

    void DynamicMaterialOld::Refresh()
    {
        Inicialize();
        auto& core = ShaderCore();
        Push(core, Wrapper(), m_BlendMode, m_Grey, m_Hue, m_Color, m_Brightness, m_BrightnessM, m_Contrast);
        if (m_Shiny != core.GetShiny())
            core.SetShiny(m_Shiny);
        if (m_Clip != core.GetClip())
            core.SetClip(m_Clip);
        if (m_MaskGuiMode != core.GetMask())
            core.SetMask(m_MaskGuiMode);
        core.SetShaderColorize(m_ForceColor);
        Apply();
        SetRendererColor(m_Color);
    }

    void DynamicMaterialOld::Update2()
    {
        if (m_RefreshPropertyInUpdate)
            Refresh();
    }

    void DynamicMaterialOld::OnEnable()
    {
        Refresh();
    }

    void DynamicMaterialOld::OnDisable()
    {
        // Core and wrapper stay alive, so the Refresh in OnEnable can reuse them.
        PutDefault();
    }

    void DynamicMaterialOld::OnDestroy()
    {
        if (*m_Inicialized)
            Release();
    }

    // ---- DynamicMaterial2Old ----

    void DynamicMaterial2Old::SetBlendMode(BLEND_MODE mode)
    {
        Set(BlendMode, mode, &Core::SetBlendMode);
    }
    void DynamicMaterial2Old::SetHue(float value)
    {
        Set(Hue, value, &Core::SetHue);
    }
    void DynamicMaterial2Old::SetGrey(float value)
    {
        Set(Grey, value, &Core::SetGrey);
    }
    void DynamicMaterial2Old::SetContrast(float value)
    {
        Set(Contrast, value, &Core::SetContrast);
    }
    void DynamicMaterial2Old::SetMaskGui(bool mask)
    {
        Set(MaskEnabled, mask, &Core::SetMask);
    }

    void DynamicMaterial2Old::SetShiny(bool shiny)
    {
        // There is no field for shiny here and Refresh does not push it, so the value lives only
        // in the core and goes with it on Release.
        bool unused = false;
        Set(unused, shiny, &Core::SetShiny);
    }

    void DynamicMaterial2Old::SetClip(float x, float, bool, bool)
    {
        float unused = 0;
        Set(unused, x, &Core::SetClip);
    }

    void DynamicMaterial2Old::SetColor(Engine::Color color)
    {
        Set(Color, color, &Core::SetColor);
        SetRendererColor(color);
    }

    void DynamicMaterial2Old::SetAlpha(float alpha)
    {
        SetColor(Color.WithAlpha(alpha));
    }

    void DynamicMaterial2Old::SetBrightness(float value, bool set)
    {
        float unused = 0;
        Set(set ? BrightnessAdd : unused, value, &Core::SetBrightness);
    }

    void DynamicMaterial2Old::SetBrightnessMultiply(float value, bool set)
    {
        float unused = 0;
        Set(set ? BrightnessMultiply : unused, value, &Core::SetBrightnessMultiply);
    }

    void DynamicMaterial2Old::DoColor(Engine::Color color, float duration, float delay)
    {
        // A running tween is killed first, so that an earlier one does not keep writing Color
        // alongside the new one.
        if (*m_TweenerInProgress)
        {
            *m_TweenerInProgress = false;
            Engine::Tweens::Kill(this);
        }
        *m_TweenerInProgress = true;
        // The callbacks hold an ObjectRef and test it on each call, so a tween that outlives the
        // component does not touch it.
        Engine::ObjectRef<DynamicMaterial2Old> self(this);
        Engine::Tween::To([self] { return self.Get() != nullptr ? self.Get()->Color : Engine::Color(); },
                          [self](Engine::Color value)
                          {
                              if (auto* material = self.Get())
                                  material->SetColor(value);
                          },
                          color, duration)
            .Delay(delay)
            .Target(this)
            .OnComplete(
                [self]
                {
                    if (auto* material = self.Get())
                        *material->m_TweenerInProgress = false;
                });
    }

    void DynamicMaterial2Old::DoAlpha(float alpha, float duration, float delay)
    {
        // Red, green and blue are taken from Color at the time of the call. If a running colour
        // tween has brought red to 0.5, that tween is killed and red stays at 0.5.
        DoColor(Color.WithAlpha(alpha), duration, delay);
    }

    // Writes nine fields with # between them, in the order SetColorCode reads them; a change here
    // needs the same change there. The invariant culture keeps the numbers readable on a machine
    // with another decimal sign.
    std::string DynamicMaterial2Old::GetColorCode() const
    {
        const auto& culture = Engine::Text::Culture::Invariant();
        std::string code = ModeName(BlendMode);
        code += "#" + culture.Format(Grey);
        code += "#" + Visuals::DynamicMaterial::ToHtmlStringRGBAFast(Color);
        code += "#" + culture.Format(Hue);
        code += "#" + culture.Format(BrightnessAdd);
        code += "#" + culture.Format(BrightnessMultiply);
        code += "#" + culture.Format(Contrast);
        code += MaskEnabled ? "#True" : "#False";
        code += AnimationMode ? "#True" : "#False";
        return code;
    }

    void DynamicMaterial2Old::SetColorCode(const std::string& code)
    {
        std::vector<std::string> fields;
        size_t start = 0;
        while (true)
        {
            // For ADD#0.5 the first pass finds # at 3, stores ADD and moves start to 4; the second
            // finds none, stores 0.5 and stops. An empty code still gives one empty field.
            const size_t at = code.find('#', start);
            fields.push_back(code.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos)
                break;
            start = at + 1;
        }
        // A code with another number of fields changes none of the settings and logs nothing.
        if (fields.size() == 9)
        {
            const auto& culture = Engine::Text::Culture::Invariant();
            // Fields are assigned one by one, so a parse error leaves those before it changed: a
            // bad hue keeps the new mode, grey and colour. The error is logged and goes no
            // further.
            try
            {
                BlendMode = ParseMode(fields[0]);
                Grey = culture.ParseFloat(fields[1]);
                Color = ParseColor(fields[2]);
                Hue = culture.ParseFloat(fields[3]);
                BrightnessAdd = culture.ParseFloat(fields[4]);
                BrightnessMultiply = culture.ParseFloat(fields[5]);
                Contrast = culture.ParseFloat(fields[6]);
                MaskEnabled = culture.ParseBool(fields[7]);
                AnimationMode = culture.ParseBool(fields[8]);
            }
            catch (const std::exception&)
            {
                LoggingConfiguration::GetLogger<DynamicMaterial2Old>().Warning("DYNAMIC MATERIAL INVALID COLOR CODE");
            }
        }
        // Rebuilt from the fields rather than copied from the input, so it describes the real
        // state even when the code was rejected.
        ColorCode = GetColorCode();
        Refresh();
    }

    void DynamicMaterial2Old::Refresh()
    {
        Inicialize();
        auto& core = ShaderCore();
        Push(core, Wrapper(), BlendMode, Grey, Hue, Color, BrightnessAdd, BrightnessMultiply, Contrast);
        if (MaskEnabled != core.GetMask())
            core.SetMask(MaskEnabled);
        Apply();
        SetRendererColor(Color);
    }

    void DynamicMaterial2Old::Update2()
    {
        // While this is on, values written straight into the fields reach the shader on each
        // update.
        if (AnimationMode)
            Refresh();
    }

    void DynamicMaterial2Old::OnEnable()
    {
        Refresh();
    }

    void DynamicMaterial2Old::OnDisable()
    {
        PutDefault();
    }

    void DynamicMaterial2Old::OnDestroy()
    {
        if (!*m_Inicialized)
            return;
        Release();
        // A tween still running is stopped along with the component it targets.
        if (*m_TweenerInProgress)
        {
            *m_TweenerInProgress = false;
            Engine::Tweens::Kill(this);
        }
    }
} // namespace Korvel::Framework::Migration
