/*
 * Shows a shot as a single emitted particle, timed to live exactly as long as the flight that
 * DoShoot starts.
 */
#include "game/Effects/ParticleEmitPrefab.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Scripts::Runtime::Effects
{
    void ParticleEmitPrefab::Trigger(Engine::Transform*, Engine::Transform* target)
    {
        if (target == nullptr || Owner() == nullptr)
            return;
        Engine::Transform* transform = Owner()->GetTransform();
        // The angle is negated about x: a target straight above gives 90 degrees and so x = -90.
        transform->SetLocalRotation(Engine::Quaternion::Euler({-AngleTo(target), 90.0f, 0.0f}));
        const Engine::Vector3 from = transform->Position() + StartPositionOffset;
        const Engine::Vector3 to = target->Position() + EndPositionOffset;
        // Must precede DoShoot, which takes reachTime as its duration; 5 units give 0.005.
        reachTime = 0.001f * (to - from).Magnitude();
        if (Engine::Render::ParticleSystem* particles = Particles.Get())
        {
            particles->SetStartLifetime(reachTime);
            particles->Emit(1);
        }
        DoShoot(target, EndPositionOffset);
    }
} // namespace Scripts::Runtime::Effects
