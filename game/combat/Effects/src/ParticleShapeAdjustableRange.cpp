/*
 * Scales the particle shape's radius linearly with the range: a base of 0.5 and range 3 give 1.5.
 */
#include "game/Effects/ParticleShapeAdjustableRange.h"

#include "engine/render/ParticleSystem.h"

namespace Scripts::Runtime::Effects
{
    void ParticleShapeAdjustableRange::SetRange(int range)
    {
        if (Engine::Render::ParticleSystem* particles = m_Particles.Get())
            particles->SetShapeRadius(m_BaseRange * static_cast<float>(range));
    }
} // namespace Scripts::Runtime::Effects
