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
        bool _ShinyEnabled = false;
        float _LightSize = 0.25f;
        float _Intensity = 1.0f;
        float _OnlyLight = 0.0f;
        float _LightBump = 0.18f;
        float _Distortion = 0.0f;
        int _ShinyType = 0;
        Engine::Color _ColorShiny = Engine::Color::White();
        std::shared_ptr<Engine::Render::Texture2D> _OverrideShinyType;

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
