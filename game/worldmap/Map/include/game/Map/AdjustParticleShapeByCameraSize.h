#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace Scripts::Runtime::Map
{
    // Keeps the emission radius of the particle system on its object in step with the zoom
    // of the first camera among its parents: radius = orthographic size + the adjustment.
    class AdjustParticleShapeByCameraSize : public Engine::Behaviour<AdjustParticleShapeByCameraSize>
    {
    public:
        float m_Adjustment = 0.0f;

    protected:
        void Awake() override;
        void Update() override;

    private:
        Engine::ObjectRef<Engine::Render::ParticleSystem> m_System;
        Engine::ObjectRef<Engine::Render::Camera> m_Camera;
    };
} // namespace Scripts::Runtime::Map
