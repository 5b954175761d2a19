/*
 * Holds the settings of a motionless highlight and applies them to a DynamicMaterialOld through a
 * ShinyWrapperOld that it owns. Refresh is the single path for this, and Update2 repeats it.
 */
#pragma once

#include "framework/Migration/DynamicMaterialOld.h"
#include "framework/Migration/ShinyWrapperOld.h"
#include "framework/Migration/UpdateInEditor.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"

#include <memory>

namespace Korvel::Framework::Migration
{
    // A still shiny highlight on the legacy dynamic material of its own object, written every frame.
    class DynamicMaterialShinyExtensionOld : public Engine::Behaviour<DynamicMaterialShinyExtensionOld, UpdateInEditor>
    {
    public:
        // Plain fields without setters: since Update2 calls Refresh, a changed value is picked up
        // on the next update without a further call.
        bool m_ShinyEnabled = false;
        float m_LightSize = 0.25f;
        float m_Intensity = 1.0f;
        float m_OnlyLight = 0.0f;
        float m_LightBump = 0.18f;
        float m_Distortion = 0.0f;
        int m_ShinyType = 0;
        Engine::Color m_ColorShiny = Engine::Color::White();
        // When set, it wins over m_ShinyType in the wrapper; when null, the shared gradient of
        // that type is used.
        std::shared_ptr<Engine::Render::Texture2D> m_OverrideShinyType;

        void Refresh();
        void Update2() override { Refresh(); }

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        Engine::ObjectRef<DynamicMaterialOld> m_DynamicMaterial;
        Engine::Transient<std::unique_ptr<Assets::External_Assets::KVFX::ShinyWrapperOld>> m_ShinyWrapper;
        bool m_Initialized = false;
    };
} // namespace Korvel::Framework::Migration
