#pragma once

#include <cstdint>

namespace Scripts::Runtime::Heroes
{
    // How an effect's number applies: a percentage of the current number, or the number itself.
    enum class ModificationType : int32_t
    {
        Percentage = 0,
        Value = 1,
    };

    // Which number of a spell a spell modification changes.
    enum class SpellModificationStat : int32_t
    {
        Value = 0,
        Duration = 1,
        ManaCost = 2,
    };
} // namespace Scripts::Runtime::Heroes
