#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "game/Effects/SpellFX.h"

namespace Scripts::Runtime::Effects
{
    // Grows an area spell's emitter with the spell's range.
    class ParticleShapeAdjustableRange : public Engine::Behaviour<ParticleShapeAdjustableRange>, public IAdjustableRange
    {
    public:
        // Designer fields.
        Engine::ObjectRef<Engine::Render::ParticleSystem> m_Particles;
        // The shape radius for a range of 1.
        float m_BaseRange = 1.0f;

        void SetRange(int range) override;
    };
} // namespace Scripts::Runtime::Effects
