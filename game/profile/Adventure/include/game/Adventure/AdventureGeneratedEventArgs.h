#pragma once

#include "framework/Currencies/CurrencyChange.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Map
{
    class MapDefinition;
}

namespace Scripts::Runtime::Adventure
{
    // A run was rolled, or its perks rerolled: what the run is and what the player paid.
    class AdventureGeneratedEventArgs
    {
    public:
        std::string AdventureUid;
        const Map::MapDefinition* MapDefinition = nullptr;
        Korvel::Framework::Currencies::CurrencyChange Price;
        int32_t ArenaRank = 0;
    };
} // namespace Scripts::Runtime::Adventure
