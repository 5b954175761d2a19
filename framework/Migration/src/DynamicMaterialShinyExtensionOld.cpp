/*
 * Gives a DynamicMaterialOld a fixed shiny effect: OnEnable finds the material and builds the
 * wrapper, Refresh passes the settings on, and OnDisable switches the effect off.
 */
#include "framework/Migration/DynamicMaterialShinyExtensionOld.h"

namespace Korvel::Framework::Migration
{
    void DynamicMaterialShinyExtensionOld::OnEnable()
    {
        if (m_DynamicMaterial.Get() == nullptr)
            m_DynamicMaterial = Engine::ObjectRef<DynamicMaterialOld>(GetComponent<DynamicMaterialOld>());
        if (!*m_ShinyWrapper)
            *m_ShinyWrapper = std::make_unique<Assets::External_Assets::KVFX::ShinyWrapperOld>();
        m_Initialized = true;
        Refresh();
    }

    void DynamicMaterialShinyExtensionOld::Refresh()
    {
        DynamicMaterialOld* material = m_DynamicMaterial.Get();
        auto* wrapper = m_ShinyWrapper->get();
        if (material == nullptr || wrapper == nullptr)
            return;
        // Makes sure the shader core exists before SetShiny runs.
        material->GetMaterial();
        material->SetShiny(m_ShinyEnabled);
        // The wrapper is configured even while m_ShinyEnabled is false; the flag only decides what
        // SetShiny gets.
        wrapper->SetSettings(material->GetMaterial(), m_LightSize, m_Intensity, m_OnlyLight, m_LightBump, m_ShinyType,
                             m_ColorShiny, m_OverrideShinyType);
        wrapper->Distortion(m_Distortion);
    }

    void DynamicMaterialShinyExtensionOld::OnDisable()
    {
        if (DynamicMaterialOld* material = m_DynamicMaterial.Get())
        {
            // Pushing the stored fields back drops a brightness offset that was applied without
            // changing them.
            material->SetShiny(false);
            material->SetBrightnessMultiply(material->m_BrightnessM, false);
            material->SetBrightness(material->m_Brightness, false);
        }
    }

    void DynamicMaterialShinyExtensionOld::OnDestroy()
    {
        // If OnEnable never ran, no wrapper was created here.
        if (!m_Initialized)
            return;
        m_DynamicMaterial = {};
        m_ShinyWrapper->reset();
    }
} // namespace Korvel::Framework::Migration
