/*
 * Numbers the four spell kinds that type conditions compare and name.
 */
#pragma once

#include <cstdint>

namespace Scripts::Runtime::Spells
{
    enum class SpellType : int32_t
    {
        Attack = 0,
        Buff = 1,
        Heal = 2,
        Debuff = 3,
    };
} // namespace Scripts::Runtime::Spells
