#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "engine/world2d/Tilemap.h"
#include "game/Map/TileMap/MapData.h"
#include "game/Map/TileMap/ProgressiveTilemapInterest.h"
#include "game/Map/ZelvanWorldMap.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Scripts::Runtime::TileMap
{
    // Gives the land around each cleared point of interest another look: tiles and colours are
    // copied from source tilemaps onto target tilemaps in rings that spread outward. Points
    // that finished growing are remembered per scene, so a later show redraws them at once.
    class TilemapDataTransfer : public Engine::Behaviour<TilemapDataTransfer>
    {
    public:
        static constexpr const char* ConditionalMismatch =
            "The number of conditional source and target tilemaps must be equal.";
        static constexpr const char* UnconditionalMismatch =
            "The number of unconditional source and target tilemaps must be equal.";
        // A show this soon after the last one starts nothing.
        static constexpr double ShowGuardSeconds = 0.5;
        // A fired point starts growing this long after its step fired.
        static constexpr double GrowthStartSeconds = 0.5;

        // Deletes every scene's record ("SavesMaps" in the data folder).
        static void DeleteMapAlterations();

        // Appends a new name and saves; a known name changes nothing.
        void AddInterest(const std::string& interest);
        // "SavesMaps/<active scene>_MapData.json" in the data folder; makes the folder.
        std::filesystem::path GetFilePath() const;
        void LoadData();
        void SaveData() const;
        const MapData& Data() const { return *m_MapData; }
        // The set-up failed (mismatched lists): the component does nothing.
        bool Stopped() const { return m_Stopped; }

        bool m_UseSingleSource = false;
        Engine::ObjectRef<Engine::World2D::Tilemap> m_SingleSourceTilemap;
        std::vector<Engine::ObjectRef<Engine::World2D::Tilemap>> m_SourceTilemaps;
        std::vector<Engine::ObjectRef<Engine::World2D::Tilemap>> m_TargetTilemaps;
        std::vector<Engine::ObjectRef<Engine::World2D::Tilemap>> m_CopyAllSourceTilemaps;
        std::vector<Engine::ObjectRef<Engine::World2D::Tilemap>> m_CopyAllTargetTilemaps;
        bool m_CopyFromChildren = false;
        Engine::ObjectRef<Engine::SceneObject> m_CopySourceParent;
        Engine::ObjectRef<Engine::SceneObject> m_CopyTargetParent;
        bool m_UseProgressive = false;
        std::vector<ProgressiveTilemapInterest> m_PointOfInterests;
        Engine::ObjectRef<Map::ZelvanWorldMap> m_WorldMap;
        std::vector<int32_t> m_DeleteTargetIndex;

    protected:
        void Start() override;
        void OnDestroy() override;

    private:
        // Where and how one growth spreads; a sub-growth copies no colours, ignores hiding
        // and records nothing.
        struct Growth
        {
            Engine::Vector3 Centre;
            float Radius = 0;
            float LayerDelay = 0;
            float GrowthDelay = 0;
            bool Sub = false;
            // The name recorded once a point's growth ends.
            std::string Name;
        };

        void OnShow();
        void OnHide();
        void TriggerRadiusProgressive(size_t point, bool instant);
        Engine::Routine DelayedGrowth(size_t point);
        void StartGrowths(size_t point, bool instant);
        // One ring copy per tilemap pair, LayerDelay apart unless instant.
        Engine::Routine TriggerRefreshRadiusProgressive(Growth growth, bool instant, bool isCopyAll);
        Engine::Routine TransferTileDataInRadiusProgressive(Growth growth, Engine::World2D::Tilemap* source,
                                                            Engine::World2D::Tilemap* target, bool isConditional,
                                                            bool instant, bool deleteTargetLoc);
        Engine::Routine ClearRunningLater();
        bool Deletes(size_t pair) const;

        bool m_ProgressiveRunning = false;
        Engine::Transient<MapData> m_MapData;
        bool m_Hidden = false;
        bool m_Stopped = false;
        bool m_Subscribed = false;
    };
} // namespace Scripts::Runtime::TileMap

// The designer fields, as a map scene file writes them.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TileMap::TilemapDataTransfer>()
{
    using T = Scripts::Runtime::TileMap::TilemapDataTransfer;
    return Record<T>("TilemapDataTransfer")
        .Field("m_UseSingleSource", &T::m_UseSingleSource)
        .Field("m_SingleSourceTilemap", &T::m_SingleSourceTilemap)
        .Field("m_SourceTilemaps", &T::m_SourceTilemaps)
        .Field("m_TargetTilemaps", &T::m_TargetTilemaps)
        .Field("m_CopyAllSourceTilemaps", &T::m_CopyAllSourceTilemaps)
        .Field("m_CopyAllTargetTilemaps", &T::m_CopyAllTargetTilemaps)
        .Field("m_CopyFromChildren", &T::m_CopyFromChildren)
        .Field("m_CopySourceParent", &T::m_CopySourceParent)
        .Field("m_CopyTargetParent", &T::m_CopyTargetParent)
        .Field("m_UseProgressive", &T::m_UseProgressive)
        .Field("m_PointOfInterests", &T::m_PointOfInterests)
        .Field("m_WorldMap", &T::m_WorldMap)
        .Field("m_DeleteTargetIndex", &T::m_DeleteTargetIndex);
}
