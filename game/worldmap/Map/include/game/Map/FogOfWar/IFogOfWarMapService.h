#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"
#include "framework/Core/IUpdateable.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <unordered_set>

namespace Engine::Render
{
    class Texture2D;
}

namespace Scripts::Runtime::Map::FogOfWar
{
    struct CellHash
    {
        size_t operator()(Engine::Vector3Int cell) const noexcept
        {
            const auto mix = [](size_t seed, int32_t value)
            { return seed ^ (std::hash<int32_t>{}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); };
            return mix(mix(mix(0, cell.x), cell.y), cell.z);
        }
    };

    using CellSet = std::unordered_set<Engine::Vector3Int, CellHash>;

    // The fog over a loaded map: what has been uncovered, and a texture of it for the minimap.
    class IFogOfWarMapService : public Korvel::Framework::Core::IUpdateable
    {
    public:
        // Every cell revealed since the service was made.
        virtual const CellSet& VisibleTiles() const = 0;
        // One pixel per cell of the map's grid bounds; null without a fog tilemap.
        virtual std::shared_ptr<Engine::Render::Texture2D> FogOfWarTexture() const = 0;
        // The cells under a box of revealSize world units centred on the position.
        virtual void Reveal(Engine::Vector3 position, Engine::Vector2 revealSize) = 0;
        virtual void Reveal(std::span<const Engine::Vector3Int> cells) = 0;
    };
} // namespace Scripts::Runtime::Map::FogOfWar
