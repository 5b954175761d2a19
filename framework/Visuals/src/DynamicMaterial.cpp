/*
 * Keeps a renderer's colour and material in step with the settings of a component. Setters store a
 * value and, while enabled, pass it on to the shader core; OnUpdate builds core and renderer
 * wrapper on first use, settles colour differences with the renderer, resends the settings when
 * their hash moves and hands over the core's material. The settings can also be written to and
 * read from a text code of nine fields. Disabling puts the default material back, and destroying
 * releases core and wrapper as well. The group variant does the same through a wrapper over many
 * renderers.
 */
#include "framework/Visuals/DynamicMaterial.h"

#include "framework/Helpers/ColorHelper.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Visuals/ColorHash.h"
#include "framework/Visuals/RendererWrapper.h"
#include "framework/Visuals/RendererWrapperGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/tween/Tweens.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Visuals::DynamicMaterial
{
    namespace
    {
        constexpr std::string_view InvalidCode = "DYNAMIC MATERIAL INVALID COLOR CODE";

        // Keeps empty fields: "a||b" gives three and an empty text gives one. SetColorCode relies
        // on that when it counts fields.
        std::vector<std::string> Split(const std::string& text, char separator)
        {
            std::vector<std::string> fields;
            size_t start = 0;
            while (true)
            {
                const size_t at = text.find(separator, start);
                fields.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
                if (at == std::string::npos)
                    return fields;
                start = at + 1;
            }
        }

        // FloatText and ParseFloat both use the invariant culture, so a code written under one
        // regional setting reads back under another.
        std::string FloatText(float value)
        {
            return Engine::Text::Culture::Invariant().Format(value);
        }

        float ParseFloat(const std::string& text)
        {
            return Engine::Text::Culture::Invariant().ParseFloat(text);
        }

        // The "#RRGGBBAA" (or "#RRGGBB") of a colour code.
        Engine::Color ParseHtmlColor(const std::string& text)
        {
            return Korvel::Framework::Core::Helpers::ColorHelper::HexToColor(text);
        }
    } // namespace

    // The offset flag picks which of two addends is replaced, and the core gets their sum: with
    // Saturation 1, an offset of 0.25 sends 1.25, and a later base of 0.5 sends 0.75. Hue,
    // brightness and contrast work the same way. Offsets are not part of the colour code or the
    // fast hash, so OnUpdate does not notice a change to an offset by itself.
    void DynamicMaterial::SetSaturation(float value, bool offset)
    {
        (offset ? m_OffsetSaturation : Saturation) = value;
        if (m_Enabled && *m_DynamicShaderCore)
            (*m_DynamicShaderCore)->SetSaturation(Saturation + m_OffsetSaturation);
    }

    void DynamicMaterial::SetHue(float value, bool offset)
    {
        (offset ? m_OffsetHue : Hue) = value;
        if (m_Enabled && *m_DynamicShaderCore)
            (*m_DynamicShaderCore)->SetHue(Hue + m_OffsetHue);
    }

    void DynamicMaterial::SetBrightnessAddictive(float value, bool offset)
    {
        (offset ? m_OffsetBrightnessAddictive : BrightnessAddictive) = value;
        if (m_Enabled && *m_DynamicShaderCore)
            (*m_DynamicShaderCore)->SetBrightnessAdd(BrightnessAddictive + m_OffsetBrightnessAddictive);
    }

    void DynamicMaterial::SetBrightnessMultiply(float value, bool offset)
    {
        (offset ? m_OffsetBrightnessMultiply : BrightnessMultiply) = value;
        if (m_Enabled && *m_DynamicShaderCore)
            (*m_DynamicShaderCore)->SetBrightnessMultiply(BrightnessMultiply + m_OffsetBrightnessMultiply);
    }

    void DynamicMaterial::SetContrast(float value, bool offset)
    {
        (offset ? m_OffsetContrast : Contrast) = value;
        if (m_Enabled && *m_DynamicShaderCore)
            (*m_DynamicShaderCore)->SetContrast(Contrast + m_OffsetContrast);
    }

    void DynamicMaterial::SetColor(Engine::Color color)
    {
        Color = color;
        // While disabled the colour is only stored, which leaves the renderer alone after
        // OnDisable has put its default back.
        if (!m_Enabled)
            return;
        if (*m_DynamicShaderCore)
            (*m_DynamicShaderCore)->SetColor(color);
        if (*m_RendererWrapper)
            (*m_RendererWrapper)->SetColor(color);
    }

    void DynamicMaterial::SetAlpha(float alpha)
    {
        SetColor(Color.WithAlpha(alpha));
    }

    void DynamicMaterial::SetMaskGui(bool mask)
    {
        MaskEnabled = mask;
        if (m_Enabled && *m_DynamicShaderCore)
            (*m_DynamicShaderCore)->SetMask(mask);
    }

    // Stores nothing in the component, so a call counts only while it is enabled and has a core,
    // and SetAllValues does not resend it.
    void DynamicMaterial::SetShiny(bool shiny)
    {
        if (m_Enabled && *m_DynamicShaderCore)
            (*m_DynamicShaderCore)->SetShiny(shiny);
    }

    void DynamicMaterial::SetBlendMode(BlendModeFast::BlendMode mode)
    {
        BlendMode = mode;
        // Each overload also sets which of the two stored modes is in force for SetAllValues and
        // the colour code; the other mode keeps its value.
        FastBlendModes = true;
        if (m_Enabled && *m_DynamicShaderCore)
            (*m_DynamicShaderCore)->SetBlendMode(mode);
    }

    void DynamicMaterial::SetBlendMode(BlendModeFast::m_BlendMode mode)
    {
        m_BlendMode = mode;
        FastBlendModes = false;
        if (m_Enabled && *m_DynamicShaderCore)
            (*m_DynamicShaderCore)->SetBlendMode(mode);
    }

    // Does not test m_Enabled, unlike the setters; callers decide when sending is right. Core and
    // wrapper may each be absent.
    void DynamicMaterial::SetAllValues()
    {
        if (auto& core = *m_DynamicShaderCore)
        {
            if (FastBlendModes)
                core->SetBlendMode(BlendMode);
            else
                core->SetBlendMode(m_BlendMode);
            core->SetSaturation(Saturation + m_OffsetSaturation);
            core->SetHue(Hue + m_OffsetHue);
            core->SetColor(Color);
            core->SetBrightnessAdd(BrightnessAddictive + m_OffsetBrightnessAddictive);
            core->SetBrightnessMultiply(BrightnessMultiply + m_OffsetBrightnessMultiply);
            core->SetContrast(Contrast + m_OffsetContrast);
            core->SetMask(MaskEnabled);
        }
        if (auto& wrapper = *m_RendererWrapper)
            wrapper->SetColor(Color);
    }

    // The kill works by target, so it relies on DoColor having set this component as the target of
    // its tween.
    void DynamicMaterial::KillColorTween()
    {
        if (!*m_TweenerInProgress)
            return;
        *m_TweenerInProgress = false;
        Engine::Tweens::Kill(this);
    }

    // One colour tween runs at a time: a new one, DoAlpha's included, ends the one before it.
    Engine::Tween DynamicMaterial::DoColor(Engine::Color color, float duration, float delay)
    {
        KillColorTween();
        *m_TweenerInProgress = true;
        // The callbacks hold a reference that can be tested instead of a plain this, so a step
        // that comes after the component is gone does nothing.
        Engine::ObjectRef<DynamicMaterial> self(this);
        return Engine::Tween::To([self] { return self.Get() != nullptr ? self.Get()->Color : Engine::Color(); },
                                 [self](Engine::Color value)
                                 {
                                     if (DynamicMaterial* material = self.Get())
                                         material->SetColor(value);
                                 },
                                 color, duration)
            .Delay(delay)
            .Target(this)
            .OnComplete(
                [self]
                {
                    if (DynamicMaterial* material = self.Get())
                        *material->m_TweenerInProgress = false;
                });
    }

    Engine::Tween DynamicMaterial::DoAlpha(float alpha, float duration, float delay)
    {
        // The target takes red, green and blue as they are at this moment. Called halfway through
        // a fade at (0.5, 0, 0, 1), DoAlpha(0) heads for (0.5, 0, 0, 0) and the earlier colour
        // target is dropped.
        return DoColor(Color.WithAlpha(alpha), duration, delay);
    }

    DynamicMaterial::MaterialPtr DynamicMaterial::GetMaterial()
    {
        // A caller may ask before the first update, so the core is built on demand by running one.
        if (!*m_DynamicShaderCore)
            OnUpdate();
        return *m_DynamicShaderCore ? (*m_DynamicShaderCore)->GetMaterial() : nullptr;
    }

    IRendererWrapper* DynamicMaterial::GetRendererWrapper()
    {
        if (!*m_RendererWrapper)
            OnUpdate();
        // The component keeps ownership; the pointer is dead once OnDestroy has reset the wrapper.
        return m_RendererWrapper->get();
    }

    std::string DynamicMaterial::ToHtmlStringRGBAFast(Engine::Color color)
    {
        // The full path reaches the free function; the bare name would find this member and
        // recurse without end.
        return ::Korvel::Framework::Visuals::DynamicMaterial::ToHtmlStringRGBAFast(color);
    }

    // The field order is a contract with SetColorCode: fast flag, mode name, saturation, colour,
    // hue, additive brightness, multiplied brightness, contrast, mask. Colour channels are rounded
    // to steps of 1/255 here.
    std::string DynamicMaterial::GetColorCode() const
    {
        std::string code = FastBlendModes ? "On" : "Off";
        code += "|";
        code += FastBlendModes ? BlendModeFast::Name(BlendMode) : BlendModeFast::Name(m_BlendMode);
        code += "|" + FloatText(Saturation);
        code += "|" + ToHtmlStringRGBAFast(Color);
        code += "|" + FloatText(Hue);
        code += "|" + FloatText(BrightnessAddictive);
        code += "|" + FloatText(BrightnessMultiply);
        code += "|" + FloatText(Contrast);
        code += MaskEnabled ? "|On" : "|Off";
        return code;
    }

    void DynamicMaterial::SetColorCode(const std::string& codeIn)
    {
        std::string code = codeIn;
        // One fall-back round at most: a generated code that does not read back ends it.
        for (int round = 0; round < 2; ++round)
        {
            const std::vector<std::string> fields = Split(code, '|');
            if (fields.size() != 9)
            {
                LoggingConfiguration::GetLogger<DynamicMaterial>().Warning("{}{}", InvalidCode, ColorCode);
                code = GetColorCode();
                ColorCode = code;
                continue;
            }
            try
            {
                // Flags need the exact text "On", and anything else reads as off, whereas mode
                // names are matched without regard to case.
                FastBlendModes = fields[0] == "On";
                if (FastBlendModes)
                {
                    const auto mode = BlendModeFast::ParseFast(fields[1]);
                    // Thrown to reach the catch below, so an unknown mode takes the same fall-back
                    // as a number that fails to parse.
                    if (!mode)
                        throw std::invalid_argument("Requested value '" + fields[1] + "' was not found.");
                    BlendMode = *mode;
                }
                else
                {
                    const auto mode = BlendModeFast::ParseLayer(fields[1]);
                    if (!mode)
                        throw std::invalid_argument("Requested value '" + fields[1] + "' was not found.");
                    m_BlendMode = *mode;
                }
                Saturation = ParseFloat(fields[2]);
                Color = ParseHtmlColor("#" + fields[3]);
                Hue = ParseFloat(fields[4]);
                BrightnessAddictive = ParseFloat(fields[5]);
                BrightnessMultiply = ParseFloat(fields[6]);
                Contrast = ParseFloat(fields[7]);
                MaskEnabled = fields[8] == "On";
            }
            catch (const std::exception& error)
            {
                LoggingConfiguration::GetLogger<DynamicMaterial>().Warning("{}: {} {}", InvalidCode, ColorCode,
                                                                           error.what());
                // Fields read before the failure keep their new values, so the fall-back code
                // mixes new and old: if the hue is unreadable, mode, saturation and colour are
                // already taken over and the rest is unchanged.
                code = GetColorCode();
                ColorCode = code;
                continue;
            }
            // Both copies are set together so that ColorCodeValidate does not take this code for a
            // fresh edit.
            ColorCode = code;
            m_LastColorCode = code;
            if (m_Enabled)
                SetAllValues();
            return;
        }
    }

    // A cheap change check that spares OnUpdate building the text code. Fast mode 1 with no mask,
    // saturation 1, opaque white, hue and additive brightness 0, multiplied brightness and
    // contrast 1 gives 1.01 + 1 + 2 + 12 + 11 + 13 = 40.01; saturation 0.5 makes it 39.01.
    float DynamicMaterial::GetColorCodeFast() const
    {
        float hash = FastBlendModes ? static_cast<float>(static_cast<int>(BlendMode)) + 0.01f
                                    : static_cast<float>(static_cast<int>(m_BlendMode));
        hash += MaskEnabled ? 1.0f : 0.0f;
        hash += FastBlendModes ? 1.0f : 0.0f;
        hash += 2.0f * Saturation;
        hash += 3.0f * (Color.r + Color.g + Color.b + Color.a);
        hash += 5.0f * Hue;
        hash += 7.0f * BrightnessAddictive;
        hash += 11.0f * BrightnessMultiply;
        hash += 13.0f * Contrast;
        return hash;
    }

    void DynamicMaterial::ColorCodeValidate()
    {
        if (!*m_RendererWrapper || !IsActiveAndEnabled())
            return;
        // Settles edits from two sides. If the fields have moved since the last accepted code,
        // they win and ColorCode is rewritten; only otherwise is a changed ColorCode read into the
        // fields.
        const std::string current = GetColorCode();
        if (m_LastColorCode != current)
            SetColorCode(current);
        else if (m_LastColorCode != ColorCode)
            SetColorCode(ColorCode);
    }

    void DynamicMaterial::CheckColorDiff()
    {
        const float delta = GetDeltaTime();
        m_CheckColorDiftTime -= delta;
        m_CheckImidialtyTime -= delta;
        // Normally a check is made once m_CheckColorDiftTime has run down from 1. While
        // m_CheckImidialtyTime is above 0, after enabling or a recent change, it is made on every
        // update, so an ongoing animation is followed closely.
        if (!(m_CheckColorDiftTime <= 0 || m_CheckImidialtyTime > 0))
            return;
        IRendererWrapper* wrapper = m_RendererWrapper->get();
        if (wrapper == nullptr)
            return;
        const Engine::Color rendererColor = wrapper->GetColor();
        // m_LastColor is the colour both sides last agreed on and shows who changed. If the
        // renderer still has it, the component's colour is sent out; if not, the renderer's colour
        // is adopted, even when Color has changed as well.
        if (ColorHash::EqualByHash(rendererColor, m_LastColor))
        {
            if (ColorHash::EqualByHash(Color, m_LastColor))
            {
                m_CheckColorDiftTime = 1;
                return;
            }
            m_CheckImidialtyTime = 1;
            SetColor(Color);
        }
        else
        {
            m_CheckImidialtyTime = 1;
            SetColor(rendererColor);
        }
        m_LastColor = Color;
        m_CheckColorDiftTime = 1;
    }

    std::unique_ptr<IRendererWrapper> DynamicMaterial::RendererWrapperType() const
    {
        return std::make_unique<RendererWrapper>();
    }

    void DynamicMaterial::OnUpdate()
    {
        if (!*m_RendererWrapper)
        {
            *m_DynamicShaderCore = std::make_unique<Material::Core::DynamicShaderCore>();
            *m_RendererWrapper = RendererWrapperType();
            // Runs before SetGameObject so that the group's ignore list is in place when the
            // wrapper receives its object.
            PrepareWrapper(**m_RendererWrapper);
            (*m_RendererWrapper)->SetGameObject(Owner());
            SetAllValues();
        }
        // Comes before the hash so that a colour adopted from the renderer is counted in this same
        // update.
        CheckColorDiff();
        const float fastHash = GetColorCodeFast();
        if (fastHash != m_FastHash)
        {
            m_FastHash = fastHash;
            SetAllValues();
        }
        // Needs no null test: core and wrapper are created together above and reset together in
        // OnDestroy.
        auto& core = **m_DynamicShaderCore;
        // The material is also handed over when the wrapper holds a different one, as after
        // OnDisable, when the core itself may have nothing to redraw.
        const bool changed = core.Redraw();
        if (changed || (core.GetMaterial() && core.GetMaterial() != (*m_RendererWrapper)->GetMaterial()))
            (*m_RendererWrapper)->SetMaterial(core.GetMaterial());
    }

    void DynamicMaterial::OnEnable()
    {
        m_CheckImidialtyTime = 1;
        // Must be set before OnUpdate, because SetColor, which the colour check may call, forwards
        // nothing while it is false.
        m_Enabled = true;
        UpdateInEditorCore::OnEnable();
        OnUpdate();
    }

    // Core and wrapper are kept, so enabling again reuses them and OnUpdate only has to put the
    // material back.
    void DynamicMaterial::OnDisable()
    {
        m_Enabled = false;
        UpdateInEditorCore::OnDisable();
        if (*m_RendererWrapper)
            (*m_RendererWrapper)->SetMaterialDefault();
    }

    void DynamicMaterial::OnDestroy()
    {
        // The renderer gets its default material back before the core is disposed, so it is not
        // left using a material of a core that is gone.
        if (*m_RendererWrapper)
        {
            (*m_RendererWrapper)->SetMaterialDefault();
            m_RendererWrapper->reset();
        }
        if (*m_DynamicShaderCore)
        {
            (*m_DynamicShaderCore)->Dispose();
            m_DynamicShaderCore->reset();
        }
        KillColorTween();
        UpdateInEditorCore::OnDestroy();
    }

    // Asked for once, when OnUpdate builds the wrapper; the rest of the update logic is shared
    // with the single-renderer component.
    std::unique_ptr<IRendererWrapper> DynamicMaterialGroup::RendererWrapperType() const
    {
        return std::make_unique<Material::Core::RendererWrapperGroup>();
    }

    void DynamicMaterialGroup::PrepareWrapper(IRendererWrapper& wrapper)
    {
        // The list leaves out the renderers on the listed objects themselves.
        if (auto* group = dynamic_cast<Material::Core::RendererWrapperGroup*>(&wrapper))
            group->SetIgnoreListGameObjects(IgnoreGameObjects);
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial
