#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/BaseRewards/ScriptableReward.h"

namespace Scripts::Runtime::Rewards
{
    // A game reward asset with nothing of its own, for game-specific reward assets.
    class ZelvanReward
        : public Engine::DataAssetOf<ZelvanReward, Korvel::Framework::MetaRewards::BaseRewards::ScriptableReward>
    {
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ZelvanReward>()
{
    using T = Scripts::Runtime::Rewards::ZelvanReward;
    return Record<T>("ZelvanReward").Base<Korvel::Framework::MetaRewards::BaseRewards::ScriptableReward>();
}
