/*
 * Names five ways to compare two values and describes them to the engine's reflection under the
 * enumerators' own names.
 */
#pragma once

#include <cstdint>

namespace Korvel::Framework::Conditions
{
    // How a game condition compares a current value with its constant.
    enum class ConditionCompare : int32_t
    {
        GREAT = 0,
        LESS = 1,
        EQUALS = 2,
        GREAT_EQUALS = 3,
        LESS_EQUALS = 4,
    };
} // namespace Korvel::Framework::Conditions

#include "engine/reflect/Enum.h"

// Nothing ties this list to the enum, so a new enumerator needs its own Value line here.
template <> constexpr auto Engine::Reflect::DescribeEnum<Korvel::Framework::Conditions::ConditionCompare>()
{
    using E = Korvel::Framework::Conditions::ConditionCompare;
    return Enum<E>("ConditionCompare")
        .Value("GREAT", E::GREAT)
        .Value("LESS", E::LESS)
        .Value("EQUALS", E::EQUALS)
        .Value("GREAT_EQUALS", E::GREAT_EQUALS)
        .Value("LESS_EQUALS", E::LESS_EQUALS);
}
