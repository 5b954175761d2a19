/*
 * Tracks which cells of a map are uncovered and keeps the fog tilemap, the set of revealed
 * positions and a texture with one pixel per grid cell in step. Updates do nothing until SetupMap
 * has given a map id; the first one then loads the stored cells, and updates uncover a disc when
 * the player has moved far enough and repaint the texture at intervals. Uncovering by disc, by box
 * and from the file goes through Reveal on a list of cells. Save writes the tilemap's state as a
 * bit grid, which LoadData reads back in the same cell order.
 */
#include "game/Map/FogOfWar/FogOfWarMapService.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/world2d/Tilemap.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Map/FogOfWar/ITilemapRevealTarget.h"
#include "game/Map/Interactables/IMapInteractables.h"
#include "game/Map/Interactables/InteractablesHelper.h"
#include "game/Map/MapInstance.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Map::FogOfWar
{
    namespace
    {
        constexpr Engine::Color32 FOGGED{0, 0, 0, 255};
        constexpr Engine::Color32 CLEAR{0, 0, 0, 0};

        float Distance(Engine::Vector3 a, Engine::Vector3 b)
        {
            const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
            return std::sqrt(dx * dx + dy * dy + dz * dz);
        }
    } // namespace

    FogOfWarMapService::FogOfWarMapService(IDataPathProvider* pathProvider, ISimpleStorage<BitaArrayGrid>* storage,
                                           Korvel::Framework::Core::ITimeService* time,
                                           Engine::ObjectRef<Engine::Transform> player,
                                           Engine::World2D::Tilemap* mFogOfWarMap,
                                           Interactables::IMapInteractables* mInteractables,
                                           Engine::BoundsInt gridBounds)
        : Player(std::move(player)), m_FogOfWarMap(mFogOfWarMap), m_PathProvider(pathProvider), m_Storage(storage),
          m_Time(time), m_GridBounds(gridBounds)
    {
        if (m_FogOfWarMap == nullptr)
            return;
        // The tilemap's bounds shrink as its fog is cleared; the file must still cover the
        // authored fog, or cleared land at the edges would be fogged again on the next load.
        m_FogOfWarBounds = m_FogOfWarMap->CellBounds();
        if (mInteractables != nullptr)
        {
            // A reveal may destroy nothing, but walk a copy all the same.
            const std::vector<Interaction::IMapInteractable*> objects = mInteractables->Interactables();
            for (Interaction::IMapInteractable* object : objects)
            {
                Engine::Component* component = object != nullptr ? object->MonoObject() : nullptr;
                if (component == nullptr || component->Owner() == nullptr)
                    continue;
                // Targets can call Reveal on a service that has no texture yet, because Reveal
                // touches only the positions and the tilemap.
                if (auto* target = component->Owner()->GetComponent<ITilemapRevealTarget>())
                    target->Reveal(*this, *m_FogOfWarMap);
            }
        }
        CreateTexture();
    }

    void FogOfWarMapService::SetupMap(const MapInstance& map)
    {
        // Maps without settings uncover with a radius of 9 cells.
        SetupMap(map.MapId(), map.Settings != nullptr ? map.Settings->FogOfWarRevealRadius : 9);
    }

    void FogOfWarMapService::SetupMap(int32_t mapId, int32_t revealRadius)
    {
        m_MapId = mapId;
        m_FogOfWarUncoverRadius = revealRadius;
    }

    void FogOfWarMapService::OnUpdate()
    {
        if (m_MapId == -1)
            return;
        // Loading runs before the first disc is uncovered because a version 0 file takes its
        // bounds from the tilemap, and uncovering may shrink them.
        if (!m_Loaded)
            LoadData();
        Engine::Transform* player = Player.Get();
        // The first update uncovers where the hero stands, wherever that is (the origin too).
        if (player != nullptr && (!m_UncoveredOnce || Distance(player->Position(), m_LastUncovered) > UNCOVER_DISTANCE))
            UncoverAroundPlayer();
        if (m_Time != nullptr && m_Time->Time() >= m_NextFogOfWarUpdate)
            UpdateTexture();
    }

    // Collects the cells within the radius by squared distance. A radius of 2 gives 11 cells, from
    // -2 to +1 on both axes; 0 or less gives none. The squares are 64-bit, since a radius above
    // 46340 would overflow 32 bits.
    std::vector<Engine::Vector3Int> FogOfWarMapService::UncoverDisc(Engine::Vector3Int centre, int32_t radius)
    {
        std::vector<Engine::Vector3Int> cells;
        const int64_t r2 = static_cast<int64_t>(radius) * radius;
        // The ranges stop at r - 1, as the game always uncovered: no cells at dx = +r or dy = +r.
        for (int32_t dx = -radius; dx < radius; ++dx)
            for (int32_t dy = -radius; dy < radius; ++dy)
                if (static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy <= r2)
                    cells.emplace_back(centre.x + dx, centre.y + dy, centre.z);
        return cells;
    }

    void FogOfWarMapService::UncoverAroundPlayer()
    {
        if (m_FogOfWarMap == nullptr)
            return;
        Engine::Transform* player = Player.Get();
        if (player == nullptr)
            return;
        // The position is stored only when a disc is uncovered, so small steps add up until they
        // pass UNCOVER_DISTANCE.
        m_LastUncovered = player->Position();
        m_UncoveredOnce = true;
        const std::vector<Engine::Vector3Int> cells =
            UncoverDisc(m_FogOfWarMap->WorldToCell(m_LastUncovered), m_FogOfWarUncoverRadius);
        Reveal(std::span<const Engine::Vector3Int>(cells));
    }

    void FogOfWarMapService::Reveal(std::span<const Engine::Vector3Int> cells)
    {
        const std::vector<Engine::Vector3Int> copy(cells.begin(), cells.end());
        // The positions are recorded before the tilemap check, so they are kept even without a fog
        // map. UpdateTexture reads them later, which is why the texture can trail the tilemap.
        for (const Engine::Vector3Int& cell : copy)
            m_RevealedPositions.insert(cell);
        if (m_FogOfWarMap == nullptr || copy.empty())
            return;
        // One empty tile for each cell: setting it takes the fog tile off.
        const std::vector<std::shared_ptr<Engine::World2D::Tile>> empty(copy.size());
        m_FogOfWarMap->SetTiles(copy, empty);
    }

    void FogOfWarMapService::Reveal(Engine::Vector3 position, Engine::Vector2 revealSize)
    {
        if (m_FogOfWarMap == nullptr)
            return;
        const std::vector<Engine::Vector3Int> cells =
            Interactables::InteractablesHelper::GetCellsInBox(*m_FogOfWarMap, position, revealSize);
        Reveal(std::span<const Engine::Vector3Int>(cells));
    }

    void FogOfWarMapService::CreateTexture()
    {
        const int width = m_GridBounds.size.x;
        const int height = m_GridBounds.size.y;
        // A texture of the right size is kept with the pixels already cleared in it; a new one
        // starts fully fogged.
        if (m_FogOfWarTexture != nullptr && m_FogOfWarTexture->Width() == width &&
            m_FogOfWarTexture->Height() == height)
            return;
        m_FogOfWarTexture =
            std::make_shared<Engine::Render::Texture2D>(std::max(width, 0), std::max(height, 0), FOGGED, "FogOfWar");
        m_FogOfWarTexture->Apply();
    }

    void FogOfWarMapService::UpdateTexture()
    {
        // The next time is set before the texture check, so a missing texture costs one call per
        // interval, not one per update.
        m_NextFogOfWarUpdate = (m_Time != nullptr ? m_Time->Time() : 0.0f) + FOG_OF_WAR_UPDATE_INTERVAL;
        if (m_FogOfWarTexture == nullptr)
            return;
        const Engine::Vector3Int min = m_GridBounds.Min();
        const int width = m_FogOfWarTexture->Width();
        const int height = m_FogOfWarTexture->Height();
        // Land no fog lies on is seen, as the map itself shows it, whether or not it was ever
        // uncovered: a map without fog is no black mini map.
        if (m_FogOfWarMap != nullptr)
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (!m_FogOfWarMap->HasTile({min.x + x, min.y + y, 0}))
                        m_FogOfWarTexture->SetPixel(x, y, CLEAR);
        // Pixels only go from fogged to clear; neither pass paints fog back. With bounds starting
        // at (-5, -5), cell (-3, 0) clears pixel (2, 5).
        for (const Engine::Vector3Int& cell : m_RevealedPositions)
        {
            // The texture covers the grid bounds only; cells revealed outside them have no pixel.
            const int64_t x = static_cast<int64_t>(cell.x) - min.x;
            const int64_t y = static_cast<int64_t>(cell.y) - min.y;
            if (x < 0 || y < 0 || x >= width || y >= height)
                continue;
            m_FogOfWarTexture->SetPixel(static_cast<int>(x), static_cast<int>(y), CLEAR);
        }
        m_FogOfWarTexture->Apply();
    }

    void FogOfWarMapService::Save()
    {
        // A save before the load is refused: it would replace the stored file with a grid that
        // lacks the cells stored in it.
        if (m_MapId == -1 || !m_Loaded || m_FogOfWarMap == nullptr || m_Storage == nullptr || m_PathProvider == nullptr)
            return;
        const Engine::BoundsInt bounds = SavedBounds();
        const Engine::Vector3Int min = bounds.Min();
        BitaArrayGrid grid;
        grid.origin = {min.x, min.y};
        const int64_t sizeX = std::max(bounds.size.x, 0);
        const int64_t sizeY = std::max(bounds.size.y, 0);
        grid.size = {static_cast<int32_t>(sizeX), static_cast<int32_t>(sizeY)};
        std::vector<bool> bits(static_cast<size_t>(sizeX * sizeY), false);
        // Bits run column by column and are set where no fog tile lies: with sizeY 4, the cell at
        // offset (2, 3) is bit 2 * 4 + 3 = 11. LoadData uses the same formula, so both must change
        // together.
        for (int64_t i = 0; i < sizeX; ++i)
            for (int64_t j = 0; j < sizeY; ++j)
                bits[static_cast<size_t>(i * sizeY + j)] = !m_FogOfWarMap->HasTile(
                    {grid.origin.x + static_cast<int32_t>(i), grid.origin.y + static_cast<int32_t>(j), 0});
        grid.values = std::move(bits);
        const std::string path = FormatFilePath(m_PathProvider->PersistentDataPath(), m_MapId);
        try
        {
            m_Storage->SaveData(path, grid);
        }
        catch (const std::exception& error)
        {
            // The write is atomic: the stored fog is still the last one saved.
            LoggingConfiguration::GetLogger<FogOfWarMapService>().Error(
                "The fog of map {} could not be saved to '{}': {}", m_MapId, path, error.what());
        }
    }

    // Joins the tilemap's present bounds with those taken in the constructor, or returns the one
    // that is not empty. Authored x from 0 to 10 and present x from 5 to 12 give 0 to 12. The
    // tilemap is used unchecked, so the caller tests it for null first, as Save does.
    Engine::BoundsInt FogOfWarMapService::SavedBounds() const
    {
        const Engine::BoundsInt current = m_FogOfWarMap->CellBounds();
        const bool hasCurrent = current.size.x > 0 && current.size.y > 0;
        const bool hasAuthored = m_FogOfWarBounds.size.x > 0 && m_FogOfWarBounds.size.y > 0;
        if (!hasAuthored)
            return current;
        if (!hasCurrent)
            return m_FogOfWarBounds;
        const Engine::Vector3Int a = current.Min(), b = m_FogOfWarBounds.Min();
        const Engine::Vector3Int c = current.Max(), d = m_FogOfWarBounds.Max();
        const Engine::Vector3Int min(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
        const Engine::Vector3Int max(std::max(c.x, d.x), std::max(c.y, d.y), std::max(c.z, d.z));
        return Engine::BoundsInt(min, max - min);
    }

    void FogOfWarMapService::LoadData()
    {
        // Set before anything can fail, so a missing or unusable file is tried once, not on every
        // update. Save is allowed from here on.
        m_Loaded = true;
        if (m_Storage == nullptr || m_PathProvider == nullptr)
            return;
        const std::optional<BitaArrayGrid> grid =
            m_Storage->LoadData(FormatFilePath(m_PathProvider->PersistentDataPath(), m_MapId));
        if (!grid)
            return;
        Engine::Vector2Int size = grid->size;
        Engine::Vector2Int origin = grid->origin;
        if (grid->version == 0 && m_FogOfWarMap != nullptr)
        {
            const Engine::BoundsInt bounds = m_FogOfWarMap->CellBounds();
            size = {bounds.size.x, bounds.size.y};
            origin = {bounds.position.x, bounds.position.y};
        }
        // The bit count must equal the area, 12 for 3 by 4, or the loop below could read past the
        // end; a grid that does not fit is dropped whole.
        if (!grid->values || size.x < 0 || size.y < 0 ||
            static_cast<int64_t>(grid->values->size()) != static_cast<int64_t>(size.x) * size.y)
            return;
        std::vector<Engine::Vector3Int> cells;
        const std::vector<bool>& bits = *grid->values;
        for (int64_t i = 0; i < size.x; ++i)
            for (int64_t j = 0; j < size.y; ++j)
                if (bits[static_cast<size_t>(i * size.y + j)])
                    cells.emplace_back(origin.x + static_cast<int32_t>(i), origin.y + static_cast<int32_t>(j), 0);
        Reveal(std::span<const Engine::Vector3Int>(cells));
        // Paints the loaded cells at once and starts the interval anew, rather than leaving them
        // fogged until the next timed repaint.
        UpdateTexture();
    }

    // Removes the file only; cells a running service has revealed stay revealed. The error code
    // overloads keep file system failures from throwing, and the failures are not reported.
    void FogOfWarMapService::DeleteData(const std::string& folderPath, int32_t mapId)
    {
        const std::string path = FormatFilePath(folderPath, mapId);
        std::error_code error;
        if (std::filesystem::exists(path, error))
            std::filesystem::remove(path, error);
    }

    // Save, LoadData and DeleteData all build the path here, so with a changed format they would
    // no longer find files already stored. Map 7 is FOW_7 in the folder.
    std::string FogOfWarMapService::FormatFilePath(const std::string& folder, int32_t mapId)
    {
        return folder + static_cast<char>(std::filesystem::path::preferred_separator) + "FOW_" + std::to_string(mapId);
    }
} // namespace Scripts::Runtime::Map::FogOfWar
