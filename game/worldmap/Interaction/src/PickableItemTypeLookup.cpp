#include "game/Interaction/PickableItemTypeLookup.h"

#include "engine/assets/Catalog.h"
#include "game/Interaction/PickableItemType.h"

#include <string>

namespace Scripts::Runtime::Interaction
{
    std::shared_ptr<PickableItemType> PickableItemTypeLookup::Find(int32_t pickupId)
    {
        Engine::Catalog& catalog = Engine::Catalog::Current();
        for (const std::string& address : catalog.Addresses(Folder))
        {
            // An entry that does not load, or is no pick-up kind, is not the one asked for.
            auto kind = std::dynamic_pointer_cast<PickableItemType>(catalog.LoadPinned(address));
            if (kind != nullptr && kind->PickupId() == pickupId)
                return kind;
        }
        return nullptr;
    }
} // namespace Scripts::Runtime::Interaction
