#pragma once

#include "game/Combat/ForeignTypes.h"

#include <cstdint>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // Fill Count army slots with cards that meet Condition.
    template <typename T> struct UnitCount
    {
        T Condition{};
        int32_t Count = 0;
    };

    using UnitTypeCount = UnitCount<const ::Scripts::Runtime::Units::UnitType*>;
    using UnitFractionCount = UnitCount<const ::Scripts::Runtime::Heroes::Fraction*>;
} // namespace External_Assets::HexCombat::Scripts::Core::Players
