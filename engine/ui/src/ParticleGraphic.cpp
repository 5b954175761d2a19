/*
 * Draws the particles of a system on the same object as filled squares through the UI painter.
 * Without a system, without particles, or when the material skips drawing, nothing is painted.
 */
#include "engine/ui/ParticleGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialDraw.h"

namespace Engine::UI
{
    Render::ParticleSystem* ParticleGraphic::GetParticleSystem() const
    {
        return Owner() != nullptr ? Owner()->GetComponent<Render::ParticleSystem>() : nullptr;
    }

    void ParticleGraphic::DrawGraphic(Render::Painter& painter, const Rect&, Vector2, Render::Rgba32 color,
                                      const Render::Affine2D& toScreen)
    {
        const Render::ParticleSystem* system = GetParticleSystem();
        if (system == nullptr || system->ParticleCount() == 0)
            return;
        const Render::MaterialDraw material(painter, GetMaterial().get());
        if (material.Skips())
            return;
        // Owner is not null here, since GetParticleSystem found a component on it.
        const Vector3 origin = Owner()->GetTransform()->Position();
        for (const auto& particle : system->Particles())
        {
            // FillRect takes a corner, so half the size centres the square: a particle of size 10
            // at offset (30, 20) starts at (25, 15).
            const float half = particle.StartSize / 2;
            const Vector3 local = particle.Position - origin;
            painter.FillRect({local.x - half, local.y - half, particle.StartSize, particle.StartSize},
                             material.Adjusted(Render::Multiply(particle.StartColor, color)), toScreen);
        }
    }
} // namespace Engine::UI
