#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI
{
    // Draws the particle system of its own object inside a canvas, in hierarchy order like
    // any graphic: each particle is a square of its size at its offset from the object (in
    // the object's own space), tinted by its start colour times the graphic's colour, through
    // the graphic's material. The system's own world drawing is left as it is.
    class ParticleGraphic : public Behaviour<ParticleGraphic, Graphic>
    {
    public:
        ParticleGraphic() { SetRaycastTarget(false); }

        Render::ParticleSystem* GetParticleSystem() const;

        void DrawGraphic(Render::Painter& painter, const Rect& rect, Vector2 pivot, Render::Rgba32 color,
                         const Render::Affine2D& toScreen) override;
    };
} // namespace Engine::UI
