#pragma once

#include "framework/Animation/TimeAnimatorEngine.h"
#include "framework/Animator/ShinyShared.h"
#include "framework/Animator/ShinyWrapper.h"
#include "framework/Visuals/DynamicMaterial.h"

#include "engine/anim/Gradient.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
{
    // Sweeps a shiny highlight across the dynamic material on its own object by a time
    // controller; switched off, the material's shiny is off. When the renderer's material,
    // sprite or kind changes, the settings are written again into the new material.
    class ShinyAnimator : public Engine::Behaviour<ShinyAnimator, Animation::TimeControler::TimeAnimatorEngine>
    {
    public:
        using TexturePtr = std::shared_ptr<Engine::Render::Texture2D>;

        ShinyType m_ShinyType = ShinyType::CLASSIC;
        TexturePtr ShinyTexture;
        // The designer's own texture, kept while a built-in type is shown.
        TexturePtr CustomTexture;
        Engine::Vector2 ShinyMove{1.18f, 0.0f};
        Engine::Gradient ShinyColor;
        ShinySettings Settings;

        void Init();
        void SetAllValues();
        void UpdateProgress(float progressValue, bool turnOff) override;

        ShinyWrapper* GetShinyWrapper() const { return m_ShinyWrapper->get(); }

    protected:
        void Awake() override;
        void OnEnable() override;

    private:
        Engine::ObjectRef<DynamicMaterial> m_DynamicMaterial;
        Engine::Transient<std::unique_ptr<ShinyWrapper>> m_ShinyWrapper;
        std::string m_LastCodeWraper;
        bool m_Initialized = false;
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
