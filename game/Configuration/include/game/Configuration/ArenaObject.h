#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/SpriteAsset.h"

namespace Scripts::Runtime::Configuration
{
    // What an arena looks like behind the battle grid: a plain picture that is always at hand,
    // and the full battleground picture, loaded through the catalogue when it is wanted.
    struct ArenaObject
    {
        Engine::AssetLink<Engine::SpriteAsset> MapBackground;
        // May be empty or name an address the catalogue does not know.
        Engine::AssetRef BattleGround;
    };
} // namespace Scripts::Runtime::Configuration
