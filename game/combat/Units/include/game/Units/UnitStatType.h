#pragma once

#include <cstdint>

namespace Scripts::Runtime::Units
{
    // The statistic the unit's info panel marks as changed by a buff.
    enum class UnitStatType : int32_t
    {
        Health = 0,
        Movement = 1,
        Attack = 2,
        Defense = 3,
        Damage = 4,
        AttackRange = 5,
    };
} // namespace Scripts::Runtime::Units
