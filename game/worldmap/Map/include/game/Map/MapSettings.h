#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"
#include "game/Settings/MapType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Map
{
    class MapDefinition;
    class IMapExtension;
    class MapExtensionsRepository;

    // A reward chest unlocked once the map's progress reaches Portion (0 to 1).
    struct ProgressReward
    {
        float Portion = 0;
        // The chest's id in the chest catalogue, rolled at the map's rank when claimed.
        int32_t RewardChest = 0;
    };

    struct ProgressRewardsSettings
    {
        // In the order of their indices: the index is what the player claims.
        std::vector<ProgressReward> Rewards;
    };

    struct AdditionalSettings
    {
        // The object id of the map's VIP gate.
        int32_t VIP_Id = 0;
        // The ids of the dungeons whose entrances lie on this map.
        std::vector<int32_t> DungeonsOnMap;
    };

    // The settings of a rule a map brings with it; each kind creates its live extension.
    class MapExtension
    {
    public:
        ENGINE_DECLARE_BASES(MapExtension);
        virtual ~MapExtension() = default;

        // A new extension bound to the repository and the loaded map; none for a bare entry.
        virtual std::shared_ptr<IMapExtension> Create(MapExtensionsRepository& repository, MapDefinition& map)
        {
            (void)repository;
            (void)map;
            return nullptr;
        }
    };

    // What a running map needs beyond its scene (a designer asset, "$type" "MapSettings").
    class MapSettings : public Engine::DataAssetOf<MapSettings>
    {
    public:
        MapSettings() = default;
        // A private copy (a load with an override) gets its own object records.
        MapSettings(const MapSettings& other);
        MapSettings& operator=(const MapSettings&) = delete;

        // Files the asset class and its records' classes for designer files (again is fine).
        static void RegisterTypes();

        ProgressRewardsSettings ProgressRewards;
        // Never null. Written without "$type" it is the plain kind; a dungeon map authors the
        // kind that scales its records by the army power it was unlocked with.
        std::shared_ptr<Interactables::MapInteractablesSettings> InteractableSettings =
            std::make_shared<Interactables::MapInteractablesSettings>();
        Map::AdditionalSettings AdditionalSettings;
        bool IsMovementRestricted = false;
        // Starting this map as a new campaign map records the opening army power.
        bool HasOffset = false;
        std::vector<std::shared_ptr<MapExtension>> MapExtensions;
        std::string MapMusic;
        std::vector<MapFeature> Features;
        // Radius, in tiles, uncovered around the hero.
        int32_t FogOfWarRevealRadius = 9;
    };

    // The naming pattern of map scenes, for authoring.
    struct MapsSettings
    {
        std::string SceneNameFormat = "Map_{0}";
    };
} // namespace Scripts::Runtime::Map

// The extension kinds add their own fields.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapExtension>()
{
    return Record<Scripts::Runtime::Map::MapExtension>("MapExtension");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::ProgressReward>()
{
    using T = Scripts::Runtime::Map::ProgressReward;
    return Record<T>("ProgressReward").Field("Portion", &T::Portion).Field("RewardChest", &T::RewardChest);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::ProgressRewardsSettings>()
{
    using T = Scripts::Runtime::Map::ProgressRewardsSettings;
    return Record<T>("ProgressRewardsSettings").Field("Rewards", &T::Rewards);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::AdditionalSettings>()
{
    using T = Scripts::Runtime::Map::AdditionalSettings;
    return Record<T>("AdditionalSettings").Field("VIP_Id", &T::VIP_Id).Field("DungeonsOnMap", &T::DungeonsOnMap);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapSettings>()
{
    using T = Scripts::Runtime::Map::MapSettings;
    return Record<T>("MapSettings")
        .Field("ProgressRewards", &T::ProgressRewards)
        .Field("InteractableSettings", &T::InteractableSettings)
        .Field("AdditionalSettings", &T::AdditionalSettings)
        .Field("IsMovementRestricted", &T::IsMovementRestricted)
        .Field("HasOffset", &T::HasOffset)
        .Field("MapExtensions", &T::MapExtensions)
        .Field("MapMusic", &T::MapMusic)
        .Field("Features", &T::Features)
        .Field("FogOfWarRevealRadius", &T::FogOfWarRevealRadius);
}
