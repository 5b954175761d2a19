#pragma once

#include "framework/Components/SoundEffect.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Plays its sounds when the object is used. On a pick-up that shows its item, the sound is
    // the first item kind's.
    class SoundEffectInteractionBehaviour
        : public Engine::Behaviour<SoundEffectInteractionBehaviour, Korvel::Framework::Components::SoundEffect>,
          public IInteractionBehaviour
    {
    public:
        void Setup(IInteractable* interactable) override;
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
