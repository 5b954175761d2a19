#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "game/TimedEvents/ITimedEvent.h"

#include <memory>

namespace Scripts::Runtime::TimedEvents
{
    class TimedEventSetting;
}

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // Designer asset: the rules of the game a timed event is played by. Each mode's definition
    // is a kind of its own, named in "$type".
    class GameModeDefinition : public Engine::DataAssetOf<GameModeDefinition>
    {
    public:
        // The template of the small graphic the event button and the calendar show.
        Engine::AssetRef EventGraphicPrefab;

        // A new game for the setting, not yet initialized; null from a definition that makes
        // none (this base, or a setting of the wrong kind).
        virtual std::unique_ptr<IEventGame> GetEventGame(const TimedEventSetting&) const { return nullptr; }
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
