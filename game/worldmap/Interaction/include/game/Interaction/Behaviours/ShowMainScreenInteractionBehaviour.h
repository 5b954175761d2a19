/*
 * Joins two roles in one component: it is handed the game context through Initialize, and later
 * acts as a step of the object's interaction. The screen locator it holds starts null, so
 * Initialize has to run before OnInteraction.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Takes the player from the map back to the main hub: the screens above it close, fast.
    class ShowMainScreenInteractionBehaviour : public Engine::Behaviour<ShowMainScreenInteractionBehaviour>,
                                               public IInteractionBehaviour,
                                               public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ShowMainScreenInteractionBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

    private:
        // Not owned: a plain pointer that DeInitialize leaves as it is, so the locator must
        // outlive every interaction that uses it.
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
