#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "game/Effects/TargettedEffectPrefab.h"

namespace Scripts::Runtime::Effects
{
    // A targeted effect that emits one particle living as long as the way to the target takes
    // at 0.001 s per unit, then flies there; its life stays its length.
    class ParticleEmitPrefab : public Engine::Behaviour<ParticleEmitPrefab, TargettedEffectPrefab>
    {
    public:
        // Designer field.
        Engine::ObjectRef<Engine::Render::ParticleSystem> Particles;

        void Trigger(Engine::Transform* from, Engine::Transform* target) override;
    };
} // namespace Scripts::Runtime::Effects
