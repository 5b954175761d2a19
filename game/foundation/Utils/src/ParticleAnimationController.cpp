/*
 * Keeps a particle system in step with the Run flag: Start finds the system on the owner, and
 * Update plays or stops it.
 */
#include "game/Utils/ParticleAnimationController.h"

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Utils
{
    void ParticleAnimationController::Start()
    {
        m_Particles = Owner()->GetComponent<Engine::Render::ParticleSystem>();
    }

    void ParticleAnimationController::Update()
    {
        Engine::Render::ParticleSystem* particles = m_Particles.Get();
        if (particles == nullptr)
            return;
        // Both calls are made only when the state differs from Run, so a playing system is not
        // started again at each update.
        if (!particles->IsPlaying() && Run)
            particles->Play(true);
        if (particles->IsPlaying() && !Run)
            particles->Stop(true, Engine::Render::ParticleSystem::StopBehavior::StopEmitting);
    }
} // namespace Scripts::Runtime::Utils
