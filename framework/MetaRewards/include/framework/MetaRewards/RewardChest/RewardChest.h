#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/render/Sprite.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"

#include <cstdint>
#include <memory>

namespace Korvel::Framework::MetaRewards::RewardChest
{
    // One chest as a reward and as the payload of the chest messages: its id in the game's
    // chest catalogue and its kind.
    class RewardChest
    {
    public:
        int32_t Id = 0;
        Engine::AssetLink<RewardChestType> Type;

        // The kind's closed-chest icon; none without a kind or an icon.
        std::shared_ptr<Engine::Render::Sprite> Graphic() const
        {
            const RewardChestType* type = Type.Get();
            if (type == nullptr || type->Icon.Get() == nullptr)
                return nullptr;
            return type->Icon->Sprite();
        }
    };
} // namespace Korvel::Framework::MetaRewards::RewardChest

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaRewards::RewardChest::RewardChest>()
{
    using T = Korvel::Framework::MetaRewards::RewardChest::RewardChest;
    return Record<T>("RewardChest").Field("Id", &T::Id).Field("Type", &T::Type);
}
