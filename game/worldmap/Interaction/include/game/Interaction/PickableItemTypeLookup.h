#pragma once

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Interaction
{
    class PickableItemType;

    // The pick-up kinds of the content, found by their pick-up id: map records name a kind by
    // its id, and the kinds live in the catalogue under "assets/pickups/".
    class PickableItemTypeLookup
    {
    public:
        static constexpr const char* Folder = "assets/pickups/";

        // The first kind in address order with the id; null when none has it.
        static std::shared_ptr<PickableItemType> Find(int32_t pickupId);
    };
} // namespace Scripts::Runtime::Interaction
