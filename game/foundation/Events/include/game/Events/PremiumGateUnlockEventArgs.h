/*
 * Carries the details of one premium gate unlock to the channel's listeners as a plain record that
 * owns none of the objects it points to.
 */
#pragma once

#include "game/Events/ChannelTypes.h"

namespace Scripts::Runtime::Events
{
    // A premium gate on the map was unlocked.
    class PremiumGateUnlockEventArgs
    {
    public:
        // Like the other pointers here, null until the publisher sets it.
        Scripts::Runtime::Heroes::Fraction* Faction = nullptr;
        bool IsHighVariant = false;
        Scripts::Runtime::Map::MapDefinition* MapDefinition = nullptr;
        Scripts::Runtime::Adventure::AdventureInfo* AdventureInfo = nullptr;
        Korvel::Framework::Currencies::CurrencyChange* Price = nullptr;
        float MapProgress = 0.0f;
    };
} // namespace Scripts::Runtime::Events
