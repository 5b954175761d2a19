#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"

namespace Scripts::Runtime::Configuration
{
    // What an arena looks like: its icon and name on the hub, and behind the battle grid a plain
    // picture that is always at hand and the full battleground picture, loaded through the
    // catalogue when it is wanted.
    struct ArenaObject
    {
        Engine::AssetLink<Engine::SpriteAsset> Icon;
        Korvel::Framework::Core::Localization::TextReference Name;
        Engine::AssetLink<Engine::SpriteAsset> MapBackground;
        // May be empty or name an address the catalogue does not know.
        Engine::AssetRef BattleGround;
    };
} // namespace Scripts::Runtime::Configuration

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::ArenaObject>()
{
    using T = Scripts::Runtime::Configuration::ArenaObject;
    return Record<T>("ArenaObject")
        .Field("Icon", &T::Icon)
        .Field("Name", &T::Name)
        .Field("MapBackground", &T::MapBackground)
        .Field("BattleGround", &T::BattleGround);
}
