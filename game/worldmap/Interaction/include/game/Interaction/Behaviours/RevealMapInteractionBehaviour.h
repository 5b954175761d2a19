#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/Behaviours/GuardableBaseInteractionBehaviour.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Scripts::Runtime::Interaction
{
    class IInteractionMap;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A look-out: lifts the fog of a box around the object on the world map. Guarded, or off the
    // world map, it cancels the object's remaining behaviours.
    class RevealMapInteractionBehaviour
        : public Engine::Behaviour<RevealMapInteractionBehaviour, GuardableBaseInteractionBehaviour>,
          public Boothstrap::IInitializableContext,
          public IInteractionBehaviour
    {
    public:
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        Engine::Vector2 m_RevealSize{1, 1};
        Engine::Vector3 m_RevealPosition;

    private:
        IInteractionMap* m_MapService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
