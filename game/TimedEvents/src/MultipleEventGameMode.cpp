/*
 * Bounds-checked access to a game mode's ordered events, resolving the asset link at the index.
 */
#include "game/TimedEvents/GameModes/MultipleEventGameMode.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    TimedEventSetting* MultipleEventGameMode::operator[](int32_t index) const
    {
        // Tested before the cast to size_t, where -1 would become a huge index.
        if (index < 0 || index >= Count())
            throw std::out_of_range("MultipleEventGameMode: event " + std::to_string(index) + " is outside the " +
                                    std::to_string(Count()) + " events");
        return Events[static_cast<size_t>(index)].Get();
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
