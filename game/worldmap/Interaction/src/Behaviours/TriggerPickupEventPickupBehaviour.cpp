/*
 * Announces a pickup on the map channel and then lets the base class decide whether it counts. A
 * guarded object answers false before any event goes out, which the base interaction turns into an
 * empty result.
 */
#include "game/Interaction/Behaviours/TriggerPickupEventPickupBehaviour.h"

#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/PickableItemType.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    Engine::Task<bool> TriggerPickupEventPickupBehaviour::OnPickup(IInteractable* interactable,
                                                                   const std::vector<PickableItem>& items)
    {
        if (IsGuarded())
            co_return false;
        Scripts::Events::ObjectPickupArgs args;
        args.WorldPosition = interactable != nullptr ? interactable->WorldPosition() : Engine::Vector3();
        for (const PickableItem& item : items)
            args.PickedItems.push_back(&item);
        // The arguments are a local that holds pointers to the caller's items, so listeners must
        // copy whatever they need later.
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::PICKUP_OBJECT, &args);
        if (!items.empty() && items.front().Type() != nullptr)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<TriggerPickupEventPickupBehaviour>().Debug(
                "{} picked up", items.front().Type()->Name());
        // The qualified name calls the base version; without it this method would call itself
        // again.
        Engine::Task<bool> picking = PickupInteractionBehaviour::OnPickup(interactable, items);
        const bool picked = co_await picking;
        co_return picked;
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
