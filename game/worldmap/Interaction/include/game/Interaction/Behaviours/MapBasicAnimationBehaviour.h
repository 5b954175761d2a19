#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Korvel::Framework::Animation
{
    class AnimationBasic;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // An interaction step that plays an authored animation and waits for its end.
    class MapBasicAnimationBehaviour : public Engine::Behaviour<MapBasicAnimationBehaviour>,
                                       public IInteractionBehaviour
    {
    public:
        void Setup(IInteractable* interactable) override;
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;
        // Ends when the animation signals its completion (at once without an animation or a clip
        // at its start index, or when the animation is destroyed first).
        Engine::Task<> Play();

        Engine::ObjectRef<Korvel::Framework::Animation::AnimationBasic> Animation;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
