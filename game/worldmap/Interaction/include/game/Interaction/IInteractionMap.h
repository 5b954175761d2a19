#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Map
{
    class MapDefinition;
}

namespace Scripts::Runtime::Interaction
{
    // The loaded map as its objects' behaviours see it; the map service answers.
    class IInteractionMap : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IInteractionMap, Korvel::Framework::Core::IService);

        // Null when no map is loaded.
        virtual const Map::MapDefinition* CurrentMapDefinition() const = 0;
        virtual bool IsWorldMapLoaded() const = 0;
        // Uncovers the fog of a box of the world map; false (nothing done) when the loaded map is
        // not the world map.
        virtual bool RevealArea(Engine::Vector3 center, Engine::Vector2 size) = 0;
        // Puts the hero at the position at once (a beaten hero back at a checkpoint).
        virtual void MovePlayerToPosition(Engine::Vector3 position) = 0;
    };
} // namespace Scripts::Runtime::Interaction
