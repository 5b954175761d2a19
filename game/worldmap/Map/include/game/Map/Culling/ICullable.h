#pragma once

#include "engine/core/Rect.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector3Int.h"

#include <vector>

namespace Engine::World2D
{
    class Tilemap;
}

namespace Scripts::Runtime::Map
{
    // A map object the culler may hide: its area, the cells under it and its visual switch.
    class ICullable
    {
    public:
        ENGINE_DECLARE_BASES(ICullable);
        virtual ~ICullable() = default;

        virtual Engine::Rect OccupiedSpace() = 0;
        // The cells of the tilemap's grid under the object, with a border.
        virtual const std::vector<Engine::Vector3Int>& GetOccupuiedTiles(const Engine::World2D::Tilemap& tilemap) = 0;
        virtual void SetVisible(bool visible) = 0;
    };
} // namespace Scripts::Runtime::Map
