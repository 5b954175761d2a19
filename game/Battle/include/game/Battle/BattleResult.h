#pragma once

#include "game/Analytics/BattleStatistics.h"
#include "game/Combat/BattleSourceData.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    // What one battle came to: its statistics (made up for a bought-off fight) and where
    // it came from.
    class BattleResult
    {
    public:
        explicit BattleResult(std::shared_ptr<::Scripts::Runtime::Analytics::BattleStatistics> battleStats)
            : BattleStats(std::move(battleStats))
        {
        }

        std::shared_ptr<::Scripts::Runtime::Analytics::BattleStatistics> BattleStats;
        std::shared_ptr<BattleSourceData> Source;

        bool Won() const;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
