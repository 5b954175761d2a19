/*
 * Narrows the general event setting to a single-game one before a derived definition makes the
 * game from it.
 */
#pragma once

#include "game/TimedEvents/GameModes/GameModeDefinition.h"
#include "game/TimedEvents/TimedEventSettings.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // The definitions of events with one game; they serve single-game settings only.
    class SingleTimedEventGameModeDefinition
        : public Engine::DataAssetOf<SingleTimedEventGameModeDefinition, GameModeDefinition>
    {
    public:
        std::unique_ptr<IEventGame> GetEventGame(const TimedEventSetting& setting) const final
        {
            // A MultipleTimedEventSetting shares only the base class, so the pointer cast yields
            // null and the result is null instead of an exception.
            const auto* single = dynamic_cast<const SingleTimedEventSetting*>(&setting);
            return single != nullptr ? GetSingleEventGame(*single) : nullptr;
        }

    protected:
        virtual std::unique_ptr<IEventGame> GetSingleEventGame(const SingleTimedEventSetting&) const { return nullptr; }
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
