/*
 * Copies cell colours from a source tilemap to the tilemap on its own object. Awake finds both
 * ends and CopyColors later walks the source's cells, relying on the target that Awake stored.
 */
#include "game/Map/GridColorCopy.h"

#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Map
{
    void GridColorCopy::Awake()
    {
        targetTilemap = GetComponent<Engine::World2D::Tilemap>();
        // A source that is already set wins. The parent's tilemap is only a fallback, and an
        // object without a parent leaves the source empty.
        if (sourceTilemap.Get() == nullptr && Owner() != nullptr && Owner()->Parent() != nullptr)
            sourceTilemap = Owner()->Parent()->GetComponent<Engine::World2D::Tilemap>();
    }

    void GridColorCopy::CopyColors()
    {
        const Engine::Logger log = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<GridColorCopy>();
        const Engine::World2D::Tilemap* source = sourceTilemap.Get();
        if (source == nullptr)
        {
            log.Warning("Source Tilemap is not set.");
            return;
        }
        if (Engine::World2D::Tilemap* target = targetTilemap.Get())
        {
            const Engine::BoundsInt bounds = source->CellBounds();
            const Engine::Vector3Int min = bounds.Min();
            const Engine::Vector3Int max = bounds.Max();
            // The upper bound is exclusive: bounds from 0 to 3 visit cells 0, 1 and 2.
            for (int z = min.z; z < max.z; ++z)
                for (int y = min.y; y < max.y; ++y)
                    for (int x = min.x; x < max.x; ++x)
                    {
                        const Engine::Vector3Int cell(x, y, z);
                        // Both sides need a tile, so the target gains no cells and keeps its
                        // colour wherever the source is empty.
                        if (source->HasTile(cell) && target->HasTile(cell))
                            target->SetColor(cell, source->GetColor(cell));
                    }
        }
        log.Info("Grid colors copied from source tilemap to target tilemap.");
    }
} // namespace Scripts::Runtime::Map
