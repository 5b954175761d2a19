#pragma once

#include "framework/Utilities/UpdateInEditorCore.h"
#include "framework/Visuals/DynamicMaterial.h"
#include "framework/Visuals/RendererWrapper.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Visuals
{
    // Plays a list of sprites as a frame animation on the object's renderer.
    class SpriteSheet : public Engine::Behaviour<SpriteSheet, Core::Utilities::UpdateInEditorCore>
    {
    public:
        std::vector<std::shared_ptr<Engine::Render::Sprite>> m_Sprites;
        int m_Fps = 30;
        bool m_Loop = true;
        bool m_EndFrameDisable = false;
        bool m_EndFrameSetActiveFalse = false;
        // Negative: a random frame.
        int m_StartFrame = 0;
        bool AutoStart = true;

        void TryInit();
        // Ignores frames below 0, frames past the list, a missing list and no renderer.
        void SetExactFrame(int frame);
        void SetFrame();
        void GotoAndPlay(int frame);
        void GotoAndPlayRandom();
        bool IsSpriteRendererReady() const;
        void OnUpdate() override;

        bool Completed() const { return m_Completed; }
        float CurrentTime() const { return m_CurrentTime; }

    protected:
        void Start() override;
        void OnEnable() override;
        void OnDisable() override;

    private:
        Engine::Transient<std::unique_ptr<RendererWrapper>> m_renderer;
        Engine::ObjectRef<DynamicMaterial::DynamicMaterial> m_DynamicMaterial;
        int m_lastIndex = -1;
        float m_CurrentTime = 0;
        bool m_Completed = false;
    };
} // namespace Korvel::Framework::Visuals
