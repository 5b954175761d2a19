#pragma once

#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;
}

namespace Scripts::Runtime::Screens::Popups
{
    // What the update message popup shows, and the chest it may grant.
    struct MigrationPopupData
    {
        std::string UpdateCaption;
        std::string UpdateMessage;
        // None for a message without a gift.
        std::shared_ptr<Runtime::Rewards::ZelvanRewardChest> MigrationChest;
    };
} // namespace Scripts::Runtime::Screens::Popups
