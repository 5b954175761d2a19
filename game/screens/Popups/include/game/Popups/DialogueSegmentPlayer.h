#pragma once

#include "engine/async/Task.h"
#include "game/Popups/CharacterDialogData.h"

#include <string>

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}

namespace Scripts::Runtime::Screens::Popups
{
    class CharacterDialogDefinition;

    // Reads a dialogue segment of the dialogue settings to the player: each line in a character
    // dialogue popup of its own, one after another, each waiting for the previous to close.
    struct DialogueSegmentPlayer
    {
        // False for a key the settings do not hold, which shows nothing. A line without a
        // speaker, or whose speaker has neither the line's pose nor a base pose, fails
        // (std::invalid_argument).
        static Engine::Task<bool> Play(Korvel::Framework::Screens::IScreenHolder& holder, std::string segmentKey);

        // What a dialogue object reads: the segment when one is named, else the dialogue of the
        // definition asset when one is set, else the dialogue written on the object.
        static Engine::Task<> PlayOrShow(Korvel::Framework::Screens::IScreenHolder& holder, std::string segmentKey,
                                         CharacterDialogData data, const CharacterDialogDefinition* definition);
    };
} // namespace Scripts::Runtime::Screens::Popups
