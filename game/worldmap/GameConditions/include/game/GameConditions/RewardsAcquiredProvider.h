#pragma once

#include "game/Events/RewardsAcquiredArgs.h"

#include <optional>

namespace Scripts::Runtime::Boothstrap::Commands
{
    // The most recent rewards announced, for conditions that ask whether any wait to be shown.
    // The reward popups carry their own payloads and never read it.
    class RewardsAcquiredProvider
    {
    public:
        std::optional<Scripts::Events::RewardsAcquiredArgs> Rewards;

        bool HasRewardsForProcessing() const { return Rewards.has_value(); }
        void Consume() { Rewards.reset(); }
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
