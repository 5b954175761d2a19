#pragma once

#include "game/Analytics/BattleStatistics.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Rewards/IRewardSetup.h"
#include "game/Rewards/RewardsSetupCollection.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    // What one battle came to: its statistics (made up for a bought-off fight), where it came
    // from and the rewards it earned.
    class BattleResult
    {
    public:
        using RewardSetups = std::vector<std::shared_ptr<::Scripts::Runtime::Rewards::IRewardSetup>>;

        // The set-ups are added one by one, so currency set-ups merge into the first one held.
        explicit BattleResult(std::shared_ptr<::Scripts::Runtime::Analytics::BattleStatistics> battleStats,
                              const RewardSetups& rewards = {})
            : BattleStats(std::move(battleStats))
        {
            for (const auto& setup : rewards)
                if (setup != nullptr)
                    RewardsObtained.AddRewards(*setup);
        }

        std::shared_ptr<::Scripts::Runtime::Analytics::BattleStatistics> BattleStats;
        std::shared_ptr<BattleSourceData> Source;
        ::Scripts::Runtime::Rewards::RewardsSetupCollection RewardsObtained;

        bool Won() const;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
