/*
 * Animates the brightness and the shiny effect of a DynamicMaterialOld. Each Update2 turns frame
 * time into progress through two sequences, maps it to an offset and pushes base plus offset to
 * the material or the shiny wrapper, leaving the material's own brightness fields alone. OnEnable
 * builds the sequences and the wrapper, and Refresh configures them and rearms both animations.
 * Once each enabled animation has completed, one signal goes out; OnDisable puts the base values
 * back.
 */
#include "framework/Migration/DynamicMaterialAnimatorOld.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Framework::Migration
{
    namespace
    {
        using Sequence = Core::Utilities::ProgressIntervalWithSequence;
    } // namespace

    void DynamicMaterialAnimatorOld::OnEnable()
    {
        if (m_DynamicMaterial.Get() == nullptr)
            m_DynamicMaterial = Engine::ObjectRef<DynamicMaterialOld>(GetComponent<DynamicMaterialOld>());
        if (!*m_BrightnessSequence)
            *m_BrightnessSequence = std::make_unique<Sequence>();
        if (!*m_ShinySequence)
            *m_ShinySequence = std::make_unique<Sequence>();
        if (!*m_ShinyWrapper)
            *m_ShinyWrapper = std::make_unique<Assets::External_Assets::KVFX::ShinyWrapperOld>();
        m_Initialized = true;
        Refresh();
    }

    // Clearing the three flags lets both update branches run again and the completion signal fire
    // once more. The sequences are configured even when there is no material.
    void DynamicMaterialAnimatorOld::Refresh()
    {
        m_CompletedBrightness = false;
        m_CompletedShiny = false;
        m_allAnimationCompletedDispatch = false;
        if (*m_BrightnessSequence)
            (*m_BrightnessSequence)
                ->SetSettings(m_RepeatsBrightness, m_DelayBrightness, m_FirstDelayBrightness,
                              m_RepeatSequenceBrightness, m_TimesSequenceDelayBrightness);
        if (*m_ShinySequence)
            (*m_ShinySequence)
                ->SetSettings(m_RepeatsShiny, m_DelayShiny, m_FirstDelayShiny, m_RepeatSequenceShiny,
                              m_TimesSequenDelayceShiny);
        DynamicMaterialOld* material = m_DynamicMaterial.Get();
        if (material == nullptr)
            return;
        // GetMaterial creates the shader core on first use, so it exists by the time SetShiny
        // runs.
        material->GetMaterial();
        material->SetShiny(m_AutoAnimationShiny);
        if (m_AutoAnimationShiny && *m_ShinyWrapper)
            (*m_ShinyWrapper)
                ->SetSettings(material->GetMaterial(), m_LightSize, m_Intensity, m_OnlyLight, m_LightBump, m_ShinyType,
                              m_ColorShiny, m_OverrideShinyType);
    }

    // Adds the offset to the material's base each time instead of to the last result, so it never
    // accumulates: base 0.2 with offset 0.3 pushes 0.5 and leaves 0.2 stored. The channel not
    // chosen by m_BrightnessM is pushed as 0.
    void DynamicMaterialAnimatorOld::RefreshBrightness()
    {
        DynamicMaterialOld* material = m_DynamicMaterial.Get();
        if (material == nullptr)
            return;
        // Pushed to the material without touching its own fields.
        if (m_BrightnessM)
        {
            material->SetBrightness(0.0f, false);
            material->SetBrightnessMultiply(material->m_BrightnessM + m_AddBrightness, false);
        }
        else
        {
            material->SetBrightness(material->m_Brightness + m_AddBrightness, false);
            material->SetBrightnessMultiply(0.0f, false);
        }
    }

    void DynamicMaterialAnimatorOld::ResetBrightnessAnimation()
    {
        if (*m_BrightnessSequence)
            (*m_BrightnessSequence)->Reset(true);
        // Refresh clears the completion flags of both animations, while only the brightness
        // sequence gets a Reset here.
        Refresh();
    }

    void DynamicMaterialAnimatorOld::ResetShinyAnimation()
    {
        if (*m_ShinySequence)
            (*m_ShinySequence)->Reset(true);
        Refresh();
    }

    float DynamicMaterialAnimatorOld::BrightnessFor(float t) const
    {
        // A custom curve's value is the offset itself; it is neither clamped nor mapped to
        // m_BrightnessOverride.
        if (m_CustomBrightness)
            return m_CustomCurve.Evaluate(t);
        const float x = m_BrightnessOverride.x;
        const float y = m_BrightnessOverride.y;
        float k = 0.0f;
        switch (m_BrightnessType)
        {
        case ANIMATION_TYPE::HALF_SIN:
            k = std::sin(3.1415f * t);
            break;
        // Falls from 1 at t 0 to about 0 at t 1, so the offset starts at y and ends at x.
        case ANIMATION_TYPE::BLINK:
            k = std::cos(1.57079f * t);
            break;
        case ANIMATION_TYPE::SIN:
            k = (std::sin(6.283f * t) + 1.0f) * 0.5f;
            break;
        case ANIMATION_TYPE::QUATER_SIN:
            k = std::sin(1.57079f * t);
            break;
        // Steps without blending: y up to and including t 0.5, x after it.
        case ANIMATION_TYPE::DIGITAL:
            return t > 0.5f ? x : y;
        }
        // With x 0.2, y 0.6 and k 0.5 this gives 0.4. A type with no case leaves k at 0 and yields
        // x.
        return x + std::clamp(k, 0.0f, 1.0f) * (y - x);
    }

    void DynamicMaterialAnimatorOld::UpdateBrightness(float delta)
    {
        Sequence* sequence = m_BrightnessSequence->get();
        if (m_AutoAnimationBrightness && !m_CompletedBrightness && sequence != nullptr)
        {
            // A larger m_SpeedBrightness slows the progress: 2 turns a delta of 0.1 into 0.05. The
            // undivided delta goes along as the second argument.
            const float t = sequence->Update(delta / m_SpeedBrightness, delta);
            const bool completed = sequence->IsCompleted();
            // Type 2 drops the offset whenever the sequence is not progressing, type 1 only once
            // it has completed; other values keep the offset of the last t.
            if (m_DefautltType == 2 && !sequence->IsProgressing())
                m_AddBrightness = 0.0f;
            else if (completed && m_DefautltType == 1)
                m_AddBrightness = 0.0f;
            else
                m_AddBrightness = BrightnessFor(t);
            RefreshBrightness();
            m_CompletedBrightness = completed;
        }
        else if (!m_AutoAnimationBrightness && m_AddBrightness != 0.0f)
        {
            // Runs once after the animation is switched off, because the offset is 0 from then on.
            m_AddBrightness = 0.0f;
            RefreshBrightness();
        }
    }

    void DynamicMaterialAnimatorOld::UpdateShiny(float delta)
    {
        DynamicMaterialOld* material = m_DynamicMaterial.Get();
        Sequence* sequence = m_ShinySequence->get();
        auto* wrapper = m_ShinyWrapper->get();
        if (material == nullptr || sequence == nullptr || wrapper == nullptr)
            return;
        if (m_AutoAnimationShiny && !m_CompletedShiny)
        {
            const float t = sequence->Update(delta / m_SpeedShiny, delta);
            const bool completed = sequence->IsCompleted();
            if ((m_DefautltType == 2 && !sequence->IsProgressing()) || (completed && m_DefautltType == 1))
            {
                m_AddDistortion = 0.0f;
                material->SetShiny(false);
            }
            else
            {
                material->SetShiny(true);
                m_AddDistortion = m_ShinyOverride.x + std::clamp(std::sin(1.57079f * t), 0.0f, 1.0f) *
                                                          (m_ShinyOverride.y - m_ShinyOverride.x);
                if (m_AnimateColor)
                {
                    // The colour follows the clamped t linearly, while the distortion above eases
                    // along a quarter sine.
                    const float k = std::clamp(t, 0.0f, 1.0f);
                    wrapper->SetColorShiny(m_ColorShiny + (m_ColorShiny2 - m_ColorShiny) * k);
                }
            }
            wrapper->Distortion(m_Distortion + m_AddDistortion);
            m_CompletedShiny = completed;
        }
        else if (!m_AutoAnimationShiny && m_AddDistortion != 0.0f)
        {
            m_AddDistortion = 0.0f;
            wrapper->Distortion(m_Distortion);
            material->SetShiny(false);
        }
    }

    void DynamicMaterialAnimatorOld::Update2()
    {
        const float delta = GetDeltaTime();
        UpdateBrightness(delta);
        UpdateShiny(delta);
        // An animation that is switched off counts as done, so with both off the signal fires on
        // the first update after Refresh.
        if (!m_allAnimationCompletedDispatch && (!m_AutoAnimationBrightness || m_CompletedBrightness) &&
            (!m_AutoAnimationShiny || m_CompletedShiny))
        {
            // Set before Invoke, so a handler that restarts an animation can clear it through
            // Refresh without the flag being overwritten afterwards.
            m_allAnimationCompletedDispatch = true;
            SIGNAL_COMPLTED.Invoke();
        }
    }

    void DynamicMaterialAnimatorOld::OnDisable()
    {
        if (DynamicMaterialOld* material = m_DynamicMaterial.Get())
        {
            material->SetShiny(false);
            material->SetBrightnessMultiply(material->m_BrightnessM, false);
            material->SetBrightness(material->m_Brightness, false);
        }
    }

    void DynamicMaterialAnimatorOld::OnDestroy()
    {
        if (!m_Initialized)
            return;
        m_DynamicMaterial = {};
        m_BrightnessSequence->reset();
        m_ShinySequence->reset();
        m_ShinyWrapper->reset();
    }
} // namespace Korvel::Framework::Migration
