#pragma once

#include "game/Events/ChannelTypes.h"

namespace Scripts::Runtime::Events
{
    // An item of a map merchant was taken.
    class MerchantPurchaseEventArgs
    {
    public:
        Scripts::Runtime::Map::MapDefinition* MapDefinition = nullptr;
        Scripts::Runtime::Map::Setup::MerchantItemSettings* MerchantItemSettings = nullptr;
    };
} // namespace Scripts::Runtime::Events
