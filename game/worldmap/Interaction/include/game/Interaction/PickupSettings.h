#pragma once

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Interaction
{
    class PickableItemType;

    // What a resource pile of the map's records holds.
    struct PickupSettings
    {
        std::shared_ptr<PickableItemType> Type;
        int32_t Value = 0;
        // Which card a card pile holds (its id); 0 names the card by Value.
        int32_t ResourceId = 0;
    };
} // namespace Scripts::Runtime::Interaction
