/*
 * Turns a numbered stage into a chest's particle effects and sounds: 0 resets, 1 lands the closed
 * chest and 2 opens it. The helpers skip empty references, so a chest may go without any of the
 * effects or sounds.
 */
#include "game/UI/ChestParticleFX.h"

namespace Scripts::UI
{
    namespace
    {
        using Engine::Render::ParticleSystem;

        void Play(const Engine::ObjectRef<ParticleSystem>& system)
        {
            if (auto* present = system.Get())
                present->Play(true);
        }

        void Stop(const Engine::ObjectRef<ParticleSystem>& system, ParticleSystem::StopBehavior behavior)
        {
            if (auto* present = system.Get())
                present->Stop(true, behavior);
        }

        void Sound(const Engine::ObjectRef<Korvel::Framework::Components::SoundEffect>& sound)
        {
            if (auto* present = sound.Get())
                present->Play();
        }
    } // namespace

    void ChestParticleFX::PlayParticles(int id)
    {
        switch (id)
        {
        case 0:
            Stop(ClosedFX, ParticleSystem::StopBehavior::StopEmittingAndClear);
            Stop(OpenFX, ParticleSystem::StopBehavior::StopEmittingAndClear);
            // Emission ends but living reward particles fade out by themselves, while the two
            // effects above vanish at once.
            Stop(RewardFX, ParticleSystem::StopBehavior::StopEmitting);
            break;
        case 1:
            Play(ClosedFX);
            // Wipes what an earlier opening may have left behind.
            Stop(OpenFX, ParticleSystem::StopBehavior::StopEmittingAndClear);
            Sound(LandSFX);
            break;
        case 2:
            // Leftover closed particles live on beneath the opening effect.
            Stop(ClosedFX, ParticleSystem::StopBehavior::StopEmitting);
            Play(OpenFX);
            Sound(OpenSFX);
            break;
        default:
            break;
        }
    }
} // namespace Scripts::UI
