#pragma once

#include "engine/core/TypeInfo.h"
#include "game/Map/Interactables/InteractableSettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Map::Interactables
{
    // The authored records of one map's objects, keyed by the objects' ids. Map settings hold
    // them by "$type", so a map may author a kind that scales its records.
    class MapInteractablesSettings
    {
    public:
        ENGINE_DECLARE_BASES(MapInteractablesSettings);

        virtual ~MapInteractablesSettings() = default;
        MapInteractablesSettings() = default;
        // A deep copy: the building records are copied with their class.
        MapInteractablesSettings(const MapInteractablesSettings& other);
        MapInteractablesSettings& operator=(const MapInteractablesSettings& other);
        // A deep copy of the same class.
        virtual std::shared_ptr<MapInteractablesSettings> Clone() const
        {
            return std::make_shared<MapInteractablesSettings>(*this);
        }

        std::vector<ResourceInteractableSettings> Resources;
        std::vector<ChestInteractableSettings> Chests;
        std::vector<BattleInteractableSettings> Battles;
        std::vector<std::shared_ptr<BuildingInteractableSettings>> Buildings;

        // Building, then resource, chest and battle: the first list holding the id wins;
        // Other when none does.
        MapInetractableType GetInteractableType(int32_t id) const;
        // The type of the first building record with the id.
        std::optional<InteractableBuildingType> GetBuildingType(int32_t id) const;
        // Authoring: appends a new building record of the type's class.
        void AddBulding(InteractableBuildingType type);

    private:
        void CopyBuildings(const MapInteractablesSettings& other);
    };
} // namespace Scripts::Runtime::Map::Interactables

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Interactables::MapInteractablesSettings>()
{
    using T = Scripts::Runtime::Map::Interactables::MapInteractablesSettings;
    return Record<T>("MapInteractablesSettings")
        .Field("Resources", &T::Resources)
        .Field("Chests", &T::Chests)
        .Field("Battles", &T::Battles)
        .Field("Buildings", &T::Buildings);
}
