/*
 * Adds the player's furthest arena and furthest map to an analytics event that the caller owns and
 * sends.
 */
#pragma once

#include "game/Analytics/AnalyticsEvent.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Map/IMapService.h"
#include "game/Settings/MapDefinition.h"

#include <stdexcept>

namespace Scripts::Runtime::AnalyticsEvents
{
    // "max_arena_id", then "max_map_name" once a map has been reached.
    inline void AddHighestProgress(Analytics::AnalyticsEvent& analyticsEvent, Arena::IBattleProgressService* progress,
                                   const Map::IMapService* maps)
    {
        // The arena value is required, so a missing progress service throws before any parameter
        // is added. The map service is optional: without it, or before a map is reached,
        // "max_map_name" is left out.
        if (progress == nullptr)
            throw std::logic_error("There is no battle progress service.");
        analyticsEvent.AddParam("max_arena_id", progress->MaxArenaReached());
        const Map::MapDefinition* highest = maps != nullptr ? maps->GetMaxRankMapIdReached() : nullptr;
        if (highest != nullptr)
            analyticsEvent.AddParam("max_map_name", highest->SceneName);
    }
} // namespace Scripts::Runtime::AnalyticsEvents
