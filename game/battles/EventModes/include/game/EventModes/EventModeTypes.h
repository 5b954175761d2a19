#pragma once

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // Files the game-mode definitions under their class names, so designer files name them in
    // "$type".
    void RegisterEventModeTypes();
} // namespace Scripts::Runtime::TimedEvents::GameModes
