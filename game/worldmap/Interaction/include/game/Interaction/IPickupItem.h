#pragma once

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    class PickableItemType;

    // One picked-up item and how many of it.
    class IPickupItem
    {
    public:
        virtual ~IPickupItem() = default;
        virtual const PickableItemType* Type() const = 0;
        virtual int32_t Count() const = 0;
    };
} // namespace Scripts::Runtime::Interaction
