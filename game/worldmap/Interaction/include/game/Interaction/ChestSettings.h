#pragma once

#include <memory>

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;
}

namespace Scripts::Runtime::Interaction
{
    // The chest a chest object of the map's records holds.
    struct ChestSettings
    {
        std::shared_ptr<Rewards::ZelvanRewardChest> Chest;
    };
} // namespace Scripts::Runtime::Interaction
