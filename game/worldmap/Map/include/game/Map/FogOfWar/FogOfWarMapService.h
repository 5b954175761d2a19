#pragma once

#include "engine/core/BoundsInt.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "framework/Core/ITimeService.h"
#include "game/Map/FogOfWar/BitaArrayGrid.h"
#include "game/Map/FogOfWar/IFogOfWarMapService.h"
#include "game/Map/FogOfWar/ISimpleStorage.h"
#include "game/Map/IDataPathProvider.h"

#include <cstdint>
#include <string>

namespace Engine::World2D
{
    class Tilemap;
}

namespace Scripts::Runtime::Map
{
    class MapInstance;
    namespace Interactables
    {
        class IMapInteractables;
    }
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Map::FogOfWar
{
    // The fog tilemap of one map scene: uncovers it around the hero, keeps the uncovered cells
    // and their texture, and stores the tilemap's state in the map's fog file.
    class FogOfWarMapService final : public IFogOfWarMapService
    {
    public:
        static constexpr float FOG_OF_WAR_UPDATE_INTERVAL = 0.33f;
        static constexpr const char* FILE_NAME = "FOW_{0}";
        // How far the hero moves before the fog is uncovered around it again.
        static constexpr float UNCOVER_DISTANCE = 0.65f;

        // Objects of the map with a reveal target uncover their surroundings at once. Every
        // pointer must outlive the service; the tilemap and the interactables may be null.
        FogOfWarMapService(IDataPathProvider* pathProvider, ISimpleStorage<BitaArrayGrid>* storage,
                           Korvel::Framework::Core::ITimeService* time, Engine::ObjectRef<Engine::Transform> player,
                           Engine::World2D::Tilemap* mFogOfWarMap, Interactables::IMapInteractables* mInteractables,
                           Engine::BoundsInt gridBounds);

        bool Initialised() const { return m_MapId != -1; }
        int32_t MapId() const { return m_MapId; }
        int32_t UncoverRadius() const { return m_FogOfWarUncoverRadius; }

        void SetupMap(const MapInstance& map);
        void SetupMap(int32_t mapId, int32_t revealRadius);

        const CellSet& VisibleTiles() const override { return m_RevealedPositions; }
        std::shared_ptr<Engine::Render::Texture2D> FogOfWarTexture() const override { return m_FogOfWarTexture; }
        void Reveal(Engine::Vector3 position, Engine::Vector2 revealSize) override;
        void Reveal(std::span<const Engine::Vector3Int> cells) override;
        void OnUpdate() override;

        // Writes the map's fog file. Nothing is written before a map is set up and its stored
        // fog was read (or tried), so an unread state never replaces a stored file. A failed
        // write is logged and leaves the stored file as it was.
        void Save();

        static void DeleteData(const std::string& folderPath, int32_t mapId);
        static std::string FormatFilePath(const std::string& folder, int32_t mapId);

        // The offsets of the disc uncovered around the hero: dx and dy from -r to r - 1.
        static std::vector<Engine::Vector3Int> UncoverDisc(Engine::Vector3Int centre, int32_t radius);

        // The hero on the map.
        Engine::ObjectRef<Engine::Transform> Player;

    private:
        void UncoverAroundPlayer();
        void CreateTexture();
        void UpdateTexture();
        void LoadData();
        // The tilemap's cell bounds joined with those it had when the service was made.
        Engine::BoundsInt SavedBounds() const;

        Engine::World2D::Tilemap* m_FogOfWarMap = nullptr;
        int32_t m_FogOfWarUncoverRadius = 9;
        Engine::Vector3 m_LastUncovered;
        bool m_UncoveredOnce = false;
        int32_t m_MapId = -1;
        bool m_Loaded = false;
        IDataPathProvider* m_PathProvider = nullptr;
        ISimpleStorage<BitaArrayGrid>* m_Storage = nullptr;
        Korvel::Framework::Core::ITimeService* m_Time = nullptr;
        CellSet m_RevealedPositions;
        std::shared_ptr<Engine::Render::Texture2D> m_FogOfWarTexture;
        float m_NextFogOfWarUpdate = 0.0f;
        Engine::BoundsInt m_GridBounds;
        Engine::BoundsInt m_FogOfWarBounds;
    };
} // namespace Scripts::Runtime::Map::FogOfWar
