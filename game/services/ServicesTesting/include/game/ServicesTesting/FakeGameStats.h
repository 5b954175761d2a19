/*
 * Hands out one in-memory statistics record through both the read-only and the editable accessor,
 * so an edit shows at the next read.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "game/Analytics/IGameStatsTrackingService.h"

#include <vector>

namespace Scripts::Testing
{
    // Game statistics a test fills by hand: one record, nothing tracked on its own.
    class FakeGameStats final : public Scripts::Runtime::Analytics::IGameStatsTrackingService
    {
    public:
        ENGINE_DECLARE_BASES(FakeGameStats, Scripts::Runtime::Analytics::IGameStatsTrackingService);

        const Scripts::Runtime::Analytics::TrackingStatistics& GameStats() const override { return Stats; }
        Scripts::Runtime::Analytics::TrackingStatistics& EditableGameStats() override { return Stats; }
        // The session lists are those of the same record: units added to Stats.UnitsUsed count as
        // used in the current session too, with no separate session state to reset.
        const std::vector<Scripts::Runtime::Analytics::UnitUsedCount>& CurrentSessionUnitsUsed() const override
        {
            return Stats.UnitsUsed;
        }
        const std::vector<Scripts::Runtime::Analytics::HeroUsedCount>& CurrentSessionHeroUsed() const override
        {
            return Stats.HerosUsed;
        }

        Scripts::Runtime::Analytics::TrackingStatistics Stats;
    };
} // namespace Scripts::Testing
