/*
 * OnInteraction hands the items to OnPickup and turns its yes or no into a PickupResult or an
 * empty result. A derived class changes what a pickup does by replacing OnPickup, as
 * TriggerPickupEventPickupBehaviour does. Setup draws the object from its first item.
 */
#include "game/Interaction/Behaviours/PickupInteractionBehaviour.h"

#include "engine/render/Sprite.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/IOverridableGraphic.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Interaction/PickupResult.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void PickupInteractionBehaviour::LoadFrom(const PickupSettings& settings)
    {
        // The whole list is replaced, so exactly one item remains whatever was there before.
        Items = {PickableItem(settings.Type, settings.Value)};
    }

    void PickupInteractionBehaviour::Setup(IInteractable* interactable)
    {
        auto* graphic = dynamic_cast<IOverridableGraphic*>(interactable);
        if (!m_OverridesGraphic || Items.empty() || graphic == nullptr)
            return;
        const PickableItemType* type = Items.front().Type();
        // Without a type or a valid icon key the graphic is set to a null sprite instead of
        // keeping its current one.
        if (type != nullptr && type->IconReference().IsValidKey())
            graphic->SetGraphic(type->IconReference());
        else
            graphic->SetGraphic(std::shared_ptr<Engine::Render::Sprite>());
    }

    std::vector<const IPickupItem*> PickupInteractionBehaviour::PickableItems() const
    {
        std::vector<const IPickupItem*> items;
        // The pointers lead into Items, so they are valid only until that list is changed, for
        // example by LoadFrom.
        for (const PickableItem& item : Items)
            items.push_back(&item);
        return items;
    }

    Engine::Task<bool> PickupInteractionBehaviour::OnPickup(IInteractable*, const std::vector<PickableItem>&)
    {
        co_return true;
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> PickupInteractionBehaviour::OnInteraction(
        IInteractable* interactable)
    {
        Engine::Task<bool> picking = OnPickup(interactable, Items);
        const bool picked = co_await picking;
        if (!picked)
            co_return InteractionResult::Empty(true);
        co_return std::make_shared<PickupResult>();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
