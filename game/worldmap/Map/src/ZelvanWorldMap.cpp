/*
 * Runs the world map: it sets up the player, camera, terrain picture and fog, moves the player,
 * and shows, hides and updates the map. Initialize must come before SetupMap, because it creates
 * the fog service and the detector and finds the camera that SetupMap then configures. World
 * positions become cells through CellOf, and Normalized shifts these by the lower corner of
 * m_GridBounds, which the terrain picture and the fog share. Teardown goes through DeInitialize,
 * which does its work once, whether called directly or from OnDestroy.
 */
#include "game/Map/ZelvanWorldMap.h"

#include "engine/render/Texture2D.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/world2d/Grid.h"
#include "engine/world2d/Tilemap.h"
#include "framework/Core/INeed.h"
#include "framework/Core/ITimeService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/CameraControl.h"
#include "game/Map/IMapService.h"
#include "game/Map/IWorldMapMovement.h"
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Map/InteractablesSeeking.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MonoMapSetup.h"
#include "game/Map/PinchAndZoom.h"

#include <algorithm>

namespace Scripts::Runtime::Map
{
    namespace
    {
        // Every component of the object that is a T, in component order.
        template <typename T> std::vector<T*> ComponentsOf(const Engine::SceneObject* object)
        {
            std::vector<T*> found;
            if (object == nullptr)
                return found;
            // T may be an interface that does not derive from Component, which is why the match
            // needs a dynamic_cast.
            for (Engine::Component* component : object->AllComponents())
                if (auto* match = dynamic_cast<T*>(component))
                    found.push_back(match);
            return found;
        }
    } // namespace

    Interactables::IMapInteractables* ZelvanWorldMap::Interactables() const
    {
        return m_Interactables.Get();
    }

    bool ZelvanWorldMap::Active() const
    {
        // The owner is tested before it is used, so a map that is being torn down answers false.
        if (m_Destroyed || Engine::IsNullOrDestroyed(Owner()))
            return false;
        return Owner()->ActiveSelf();
    }

    Engine::Render::Camera* ZelvanWorldMap::MapCamera() const
    {
        CameraControl* camera = m_CameraControl.Get();
        return camera != nullptr ? camera->MapCamera() : nullptr;
    }

    // Without a player this gives the zero vector, so a caller who must tell that from a player at
    // the origin should test PlayerTransform.
    Engine::Vector3 ZelvanWorldMap::PlayerPosition() const
    {
        Engine::Transform* transform = PlayerTransform();
        return transform != nullptr ? transform->Position() : Engine::Vector3();
    }

    Engine::Transform* ZelvanWorldMap::PlayerTransform() const
    {
        Engine::SceneObject* player = Player.Get();
        return player != nullptr ? player->GetTransform() : nullptr;
    }

    IWorldMapMovement* ZelvanWorldMap::Movement() const
    {
        Engine::SceneObject* player = Player.Get();
        return player != nullptr ? player->GetComponent<IWorldMapMovement>() : nullptr;
    }

    void ZelvanWorldMap::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        if (auto* objects = m_Interactables.Get())
            objects->Initialize(context);
        m_PathProvider = context.ServiceLocator().Get<IDataPathProvider>();
        m_MapService = context.ServiceLocator().Get<IMapService>();

        // A grid that is already set is kept. Otherwise the first one found under the children, in
        // child order, is used.
        if (m_MapGrid.Get() == nullptr && Owner() != nullptr)
            for (Engine::SceneObject* child : Owner()->Children())
                if (auto* grid = child->GetComponentInChildren<Engine::World2D::Grid>(true))
                {
                    m_MapGrid = grid;
                    break;
                }

        // Uses the current runtime without a check, so Initialize may only be called while one
        // exists.
        m_CameraControl = Engine::Runtime::Current()->GetWorld().FindObjectOfType<CameraControl>();
        if (CameraControl* camera = m_CameraControl.Get())
            camera->Initialize(context);

        for (auto* component : ComponentsOf<Boothstrap::IInitializableContext>(Player.Get()))
        {
            // The camera is handed over before Initialize, so that the component can use it there.
            // It is null if no CameraControl was found.
            if (auto* needsCamera = dynamic_cast<Korvel::Framework::Core::INeed<CameraControl*>*>(component))
                needsCamera->ProvideMe(m_CameraControl.Get());
            component->Initialize(context);
        }

        // Always holds cell (0, 0, 0), however the tilemaps lie.
        Engine::Vector3Int min, max;
        if (auto* grid = m_MapGrid.Get())
            for (auto* tilemap : grid->Owner()->GetComponentsInChildren<Engine::World2D::Tilemap>())
            {
                const Engine::BoundsInt cells = tilemap->CellBounds();
                const Engine::Vector3Int low = cells.Min(), high = cells.Max();
                min = {std::min(min.x, low.x), std::min(min.y, low.y), std::min(min.z, low.z)};
                max = {std::max(max.x, high.x), std::max(max.y, high.y), std::max(max.z, high.z)};
            }
        // The maximum less the minimum gives the size: x from -2 to 8 makes 10 columns.
        // PaintTerrain and the fog service below both read these bounds, so they must be set
        // first.
        m_GridBounds = Engine::BoundsInt(min, max - min);

        // A terrain picture supplied beforehand is kept; painting is only the fallback.
        if (Minimap.TerainLayer == nullptr)
            Minimap.TerainLayer = PaintTerrain();

        // The service gets a bare pointer to the storage, so the storage is created first and must
        // live as long as the service does.
        if (auto* fog = m_FogOfWarTileMap.Get())
        {
            *m_FogStorage = std::make_unique<FogOfWar::BitArrayFileStorage>();
            *m_FogOfWar = std::make_unique<FogOfWar::FogOfWarMapService>(
                m_PathProvider, m_FogStorage->get(),
                context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>(),
                Engine::ObjectRef<Engine::Transform>(PlayerTransform()), fog, m_Interactables.Get(), m_GridBounds);
            if (Minimap.Active())
                Minimap.FOW = (*m_FogOfWar)->FogOfWarTexture();
        }

        // Without an InteractablesSeeking on the player no detector is made here, which is why its
        // users test for null.
        if (Engine::SceneObject* player = Player.Get())
            if (auto* seeking = player->GetComponentInChildren<InteractablesSeeking>(true))
                *m_InteractablesDetector = std::make_unique<Map::InteractablesDetector>(
                    seeking->Radius, seeking->DetectionMask, seeking->RepathDelay,
                    context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>());

        // Taken before SetupMap moves the player to the saved spot, so MovePlayerToOrigin leads
        // back to where the scene had placed him.
        m_OriginPosition = PlayerPosition();
    }

    void ZelvanWorldMap::SetupMap(MonoMapSetup& setup)
    {
        if (setup.Map != nullptr && setup.Map->Data() != nullptr)
        {
            // The saved spot may not be walkable, so the closest walkable one is tried first. The
            // saved spot itself serves if there is no movement component or no such place is
            // found.
            const Engine::Vector3 saved = setup.Map->Data()->LastPlayerPosition;
            Engine::Vector3 walkable;
            IWorldMapMovement* movement = Movement();
            Engine::Transform* transform = PlayerTransform();
            if (movement != nullptr && movement->TryClosestWalkablePosition(saved, walkable))
            {
                // Placed on the walkable cell and sent there, so he stands still on it.
                if (transform != nullptr)
                    transform->SetPosition(walkable);
                movement->MoveToDestination({walkable.x, walkable.y});
            }
            else if (transform != nullptr)
            {
                transform->SetPosition(saved);
            }
        }

        Engine::SceneObject* player = Player.Get();
        m_PlayerVisualSwapper =
            player != nullptr ? player->GetComponentInChildren<PlayerShipVisualSwapper>(true) : nullptr;
        // Brings the look in line with the water state the map service holds; without a service he
        // counts as on land.
        if (PlayerShipVisualSwapper* swapper = m_PlayerVisualSwapper.Get())
            swapper->SwapVisuals(m_MapService != nullptr && m_MapService->IsPlayerInWater());

        if (*m_InteractablesDetector)
            (*m_InteractablesDetector)->SetupCurrentMap(Movement(), setup.Map, this);

        // The fog takes the map by reference, so a null map has to be skipped here, while the
        // detector is handed the pointer as it is.
        if (*m_FogOfWar && setup.Map != nullptr)
            (*m_FogOfWar)->SetupMap(*setup.Map);

        if (CameraControl* camera = m_CameraControl.Get())
            if (auto* zoom = camera->GetComponent<PinchAndZoom>())
                zoom->SetCurrentZoom(setup.ZoomAmount);
    }

    // Unlike SetupMap, this puts the player exactly on the given point, even if it is not
    // walkable.
    void ZelvanWorldMap::MovePlayerToPosition(Engine::Vector3 position)
    {
        Engine::Transform* transform = PlayerTransform();
        if (transform != nullptr)
            transform->SetPosition(position);
        Engine::Vector3 walkable;
        IWorldMapMovement* movement = Movement();
        // He walks from the point onto walkable ground.
        if (movement != nullptr && movement->TryClosestWalkablePosition(position, walkable))
            movement->MoveToDestination({walkable.x, walkable.y});
    }

    // The origin counts as land, so the look and the service's water state are both reset to keep
    // them in agreement.
    void ZelvanWorldMap::MovePlayerToOrigin()
    {
        MovePlayerToPosition(m_OriginPosition);
        if (PlayerShipVisualSwapper* swapper = m_PlayerVisualSwapper.Get())
            swapper->SwapVisuals(false);
        if (m_MapService != nullptr)
            m_MapService->SetIsPlayerInWater(false);
    }

    Engine::Vector3Int ZelvanWorldMap::CellOf(Engine::Vector3 worldPosition) const
    {
        // The fog's tilemap takes precedence over the grid. If it has no layout grid the answer is
        // cell zero, with no fallback to m_MapGrid.
        if (auto* fog = m_FogOfWarTileMap.Get())
            return fog->LayoutGrid() != nullptr ? fog->WorldToCell(worldPosition) : Engine::Vector3Int();
        if (auto* grid = m_MapGrid.Get())
            return grid->WorldToCell(worldPosition);
        return {};
    }

    // Snaps a position to the middle of its cell and takes z from the cell's corner. On a grid at
    // the origin with cells of 1, (2.3, 4.8) has the corner (2, 4) and gives (2.5, 4.5). Without a
    // grid the position comes back unchanged.
    Engine::Vector3 ZelvanWorldMap::GetGridPosition(Engine::Vector3 worldPosition) const
    {
        const Engine::World2D::Grid* grid = m_MapGrid.Get();
        if (grid == nullptr)
            return worldPosition;
        const Engine::Vector3 corner = grid->CellToWorld(grid->WorldToCell(worldPosition));
        const Engine::Vector3 size = grid->CellSize();
        return {corner.x + size.x * 0.5f, corner.y + size.y * 0.5f, corner.z};
    }

    std::shared_ptr<Engine::Render::Texture2D> ZelvanWorldMap::PaintTerrain() const
    {
        // One texel per cell of the grid: the layers the map names in their colours, else every
        // painted tile of the map's tilemaps (the fog's aside) in land colour, tinted by the tile.
        auto* grid = m_MapGrid.Get();
        const int width = m_GridBounds.size.x;
        const int height = m_GridBounds.size.y;
        // With no grid or an empty area there is nothing to paint, and the null result leaves
        // Minimap.TerainLayer unset.
        if (grid == nullptr || width <= 0 || height <= 0)
            return nullptr;
        // A copy, so that the fallback layers added below do not end up in Minimap.TilemapSetup,
        // whose emptiness decides the tint further down.
        std::vector<FogOfWar::TilemapLayer> layers = Minimap.TilemapSetup;
        if (layers.empty())
            for (auto* tilemap : grid->Owner()->GetComponentsInChildren<Engine::World2D::Tilemap>())
                if (tilemap != m_FogOfWarTileMap.Get())
                    layers.push_back({tilemap, Engine::Color(0.42f, 0.58f, 0.32f, 1)});
        // Cells that no layer paints keep this dark fill.
        auto texture = std::make_shared<Engine::Render::Texture2D>(width, height, Engine::Color32{20, 28, 36, 255},
                                                                   "MiniMapTerrain");
        // Clamped before scaling, as a value above 1 would not fit into a byte. The fraction is
        // cut off, so 0.5 gives 127.
        const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
        // Layers are painted in list order, so where two share a cell the later one replaces the
        // colour of the earlier.
        for (const FogOfWar::TilemapLayer& layer : layers)
        {
            if (layer.Tilemap == nullptr)
                continue;
            layer.Tilemap->ForEachCell(
                [&](Engine::Vector3Int cell, const auto&)
                {
                    const Engine::Vector3Int texel = Normalized(cell);
                    // Layers named in the setup need not lie within the bounds gathered from the
                    // grid, so cells outside the texture are dropped.
                    if (texel.x < 0 || texel.y < 0 || texel.x >= width || texel.y >= height)
                        return;
                    const Engine::Color tint =
                        Minimap.TilemapSetup.empty() ? layer.Tilemap->GetColor(cell) : Engine::Color(1, 1, 1, 1);
                    texture->SetPixel(texel.x, texel.y,
                                      Engine::Color32{byte(layer.Color.r * tint.r), byte(layer.Color.g * tint.g),
                                                      byte(layer.Color.b * tint.b), 255});
                });
        }
        texture->Apply();
        return texture;
    }

    // Shifts a cell so that the lower corner of the bounds becomes (0, 0): with a minimum of (-5,
    // -3), cell (-2, 1) gives (3, 4). z is left as it is, and the result is not clamped, so cells
    // outside the bounds can come out negative or too large.
    Engine::Vector3Int ZelvanWorldMap::Normalized(Engine::Vector3Int cell) const
    {
        const Engine::Vector3Int min = m_GridBounds.Min();
        return {cell.x - min.x, cell.y - min.y, cell.z};
    }

    Engine::Vector3Int ZelvanWorldMap::GetTilePositionNormalized(Engine::Vector3 worldPosition) const
    {
        return Normalized(CellOf(worldPosition));
    }

    // Answers from the fog's tilemap alone and gives cell zero without one; it does not turn to
    // the grid as CellOf does.
    Engine::Vector3Int ZelvanWorldMap::GetPlayerTilePosition() const
    {
        const Engine::World2D::Tilemap* fog = m_FogOfWarTileMap.Get();
        if (fog == nullptr || fog->LayoutGrid() == nullptr)
            return {};
        return fog->WorldToCell(PlayerPosition());
    }

    // Goes through CellOf, so unlike GetPlayerTilePosition it can still answer from the grid when
    // there is no fog tilemap.
    Engine::Vector3Int ZelvanWorldMap::GetPlayerTilePositionNormalized() const
    {
        return Normalized(CellOf(PlayerPosition()));
    }

    void ZelvanWorldMap::Show()
    {
        if (Owner() != nullptr)
            Owner()->SetActive(true);
        // OnUpdate skips the fog while the map is inactive, so it is brought up to date here,
        // before the listeners run.
        if (*m_FogOfWar)
            (*m_FogOfWar)->OnUpdate();
        m_OnShow->Invoke();
    }

    void ZelvanWorldMap::Hide()
    {
        // A map that is already destroyed raises no hide event.
        if (m_Destroyed || Engine::IsNullOrDestroyed(Owner()))
            return;
        if (Owner() != nullptr)
            Owner()->SetActive(false);
        // Raised last, so listeners find the map already inactive.
        m_OnHide->Invoke();
    }

    void ZelvanWorldMap::OnUpdate()
    {
        // The fog and the detector run only while the map is shown. The camera and the
        // interactables below are updated either way.
        if (Owner() != nullptr && Owner()->ActiveSelf() && !m_Destroyed)
        {
            if (*m_FogOfWar)
                (*m_FogOfWar)->OnUpdate();
            if (*m_InteractablesDetector)
                (*m_InteractablesDetector)->OnUpdate();
        }
        if (CameraControl* camera = m_CameraControl.Get())
            camera->OnUpdate();
        if (auto* objects = m_Interactables.Get())
            objects->OnUpdate();
    }

    void ZelvanWorldMap::DeInitialize()
    {
        if (m_Deinitialized)
            return;
        // Set before the work starts, so a second call, such as the one from OnDestroy, returns at
        // once and nothing is saved or released twice.
        m_Deinitialized = true;
        // Saved here, while the data folder's provider is still there: the services may go
        // before the map scene does.
        if (*m_FogOfWar)
            (*m_FogOfWar)->Save();
        if (auto* objects = m_Interactables.Get())
            objects->DeInitialize();
        // The camera listens to the input service, which may go before the map scene does.
        if (CameraControl* camera = m_CameraControl.Get())
            camera->DeInitialize();
        // Reaches the same kind of player components that Initialize set up, so each one present
        // gets its matching teardown call.
        if (Engine::SceneObject* player = Player.Get())
            for (auto* component : ComponentsOf<Boothstrap::IInitializableContext>(player))
                component->DeInitialize();
    }

    // Writes the fog when focus is lost, so what was uncovered up to then is kept even if
    // DeInitialize does not get to run.
    void ZelvanWorldMap::OnDeFocus()
    {
        if (*m_FogOfWar)
            (*m_FogOfWar)->Save();
    }

    void ZelvanWorldMap::OnDestroy()
    {
        // Set first, so that Active and Hide treat the map as gone during the rest of the
        // teardown. The listeners are cleared before DeInitialize for the same reason: nothing it
        // sets off can reach them through these events.
        m_Destroyed = true;
        m_OnShow->Clear();
        m_OnHide->Clear();
        DeInitialize();
    }
} // namespace Scripts::Runtime::Map
