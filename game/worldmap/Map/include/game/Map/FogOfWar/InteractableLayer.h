#pragma once

#include "engine/assets/AssetRef.h"
#include "game/Map/Interactables/MapInetractableType.h"

namespace Scripts::Runtime::Map::FogOfWar
{
    // The minimap marker of the map objects of some types.
    struct InteractableLayer
    {
        Interactables::MapInetractableType Type = Interactables::MapInetractableType::Other;
        // The marker's template.
        Engine::AssetRef Prefab;

        // A shared flag bit, or the very type: a layer of Other (0) matches only Other.
        bool IsType(Interactables::MapInetractableType type) const
        {
            return (static_cast<int32_t>(type) & static_cast<int32_t>(Type)) != 0 || type == Type;
        }
    };
} // namespace Scripts::Runtime::Map::FogOfWar
