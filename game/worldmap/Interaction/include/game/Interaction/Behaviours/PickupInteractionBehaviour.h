#pragma once

#include "game/Interaction/Behaviours/GuardableBaseInteractionBehaviour.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/ISettingsTarget.h"
#include "game/Interaction/PickableItem.h"
#include "game/Interaction/PickupSettings.h"

#include <vector>

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Gives the hero what lies on the object. It picks even while guarded: only the hero's
    // target finder keeps him away from a guarded one.
    class PickupInteractionBehaviour
        : public Engine::Behaviour<PickupInteractionBehaviour, GuardableBaseInteractionBehaviour>,
          public IInteractionBehaviour,
          public ISettingsTarget<PickupSettings>
    {
    public:
        void LoadFrom(const PickupSettings& settings) override;
        // Shows the first item's icon as the object's picture (or none without an icon).
        void Setup(IInteractable* interactable) override;
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        std::vector<const IPickupItem*> PickableItems() const;
        bool EffectOverride() const { return m_OverridesGraphic; }

        std::vector<PickableItem> Items;
        bool m_OverridesGraphic = true;

    protected:
        // False refuses the pick-up, which cancels the object's remaining behaviours.
        virtual Engine::Task<bool> OnPickup(IInteractable* interactable, const std::vector<PickableItem>& items);
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
