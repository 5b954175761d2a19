#pragma once

#include "game/Analytics/BattleStatistics.h"
#include "game/Combat/BattleSourceData.h"

#include <memory>

namespace Scripts::Runtime::Battle
{
    // What one battle came to: its statistics (made up for a bought-off fight) and where
    // it came from.
    class BattleResult
    {
    public:
        explicit BattleResult(std::shared_ptr<Analytics::BattleStatistics> battleStats)
            : BattleStats(std::move(battleStats))
        {
        }

        std::shared_ptr<Analytics::BattleStatistics> BattleStats;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleSourceData> Source;

        bool Won() const;
    };
} // namespace Scripts::Runtime::Battle
