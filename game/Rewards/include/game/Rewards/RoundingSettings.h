#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>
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
