#pragma once

#include "game/Rewards/IRewardPreview.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <memory>

namespace Scripts::Runtime::Rewards
{
    // Shows a chest itself (amount 1) rather than its contents.
    class ChestRewardPreview final : public IRewardPreview
    {
    public:
        explicit ChestRewardPreview(std::shared_ptr<ZelvanRewardChest> chest) : Chest(std::move(chest)) {}
        std::shared_ptr<ZelvanRewardChest> Chest;
        int32_t Amount = 1;
    };
} // namespace Scripts::Runtime::Rewards
