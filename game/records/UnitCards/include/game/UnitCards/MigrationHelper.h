#pragma once

#include "framework/MetaCards/CardsUgradeDetails.h"

#include <cstdint>
#include <string_view>

namespace Scripts::Utils
{
    // Conversions of old saved data.
    class MigrationHelper
    {
    public:
        // Old saves kept only copy counts: 1 plus the leading entries of the rarity's row whose
        // count is reached; 1 for a rarity without a row.
        static int32_t GetCardLevelFromCount(int32_t rarity, int32_t count,
                                             const Korvel::Framework::MetaCards::CardsUgradeDetails& upgradeDetails);
    };

    class SettingsConstants
    {
    public:
        // The build's version number: its version text without the dots, first run of digits.
        static int32_t APP_VERSION();
        // As above for any version text; 0 (and an error log) when it has no digits or they
        // do not fit 32 bits.
        static int32_t ParseAppVersion(std::string_view version);
    };
} // namespace Scripts::Utils
