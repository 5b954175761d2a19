#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "framework/Migration/UpdateInEditor.h"
#include "framework/Visuals/RendererWrapper.h"

#include <memory>

namespace Scripts::UI
{
    // The dissolve of a dead unit: its own dissolve material on the unit's renderer, with
    // "_Progress" driven from 1 (whole) to 0 (gone) or along any programmed span.
    class AnimationUnitDead : public Engine::Behaviour<AnimationUnitDead, Korvel::Framework::Migration::UpdateInEditor>
    {
    public:
        static constexpr const char* ShaderName = "kv/anim/UnitDead";
        static constexpr int AdditiveDestination = 1;
        static constexpr int AlphaDestination = 10;

        bool AddBlendMode = false;
        // Progress follows an engine animation instead of the programmed span.
        bool AnimationMode = false;
        std::shared_ptr<Engine::Render::Texture2D> DissolveTexture;
        std::shared_ptr<Engine::Render::Texture2D> DissolveGradientTexture;
        float Progress = 1;
        float Edge = 0.2f;
        float EdgeColorAround = 0.2f;
        float EdgeColorPower = 1;
        float EdgeHDR = 1.5f;
        float EdgeDistortion = 0.2f;

        AnimationUnitDead() = default;
        AnimationUnitDead(const AnimationUnitDead& other);

        // From 1 to 0 over a second.
        void Animate() { AnimateProgress(1, 0, 1, 0); }
        void AnimateProgress(float from, float to, float time, float delay);
        void SetProgress(float i);
        void SetAddBlendMode(bool addBlendMode);
        void Refresh();
        void TryToInit();

        const std::shared_ptr<Engine::Render::Material>& Material() const { return m_Material; }
        bool ProgressAnimateCompleted() const { return m_ProgressAnimateCompleted; }

        void Update2() override;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        std::unique_ptr<Korvel::Framework::Visuals::RendererWrapper> m_RendererWrapper;
        std::shared_ptr<Engine::Render::Material> m_Material;
        float m_From = 0;
        float m_To = 0;
        float m_Time = 0;
        float m_TimeTotal = 0;
        float m_Delay = 0;
        bool m_ProgressAnimateCompleted = true;
        bool m_Inicialized = false;
    };
} // namespace Scripts::UI
