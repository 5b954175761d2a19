#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ParticleGraphic.h"

#include <map>
#include <memory>

namespace Korvel::Framework::Visuals::Particles
{
    // The materials of one particle texture, each made when first needed.
    struct MaterialStorage
    {
        std::shared_ptr<Engine::Render::Material> m_Normal;
        std::shared_ptr<Engine::Render::Material> m_Add;
        std::shared_ptr<Engine::Render::Material> m_ColorizeAdd;
        std::shared_ptr<Engine::Render::Material> m_ColorizeNormal;
    };

    // Gives a particle system a material for its texture, shared by every particle system with
    // the same texture and flags for the whole run; destroys a finished particle object.
    class ParticleSystemAdvanced : public Engine::Behaviour<ParticleSystemAdvanced>
    {
    public:
        std::shared_ptr<Engine::Render::Texture2D> m_Texture;
        bool m_Colorize = true;
        bool m_BlendModeAdd = false;
        bool m_AutoDestroy = true;

        void Init();
        void Refresh();

        // One map for the program, never emptied in a run (Reset for tests).
        static std::map<const Engine::Render::Texture2D*, MaterialStorage>& DICTONARY();
        static void Reset();

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void Update() override;

    private:
        Engine::ObjectRef<Engine::Render::ParticleSystem> m_ParticleSystem;
        Engine::ObjectRef<Engine::UI::ParticleGraphic> m_ParticleSystemUI;
    };

    // Removes its object once its particle system (child systems included) has finished.
    class ParticleSystemAutoDestroy : public Engine::Behaviour<ParticleSystemAutoDestroy>
    {
    protected:
        void Start() override;
        void Update() override;

    private:
        Engine::ObjectRef<Engine::Render::ParticleSystem> ps;
    };
} // namespace Korvel::Framework::Visuals::Particles
