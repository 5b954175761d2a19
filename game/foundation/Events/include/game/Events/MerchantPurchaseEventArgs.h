#pragma once

#include "game/Events/ChannelTypes.h"

namespace Scripts::Runtime::Map
{
    struct MerchantItemSettings;
}

namespace Scripts::Runtime::Events
{
    // An item of a map merchant was taken.
    class MerchantPurchaseEventArgs
    {
    public:
        const Scripts::Runtime::Map::MapDefinition* MapDefinition = nullptr;
        const Scripts::Runtime::Map::MerchantItemSettings* MerchantItemSettings = nullptr;
    };
} // namespace Scripts::Runtime::Events
