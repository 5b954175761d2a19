#pragma once

#include "framework/MetaRewards/RewardType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards
{
    // Restyles the picture that shows a reward type.
    class IRewardTypeDecoration
    {
    public:
        virtual ~IRewardTypeDecoration() = default;
        virtual void Decorate(Engine::Object& image) = 0;
    };

    // How many of one reward type an information panel shows: from MinAmount to MaxAmount.
    struct RewardTypeCount
    {
        int32_t Id = 0;
        std::shared_ptr<RewardType> Type;
        int32_t AggregateId = 0;
        int32_t MinAmount = 0;
        int32_t MaxAmount = 0;
        std::vector<std::shared_ptr<IRewardTypeDecoration>> Decorations;
    };
} // namespace Korvel::Framework::MetaRewards
