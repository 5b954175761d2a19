/*
 * Declares a map interaction that is given the game context through Initialize and answers each
 * OnInteraction call with an asynchronous result.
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
    // The dungeon hub's door on the map: the hub screen takes the map's place.
    class ShowDungeonScreenBehaviour : public Engine::Behaviour<ShowDungeonScreenBehaviour>,
                                       public IInteractionBehaviour,
                                       public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ShowDungeonScreenBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Nothing is prepared per interactable; OnInteraction receives it again with each call.
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

    private:
        // Borrowed, not owned, and null until it is assigned, so no interaction may rely on it
        // before Initialize.
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
