/*
 * Drives a dissolve shader on one object's renderer, with its progress taken either from the
 * Progress field or from a timed ramp. OnEnable makes the material and wrapper ready and pushes
 * every shader value; after that Update2 writes only the progress. AnimateProgress merely stores a
 * ramp, which Update2 plays once its delay has run out. OnDisable takes the material off the
 * renderer but keeps it, so the next enable puts the same one back.
 */
#include "game/UI/AnimationUnitDead.h"

#include <algorithm>

namespace Scripts::UI
{
    AnimationUnitDead::AnimationUnitDead(const AnimationUnitDead& other)
        : Behaviour(other), AddBlendMode(other.AddBlendMode), AnimationMode(other.AnimationMode),
          DissolveTexture(other.DissolveTexture), DissolveGradientTexture(other.DissolveGradientTexture),
          Progress(other.Progress), Edge(other.Edge), EdgeColorAround(other.EdgeColorAround),
          EdgeColorPower(other.EdgeColorPower), EdgeHDR(other.EdgeHDR), EdgeDistortion(other.EdgeDistortion)
    {
        // A copy makes its own material and wrapper when it is first enabled.
    }

    // Restarts the ramp from its beginning even if another one is running. The shader keeps its
    // old progress until Update2 has used up the delay.
    void AnimationUnitDead::AnimateProgress(float from, float to, float time, float delay)
    {
        m_From = from;
        m_To = to;
        m_Time = 0;
        m_TimeTotal = time;
        m_Delay = delay;
        m_ProgressAnimateCompleted = false;
    }

    void AnimationUnitDead::TryToInit()
    {
        if (!m_Inicialized)
        {
            if (!m_Material)
                m_Material = Engine::Render::Material::Create(ShaderName);
            if (!m_RendererWrapper)
            {
                m_RendererWrapper = std::make_unique<Korvel::Framework::Visuals::RendererWrapper>();
                m_RendererWrapper->SetGameObject(Owner());
            }
            m_Inicialized = true;
        }
        // Runs on every call and not just the first, because OnDisable takes the material off the
        // renderer.
        m_RendererWrapper->SetMaterial(m_Material);
    }

    void AnimationUnitDead::SetProgress(float i)
    {
        TryToInit();
        if (m_Material)
            m_Material->SetFloat("_Progress", i);
    }

    void AnimationUnitDead::SetAddBlendMode(bool addBlendMode)
    {
        AddBlendMode = addBlendMode;
        Refresh();
    }

    void AnimationUnitDead::Refresh()
    {
        // Before the first initialisation there is nothing to write to; SetAddBlendMode then only
        // stores its flag, and the Refresh in OnEnable applies it.
        if (!m_Material)
            return;
        m_Material->SetFloat("_Progress", Progress);
        m_Material->SetFloat("_Edge", Edge);
        m_Material->SetFloat("_EdgeAround", EdgeColorAround);
        m_Material->SetFloat("_EdgeAroundPower", EdgeColorPower);
        m_Material->SetFloat("_EdgeAroundHDR", EdgeHDR);
        m_Material->SetFloat("_EdgeDistortion", EdgeDistortion);
        m_Material->SetTexture("_EdgeAroundRamp", DissolveGradientTexture);
        m_Material->SetTexture("_DissolveTex", DissolveTexture);
        m_Material->SetInt("MyDstMode", AddBlendMode ? AdditiveDestination : AlphaDestination);
    }

    void AnimationUnitDead::Update2()
    {
        if (AnimationMode && m_Material)
        {
            m_Material->SetFloat("_Progress", Progress);
            return;
        }
        const float delta = GetDeltaTime();
        m_Delay -= delta;
        if (m_Delay > 0)
            return;
        m_Time += delta;
        // A span of no time ends on its end value at once.
        const float t = m_TimeTotal > 0 ? m_Time / m_TimeTotal : 2.0f;
        // With from 1, to 0 and a total of 2 seconds, 0.5 seconds in gives t = 0.25 and a progress
        // of 0.75. The clamp keeps a late step from running past m_To.
        if (!m_ProgressAnimateCompleted)
            SetProgress(m_From + std::clamp(t, 0.0f, 1.0f) * (m_To - m_From));
        // Set after the write above, so the end value reaches the material before the writes stop.
        if (t > 1)
            m_ProgressAnimateCompleted = true;
    }

    void AnimationUnitDead::OnEnable()
    {
        TryToInit();
        Refresh();
    }

    void AnimationUnitDead::OnDisable()
    {
        if (m_RendererWrapper)
            m_RendererWrapper->SetMaterial(nullptr);
    }

    void AnimationUnitDead::OnDestroy()
    {
        if (m_Inicialized && m_RendererWrapper)
        {
            m_RendererWrapper->SetMaterial(nullptr);
            m_RendererWrapper.reset();
        }
    }
} // namespace Scripts::UI
