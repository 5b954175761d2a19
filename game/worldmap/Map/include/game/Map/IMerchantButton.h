#pragma once

#include "engine/text/TimeSpan.h"

#include <cstdint>

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::Map
{
    // The map screen's merchant button as the merchant service drives it: it follows the map's
    // merchant timer while it is registered.
    class IMerchantButton
    {
    public:
        virtual ~IMerchantButton() = default;
        // Attached to the timer's remaining-time updates and to its expiry.
        virtual void OnMerchantTimer(Timers::ITimer& timer, Engine::TimeSpan time) = 0;
        // The map screen hands the button its map at every show with a map.
        virtual void Setup(int32_t mapId) = 0;
    };
} // namespace Scripts::Runtime::Map
