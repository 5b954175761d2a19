#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::AdventureScreens
{
    // The adventure map's finishing object: asks whether to end the run and, confirmed, ends it
    // and goes back to the hub. Whatever the answer, the object's after-steps run.
    class FinishAdventureBehaviour : public Engine::Behaviour<FinishAdventureBehaviour>,
                                     public Interaction::IInteractionBehaviour,
                                     public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(FinishAdventureBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(Interaction::IInteractable*) override {}
        Engine::Task<std::shared_ptr<Interaction::IInteractionResult>> OnInteraction(
            Interaction::IInteractable* interactable) override;

        // Ends the run, tells the game and closes everything down to the hub, fast.
        static void EndAdventure(Adventure::IAdventureService& adventure, Screens::IScreenHolderLocator& screens);

    private:
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Adventure::IAdventureService* m_AdventureService = nullptr;
    };
} // namespace Scripts::Runtime::AdventureScreens
