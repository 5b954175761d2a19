/*
 * Chooses the prefab for a map record. Resources and chests have one each, battles may use a
 * special one, and buildings are looked up by type and id. The selector settings instead pick the
 * resource prefab by type and value range.
 */
#include "game/Map/Interactables/MapInteractablesPrefabSettings.h"

namespace Scripts::Runtime::Map::Interactables
{
    InteractableTemplate MapInteractablesPrefabSettings::GetResourcesPrefab(const ResourceInteractableSettings&) const
    {
        return ResourcePrefab;
    }

    InteractableTemplate MapInteractablesPrefabSettings::GetChestPrefab(const ChestInteractableSettings&) const
    {
        return ChestPrefab;
    }

    InteractableTemplate MapInteractablesPrefabSettings::GetBattlePrefab(const BattleInteractableSettings& record) const
    {
        // A case-sensitive search anywhere in the text: "final_boss" matches, "Final" does not.
        // Without a special prefab the normal one is used.
        if (!record.AdditionalData.empty() && record.AdditionalData.find("final") != std::string::npos &&
            FinalFightPrefab != nullptr)
            return FinalFightPrefab;
        return BattlePrefab;
    }

    InteractableTemplate MapInteractablesPrefabSettings::GetBuildingPrefab(
        const BuildingInteractableSettings& record) const
    {
        const InteractableBuildingType type = record.BuildingType();
        const BuildingTypePrefab* exact = nullptr;
        const BuildingTypePrefab* fallback = nullptr;
        for (const BuildingTypePrefab& entry : BuildingPrefab)
        {
            if (entry.Key != type)
                continue;
            if (exact == nullptr && entry.Id == record.BuildingId())
                exact = &entry;
            // A negative id stands for every building of the type. With entries 4 and -1, building
            // 4 gets the first and building 9 the second.
            if (fallback == nullptr && entry.Id < 0)
                fallback = &entry;
        }
        // An exact entry without a prefab falls back too.
        if (exact != nullptr && exact->Prefab != nullptr)
            return exact->Prefab;
        return fallback != nullptr ? fallback->Prefab : nullptr;
    }

    InteractableTemplate MapInteractablesPrefabSelectorSettings::GetResourcesPrefab(
        const ResourceInteractableSettings& record) const
    {
        // Both ends of a range count and the first match wins: with 1 to 10 before 10 to 50, a
        // value of 10 takes the first.
        for (const ResourcesPrefabSetting& entry : ResourcePrefabOverrideSettings)
            if (entry.Type == record.Type && entry.ValueRange.x <= record.Value && record.Value <= entry.ValueRange.y)
                return entry.Prefab;
        return ResourcePrefab;
    }
} // namespace Scripts::Runtime::Map::Interactables
