#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/Behaviours/GuardableBaseInteractionBehaviour.h"
#include "game/Interaction/IExhaustable.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
    class IPerksService;
} // namespace Scripts::Runtime::Adventure
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::AdventureScreens
{
    // A perk spot on the adventure map: gives the player one perk of a faction the run allows and
    // shows it. While guards stand, it only points at them.
    class ReceivePerkBehaviour
        : public Engine::Behaviour<ReceivePerkBehaviour, Interaction::Behaviours::GuardableBaseInteractionBehaviour>,
          public Interaction::IInteractionBehaviour,
          public Boothstrap::IInitializableContext,
          public Interaction::IExhaustable
    {
    public:
        ENGINE_DECLARE_BASES(ReceivePerkBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(Interaction::IInteractable*) override {}
        Engine::Task<std::shared_ptr<Interaction::IInteractionResult>> OnInteraction(
            Interaction::IInteractable* interactable) override;
        // The map object reports its own exhaustion.
        void Exhaust() override {}

        // Kept with the object; nothing reads it.
        bool m_Confirmed = false;

    private:
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Adventure::IPerksService* m_PerksService = nullptr;
        Adventure::IAdventureService* m_AdventureService = nullptr;
    };
} // namespace Scripts::Runtime::AdventureScreens
