#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // A chest definition, known by its id. Its contents and opening belong to the chests.
    class ZelvanRewardChest : public Engine::DataAssetOf<ZelvanRewardChest>
    {
    public:
        int32_t Id = 0;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ZelvanRewardChest>()
{
    using T = Scripts::Runtime::Rewards::ZelvanRewardChest;
    return Record<T>("ZelvanRewardChest").Field("Id", &T::Id);
}
