/*
 * Gives a single scene a current map with a default-made definition, and a world map over the
 * scene's grid. Requests to load, clear or unlock a map raise NotImplemented.
 */
#include "tools/mapplaytest/MapPlayTestMapService.h"

#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    void MapPlayTestMapService::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&)
    {
        // The state handed to MapInstance points at this object, so m_Definition is made first and
        // must live as long as the instance uses it.
        m_Definition = std::make_shared<Scripts::Runtime::Map::MapDefinition>();
        Scripts::Runtime::Map::MapState state;
        state.Definition = m_Definition.get();
        m_CurrentMap = std::make_unique<Scripts::Runtime::Map::MapInstance>(state);
        // Stays null without a running runtime or a grid in the scene; MapPlayTestWorldMap then
        // returns positions unchanged.
        Engine::World2D::Grid* grid = nullptr;
        if (Engine::Runtime* runtime = Engine::Runtime::Current())
            grid = runtime->GetWorld().FindObjectOfType<Engine::World2D::Grid>();
        m_LoadedMap = std::make_unique<MapPlayTestWorldMap>(grid);
    }

    // The body is no coroutine, so the exception leaves at the call itself and not when the task
    // is awaited. The same holds for the two methods below.
    Engine::Task<void> MapPlayTestMapService::LoadMapAsync(Scripts::Runtime::Map::MapLoadSetup,
                                                           Engine::CancellationToken)
    {
        throw NotImplemented("IMapService.LoadMapAsync");
    }

    Engine::Task<void> MapPlayTestMapService::ClearMapAsync(int32_t, Engine::CancellationToken)
    {
        throw NotImplemented("IMapService.ClearMapAsync");
    }

    Engine::Task<void> MapPlayTestMapService::UnlockMapAsync(int32_t, Engine::CancellationToken)
    {
        throw NotImplemented("IMapService.UnlockMapAsync");
    }
} // namespace Scripts::Editor::ZelvanGeodrift
