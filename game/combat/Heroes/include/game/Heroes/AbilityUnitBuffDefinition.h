#pragma once

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;
}

namespace Scripts::Runtime::Heroes
{
    // One buff grant: the kind of buff and its value (percent where the kind says so).
    struct AbilityUnitBuffDefinition
    {
        std::shared_ptr<Units::UnitBuffTemplate> Buff;
        int32_t Value = 0;
    };
} // namespace Scripts::Runtime::Heroes
