#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"

#include <string>

namespace Scripts::Runtime::Tutorials
{
    class ITutorialManager;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Fires its action once its tutorial is completed: as soon as the map is set up, and again on
    // every interaction while it stays completed.
    class TutorialCompletedBehaviour : public Engine::Behaviour<TutorialCompletedBehaviour>,
                                       public IInteractionBehaviour,
                                       public Boothstrap::IInitializableContext
    {
    public:
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        std::string m_TutorialId;
        Engine::UI::UiEvent<> m_Action;

    private:
        void CheckTutorialCompleted();

        Tutorials::ITutorialManager* m_TutorialManager = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
