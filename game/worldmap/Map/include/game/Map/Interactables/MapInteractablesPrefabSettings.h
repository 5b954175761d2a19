#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2Int.h"
#include "game/Map/Interactables/InteractableSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Map::Interactables
{
    // An object template (a map object to copy into a scene); null when none is set.
    using InteractableTemplate = const Engine::SceneObject*;

    // A template for one key; a negative Id marks the key's fallback entry.
    template <typename T> struct InteractablePrefab
    {
        T Key{};
        int32_t Id = 0;
        InteractableTemplate Prefab = nullptr;
    };
    using BuildingTypePrefab = InteractablePrefab<InteractableBuildingType>;

    struct BattleBuildingVisual
    {
        InteractableTemplate VisualPrefab = nullptr;
        // The highest card rarity and the units it shows (asset names).
        int32_t MaxRarity = 0;
        std::vector<std::string> Units;
    };

    struct FactionBuildingVisuals
    {
        // The faction asset; null without one.
        std::shared_ptr<const Engine::Object> Fraction;
        std::vector<BattleBuildingVisual> BuildingVisuals;

        // For the authoring inspector.
        std::string GetLabel() const { return Fraction != nullptr ? Fraction->Name() : "None"; }
    };

    // Which template a record's object is made from when map scenes are populated (authoring).
    class MapInteractablesPrefabSettings
    {
    public:
        virtual ~MapInteractablesPrefabSettings() = default;

        InteractableTemplate ResourcePrefab = nullptr;
        InteractableTemplate ChestPrefab = nullptr;
        InteractableTemplate BattlePrefab = nullptr;
        std::vector<BuildingTypePrefab> BuildingPrefab;
        InteractableTemplate PortalPrefab = nullptr;
        InteractableTemplate FinalFightPrefab = nullptr;
        std::vector<FactionBuildingVisuals> BuildingVisuals;

        virtual InteractableTemplate GetResourcesPrefab(const ResourceInteractableSettings& record) const;
        virtual InteractableTemplate GetChestPrefab(const ChestInteractableSettings& record) const;
        // The final-fight template for a record whose AdditionalData mentions "final", when set.
        virtual InteractableTemplate GetBattlePrefab(const BattleInteractableSettings& record) const;
        // The entry of the record's type and building id, else the type's fallback entry.
        virtual InteractableTemplate GetBuildingPrefab(const BuildingInteractableSettings& record) const;
        std::vector<BuildingTypePrefab> GetAllBuildingsPrefabs() const { return BuildingPrefab; }
        std::vector<FactionBuildingVisuals> GetAllBuildingVisuals() const { return BuildingVisuals; }
    };

    class MapInteractablesBuildingPrefabSettings : public MapInteractablesPrefabSettings
    {
    };

    // A resource template for values of one pick-up kind within an inclusive range.
    struct ResourcesPrefabSetting
    {
        int32_t Type = 0;
        Engine::Vector2Int ValueRange;
        InteractableTemplate Prefab = nullptr;
    };

    class MapInteractablesPrefabSelectorSettings : public MapInteractablesPrefabSettings
    {
    public:
        std::vector<ResourcesPrefabSetting> ResourcePrefabOverrideSettings;

        InteractableTemplate GetResourcesPrefab(const ResourceInteractableSettings& record) const override;
    };

    // The building templates of map authoring.
    struct MapBuildingSettings
    {
        std::vector<InteractableTemplate> Castles;
        std::vector<InteractableTemplate> Mines;
        std::vector<InteractableTemplate> Misc;
    };
} // namespace Scripts::Runtime::Map::Interactables
