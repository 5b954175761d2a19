#pragma once

#include "engine/core/Vector2Int.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Korvel::Framework::MetaRewards
{
    class RewardType;
}

namespace Korvel::Framework::MetaRewards::Interfaces
{
    // What a reward may give, for display: information panels and chest previews.
    class IRewardPreview
    {
    public:
        virtual ~IRewardPreview() = default;
        virtual int32_t RewardId() const = 0;
        virtual std::shared_ptr<RewardType> Type() const = 0;
        // (minimum, maximum).
        virtual Engine::Vector2Int PossibleAmounts() const = 0;
        virtual std::shared_ptr<Engine::Render::Sprite> ItemIcon() const = 0;
        virtual std::string RewardName() const = 0;
    };
} // namespace Korvel::Framework::MetaRewards::Interfaces
