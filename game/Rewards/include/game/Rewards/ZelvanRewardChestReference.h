#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Rewards
{
    // A designer's pointer at a chest definition: its id and its name.
    struct ZelvanRewardChestReference
    {
        int32_t Id = 0;
        std::string Name;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ZelvanRewardChestReference>()
{
    using T = Scripts::Runtime::Rewards::ZelvanRewardChestReference;
    return Record<T>("ZelvanRewardChestReference").Field("Id", &T::Id).Field("Name", &T::Name);
}
