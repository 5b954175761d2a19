#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Fires a designer-wired action, then holds the object's next behaviours for a pause that the
    // game's speed shortens.
    class TriggerVeyraActionBehaviour : public Engine::Behaviour<TriggerVeyraActionBehaviour>,
                                        public IInteractionBehaviour
    {
    public:
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        float m_Delay = 0;
        Engine::UI::UiEvent<> m_Action;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
