#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/ParticleSystem.h"

namespace Scripts::Runtime::Utils
{
    // Keeps the object's particle system (with its children) playing while Run is on; switched
    // off, emission stops and the living particles finish. Scene animations switch Run.
    class ParticleAnimationController : public Engine::Behaviour<ParticleAnimationController>
    {
    public:
        bool Run = false;

    protected:
        void Start() override;
        void Update() override;

    private:
        Engine::ObjectRef<Engine::Render::ParticleSystem> m_Particles;
    };
} // namespace Scripts::Runtime::Utils
