#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

namespace Scripts::Runtime::Rewards
{
    // A kind of chest, a designer asset known by its asset name. Its contents and looks belong
    // to the chests.
    class RewardChestType : public Engine::DataAssetOf<RewardChestType>
    {
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::RewardChestType>()
{
    return Record<Scripts::Runtime::Rewards::RewardChestType>("RewardChestType");
}
