#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // What a rounded count is.
    enum class RoundingType : int32_t
    {
        Currency = 0,
        Card = 1,
    };

    // A row of the rounding table: the factor for counts up to the next row's Max.
    struct RoundingTableRow
    {
        int32_t Max = 0;
        int32_t RoundFactor = 0;
    };

    // The rounding table of converted counts (the rewards settings' "Rounding"), in ascending
    // Max. Read by the dollar conversion, which comes with the chest roll.
    class RoundingSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(RoundingSettings, Korvel::Framework::Settings::SettingObject);

        std::vector<RoundingTableRow> ResourceRoundingTable;

        // The count rounded to the nearest multiple of the factor of its size (an exact half
        // rounds down): a row's factor covers the counts above its Max up to the next row's Max,
        // row 0's also those up to row 1's Max, the last row's every larger count. A factor of 0
        // or less, or no table, leaves the count as it is. Both types round alike.
        int32_t Round(int32_t count, RoundingType type) const
        {
            (void)type;
            if (ResourceRoundingTable.empty())
                return count;
            size_t row = ResourceRoundingTable.size() - 1;
            for (size_t index = 0; index < ResourceRoundingTable.size(); ++index)
                if (ResourceRoundingTable[index].Max >= count)
                {
                    row = index < 2 ? 0 : index - 1;
                    break;
                }
            const int32_t factor = ResourceRoundingTable[row].RoundFactor;
            if (factor <= 0)
                return count;
            const int32_t quotient = count / factor;
            const int32_t rest = count - quotient * factor;
            // Rounding up near the top of the range would wrap: it stops at the largest count.
            const int64_t rounded = static_cast<int64_t>(quotient) * factor + (rest > factor / 2 ? factor : 0);
            return static_cast<int32_t>(std::min<int64_t>(rounded, std::numeric_limits<int32_t>::max()));
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = RoundingSettings;
            return Engine::Reflect::Record<T>("RoundingSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("ResourceRoundingTable", &T::ResourceRoundingTable);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::RoundingTableRow>()
{
    using T = Scripts::Runtime::Settings::RoundingTableRow;
    return Record<T>("RoundingTableRow").Field("Max", &T::Max).Field("RoundFactor", &T::RoundFactor);
}
