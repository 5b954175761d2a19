#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Scripts::Runtime::Map::MapExtensions
{
    // The charges a player holds against a map's global buff.
    struct GlobalBuffWithCounterData
    {
        int32_t CounterCount = 0;
    };

    // The charges a player holds against a map's global spell.
    struct GlobalSpellWithCounterData
    {
        int32_t CounterCount = 0;
    };
} // namespace Scripts::Runtime::Map::MapExtensions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapExtensions::GlobalBuffWithCounterData>()
{
    using T = Scripts::Runtime::Map::MapExtensions::GlobalBuffWithCounterData;
    return Record<T>("GlobalBuffWithCounterData").Field("CounterCount", &T::CounterCount);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapExtensions::GlobalSpellWithCounterData>()
{
    using T = Scripts::Runtime::Map::MapExtensions::GlobalSpellWithCounterData;
    return Record<T>("GlobalSpellWithCounterData").Field("CounterCount", &T::CounterCount);
}
