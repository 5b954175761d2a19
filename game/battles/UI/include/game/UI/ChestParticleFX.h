#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Components/SoundEffect.h"

namespace Scripts::UI
{
    // A chest's particle effects and sounds for its closed (0), landed (1) and opened (2)
    // looks. The reward effect and sound are only ever stopped here.
    class ChestParticleFX : public Engine::Behaviour<ChestParticleFX>
    {
    public:
        Engine::ObjectRef<Engine::Render::ParticleSystem> ClosedFX;
        Engine::ObjectRef<Engine::Render::ParticleSystem> OpenFX;
        Engine::ObjectRef<Engine::Render::ParticleSystem> RewardFX;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> LandSFX;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> OpenSFX;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> RewardSFX;

        // Any other id changes nothing.
        void PlayParticles(int id);
    };
} // namespace Scripts::UI
