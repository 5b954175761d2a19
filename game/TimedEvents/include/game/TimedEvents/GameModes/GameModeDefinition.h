#pragma once

#include "engine/assets/DataAsset.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // Designer asset: the rules of the game a timed event is played by. The game modes add
    // their own kinds.
    class GameModeDefinition : public Engine::DataAssetOf<GameModeDefinition>
    {
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
