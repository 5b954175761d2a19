/*
 * Turns world areas into tilemap cells and map records into pick-up settings. The two cell
 * functions work from the grid they are given and keep no state; PickupOf looks the record's kind
 * up among the pick-up assets.
 */
#include "game/Map/Interactables/InteractablesHelper.h"

#include "engine/world2d/Tilemap.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Interaction/PickableItemTypeLookup.h"
#include "game/Map/FogOfWar/IFogOfWarMapService.h"

namespace Scripts::Runtime::Map::Interactables
{
    // Samples the box from its lower left corner in steps of one cell and returns the cells hit,
    // in the order first met. With cells of 1 by 1, a box of 2.5 by 1 around (0, 0) is sampled at
    // x -1.25, -0.25 and 0.75, all at y -0.5.
    std::vector<Engine::Vector3Int> InteractablesHelper::GetCellsInBox(const Engine::World2D::Tilemap& grid,
                                                                       Engine::Vector3 position,
                                                                       Engine::Vector2 boundsBox)
    {
        std::vector<Engine::Vector3Int> cells;
        FogOfWar::CellSet seen;
        const Engine::Vector3 cellSize = grid.CellSize();
        // The loops divide by the cell size, and a size of zero would leave them without an end.
        // The negated tests refuse NaN as well.
        if (!(cellSize.x > 0.0f) || !(cellSize.y > 0.0f))
            return cells;
        for (int i = 0; static_cast<float>(i) < boundsBox.x / cellSize.x; ++i)
            for (int j = 0; static_cast<float>(j) < boundsBox.y / cellSize.y; ++j)
            {
                const Engine::Vector3 point(position.x - boundsBox.x / 2 + static_cast<float>(i) * cellSize.x,
                                            position.y - boundsBox.y / 2 + static_cast<float>(j) * cellSize.y, 0.0f);
                const Engine::Vector3Int cell = grid.WorldToCell(point);
                // Two sample points can fall into the same cell; the set keeps the second from
                // being listed again.
                if (seen.insert(cell).second)
                    cells.push_back(cell);
            }
        return cells;
    }

    std::vector<Engine::Vector3Int> InteractablesHelper::GetCellsInCircle(const Engine::World2D::Tilemap& grid,
                                                                          Engine::Vector3 position, int radius)
    {
        std::vector<Engine::Vector3Int> cells;
        const Engine::Vector3Int centre = grid.WorldToCell(position);
        // The radius counts cells, not world units. Radius 0 gives the centre alone, radius 1 five
        // cells and radius 2 thirteen; a negative radius gives none.
        for (int i = -radius; i <= radius; ++i)
            for (int j = -radius; j <= radius; ++j)
                if (i * i + j * j <= radius * radius)
                    cells.emplace_back(centre.x + i, centre.y + j, centre.z);
        return cells;
    }

    std::optional<Interaction::PickupSettings> InteractablesHelper::PickupOf(const ResourceInteractableSettings& record)
    {
        std::shared_ptr<Interaction::PickableItemType> kind = Interaction::PickableItemTypeLookup::Find(record.Type);
        // An unknown kind is no error for the caller: it is logged with the record's id and the
        // empty result says that there are no settings to apply.
        if (kind == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<InteractablesHelper>().Warning(
                "The map record {} names the pick-up kind {}, which no asset under {} has; the object keeps its own "
                "pick-up.",
                record.Id(), record.Type, Interaction::PickableItemTypeLookup::Folder);
            return std::nullopt;
        }
        return Interaction::PickupSettings{std::move(kind), record.Value, record.ResourceId};
    }
} // namespace Scripts::Runtime::Map::Interactables
