#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "game/Shop/ShopProduct.h"

namespace Scripts::Runtime::Shop
{
    // Buys real-money products from the platform store.
    class IPurchaser
    {
    public:
        virtual ~IPurchaser() = default;
        // True when the store completed the purchase; the caller grants the contents.
        virtual Engine::Task<bool> BuyProductAsync(const ShopProduct& shopProduct) = 0;
    };
} // namespace Scripts::Runtime::Shop
