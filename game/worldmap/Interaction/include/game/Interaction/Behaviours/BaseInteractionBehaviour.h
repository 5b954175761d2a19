#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"

#include <memory>

namespace Scripts::Runtime::Interaction
{
    class IInteractionMap;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A behaviour whose interactions are reported: each one is announced on OBJECT_INTERACTED
    // with the loaded map's definition before the behaviour's own work runs.
    class BaseInteractionBehaviour : public Engine::Component,
                                     public IInteractionBehaviour,
                                     public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(BaseInteractionBehaviour, Boothstrap::IInitializableContext);

        void Setup(IInteractable*) override {}
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) final;

    protected:
        virtual Engine::Task<std::shared_ptr<IInteractionResult>> Interact(IInteractable* interactable) = 0;

        IInteractionMap* m_MapService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
