#pragma once

#include "engine/assets/AssetLink.h"
#include "game/TimedEvents/GameModes/GameModeDefinition.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // A game mode made of several events, played in order.
    class MultipleEventGameMode : public Engine::DataAssetOf<MultipleEventGameMode, GameModeDefinition>
    {
    public:
        std::vector<Engine::AssetLink<TimedEventSetting>> Events;

        int32_t Count() const { return static_cast<int32_t>(Events.size()); }
        // The event at the index (null when its address gives none); std::out_of_range for an
        // index outside the list.
        TimedEventSetting* operator[](int32_t index) const;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
