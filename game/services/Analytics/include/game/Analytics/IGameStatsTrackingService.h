#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Analytics/TrackingStatistics.h"

#include <vector>

namespace Scripts::Runtime::Analytics
{
    // The player's game statistics: the lifetime record and what was used since the
    // application started.
    class IGameStatsTrackingService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IGameStatsTrackingService, Korvel::Framework::Core::IService);

        virtual const TrackingStatistics& GameStats() const = 0;
        // The same record, for the services that copy statistics kept elsewhere into it.
        virtual TrackingStatistics& EditableGameStats() = 0;
        virtual const std::vector<UnitUsedCount>& CurrentSessionUnitsUsed() const = 0;
        virtual const std::vector<HeroUsedCount>& CurrentSessionHeroUsed() const = 0;
    };
} // namespace Scripts::Runtime::Analytics
