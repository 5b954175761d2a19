#pragma once

#include "engine/core/Component.h"
#include "framework/Localization/TextReference.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Asks the map screen for an information dialog and goes on without waiting for it.
    class InfoDialogInteractionBehaviour : public Engine::Behaviour<InfoDialogInteractionBehaviour>,
                                           public IInteractionBehaviour
    {
    public:
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        Korvel::Framework::Core::Localization::TextReference m_Caption;
        Korvel::Framework::Core::Localization::TextReference m_Description;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
