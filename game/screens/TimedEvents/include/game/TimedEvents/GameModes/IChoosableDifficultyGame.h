#pragma once

#include "game/Settings/MapType.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // A game whose difficulty the player picks before its first play.
    class IChoosableDifficultyGame
    {
    public:
        virtual ~IChoosableDifficultyGame() = default;
        virtual bool IsDifficultyChoosen() const = 0;
        virtual void SetDifficulty(Map::MapDifficulty difficulty) = 0;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
