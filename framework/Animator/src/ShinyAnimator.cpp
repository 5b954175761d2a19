/*
 * Joins a DynamicMaterial to a ShinyWrapper. Init creates the wrapper and finds the material,
 * SetAllValues settles type and texture and writes the full settings, and UpdateProgress then
 * writes just the colour and the distortion. Those writes land in the material that SetAllValues
 * last handed to the wrapper.
 */
#include "framework/Animator/ShinyAnimator.h"

#include <algorithm>

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
{
    void ShinyAnimator::Awake()
    {
        Init();
    }

    void ShinyAnimator::Init()
    {
        m_Initialized = true;
        if (!*m_ShinyWrapper)
            *m_ShinyWrapper = std::make_unique<ShinyWrapper>();
        // Init runs from both Awake and OnEnable; the lookup is repeated only while no material is
        // held.
        if (m_DynamicMaterial.Get() == nullptr)
        {
            m_DynamicMaterial = Engine::ObjectRef<DynamicMaterial>(GetComponent<DynamicMaterial>());
            SetAllValues();
        }
    }

    void ShinyAnimator::OnEnable()
    {
        Init();
        TimeAnimatorEngine::OnEnable();
        // Init skips SetAllValues once a material is held, so this call applies settings edited
        // while the component was disabled.
        SetAllValues();
    }

    void ShinyAnimator::SetAllValues()
    {
        const ShinyShared& shared = ShinyShared::Instance();
        // Taken before ShinyTexture is replaced, so below it still describes the incoming texture.
        const bool isShared = shared.IsInDatabase(ShinyTexture);
        // Type and texture can both be changed from outside, and this brings them into line. On
        // the first run both textures are empty, hence equal, and the built-in one is taken. An
        // unknown texture under type LEFT turns the type to CUSTOM.
        if (m_ShinyType == ShinyType::CUSTOM)
        {
            if (!isShared)
                CustomTexture = ShinyTexture;
            ShinyTexture = CustomTexture;
        }
        else if (ShinyTexture == CustomTexture || isShared)
            ShinyTexture = shared.GetTexture(m_ShinyType);
        else
            m_ShinyType = ShinyType::CUSTOM;
        // Keeps the texture that has just turned the type to CUSTOM; after the first branch the
        // two are already equal.
        if (m_ShinyType == ShinyType::CUSTOM && !isShared)
            CustomTexture = ShinyTexture;

        DynamicMaterial* material = m_DynamicMaterial.Get();
        if (material == nullptr || !*m_ShinyWrapper)
            return;
        IRendererWrapper* renderer = material->GetRendererWrapper();
        const Vector4 coords = renderer != nullptr ? renderer->GetTextureCoords() : Vector4{0, 0, 1, 1};
        ShinyWrapper& wrapper = **m_ShinyWrapper;
        wrapper.SetSettings(material->GetMaterial(), Settings.LightSize, Settings.Intensity, Settings.LightOnly,
                            Settings.LightBump, ShinyColor.Evaluate(m_ProgressValue), coords);
        wrapper.SetTexture(ShinyTexture);
    }

    void ShinyAnimator::UpdateProgress(float progressValue, bool turnOff)
    {
        DynamicMaterial* material = m_DynamicMaterial.Get();
        if (material == nullptr || !*m_ShinyWrapper)
            return;
        if (turnOff)
        {
            material->SetShiny(false);
            return;
        }
        if (IRendererWrapper* renderer = material->GetRendererWrapper())
        {
            // Checked before the writes below, so that after a change they go to the new material.
            std::string signature = renderer->GetHasCodeWraper();
            if (signature != m_LastCodeWraper)
            {
                m_LastCodeWraper = std::move(signature);
                SetAllValues();
            }
        }
        material->SetShiny(true);
        ShinyWrapper& wrapper = **m_ShinyWrapper;
        wrapper.SetColorShiny(ShinyColor.Evaluate(progressValue));
        // Moving from 1 to -1, progress 0.25 gives 1 + 0.25 * -2 = 0.5.
        wrapper.SetDistortion(ShinyMove.x + std::clamp(progressValue, 0.0f, 1.0f) * (ShinyMove.y - ShinyMove.x));
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
