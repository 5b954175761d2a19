#pragma once

#include "framework/Mapping/Table.h"
#include "game/Settings/MerchantSettings.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Map
{
    // Reads the designers' merchant sheet (one map per row, by column position; the first
    // row is the header) into merchant settings. A designer tool's entry point: the game
    // itself never runs it.
    struct MerchantImporter
    {
        // The items' indices and price types are fixed (free 0, paid 1, ad 2) whatever the
        // sheet holds. A row too short raises the index error; a non-number where a number
        // belongs raises PropertyMappingException.
        static std::vector<MapMerchantSettings> Import(const Korvel::Framework::Core::Mapping::Table& rows);

        // A member name (exact case) or a number; anything else is Resource.
        static MapMerchantItemRewardType GetRewardType(const std::string& cell);
    };
} // namespace Scripts::Runtime::Map
