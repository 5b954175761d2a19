/*
 * Adds up the item counts in a pickup whose type matches a given counter type, giving zero when
 * either argument is null.
 */
#include "game/Map/Extensions/Kinds/MapExtensionCharges.h"

#include "game/Events/ObjectPickupArgs.h"
#include "game/Interaction/IPickupItem.h"
#include "game/Interaction/PickableItemType.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    int32_t ChargesPickedUp(const ::Scripts::Events::ObjectPickupArgs* pickup,
                            const Interaction::PickableItemType* counter)
    {
        if (pickup == nullptr || counter == nullptr)
            return 0;
        int32_t charges = 0;
        // Types match by pickup id, not by address. Matching items of 2 and 3 beside another
        // kind's 4 give 5.
        for (const Interaction::IPickupItem* item : pickup->PickedItems)
            if (item != nullptr && item->Type() != nullptr && item->Type()->PickupId() == counter->PickupId())
                charges += item->Count();
        return charges;
    }
} // namespace Scripts::Runtime::Map::MapExtensions
