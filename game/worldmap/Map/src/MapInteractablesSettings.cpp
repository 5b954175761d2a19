/*
 * Holds the records of a map's interactables in four lists, and answers by id which kind an object
 * is and which building type it has. Buildings are kept as shared pointers to a base type with
 * several derived ones, so copying the settings clones each building by its actual type and the
 * copies share none. New blank buildings are made by type, and the record types are registered by
 * name for reflection.
 */
#include "game/Map/Interactables/MapInteractablesSettings.h"

#include "game/Map/Interactables/DynamicMapInteractableSettings.h"

#include <algorithm>

namespace Scripts::Runtime::Map::Interactables
{
    namespace
    {
        // The cast is unchecked, so call this only once a dynamic_cast has shown that the record
        // is a T. The copy keeps the derived fields.
        template <typename T>
        std::shared_ptr<BuildingInteractableSettings> CopyAs(const BuildingInteractableSettings& from)
        {
            return std::make_shared<T>(static_cast<const T&>(from));
        }

        // Finds the actual type by trying the derived ones in turn; what matches none is copied as
        // the plain base record. A new derived type needs a branch here, or its copies lose their
        // own fields.
        std::shared_ptr<BuildingInteractableSettings> CopyBuilding(const BuildingInteractableSettings& from)
        {
            if (dynamic_cast<const CastleInteractableSettings*>(&from))
                return CopyAs<CastleInteractableSettings>(from);
            if (dynamic_cast<const MineInteractableSettings*>(&from))
                return CopyAs<MineInteractableSettings>(from);
            if (dynamic_cast<const ShrineInteractableSettings*>(&from))
                return CopyAs<ShrineInteractableSettings>(from);
            if (dynamic_cast<const GateInteractableSettings*>(&from))
                return CopyAs<GateInteractableSettings>(from);
            if (dynamic_cast<const OtherInteractableSettings*>(&from))
                return CopyAs<OtherInteractableSettings>(from);
            return std::make_shared<BuildingInteractableSettings>(from);
        }

        template <typename List> bool Holds(const List& list, int32_t id)
        {
            return std::any_of(list.begin(), list.end(), [id](const auto& record) { return record.Id() == id; });
        }
    } // namespace

    // The three other lists hold their records by value and copy on their own. A memberwise copy
    // of Buildings would only copy pointers, and a change in one settings object would show in the
    // other.
    MapInteractablesSettings::MapInteractablesSettings(const MapInteractablesSettings& other)
        : Resources(other.Resources), Chests(other.Chests), Battles(other.Battles)
    {
        CopyBuildings(other);
    }

    MapInteractablesSettings& MapInteractablesSettings::operator=(const MapInteractablesSettings& other)
    {
        // Without this, self-assignment would replace every building with a clone and leave
        // pointers to the old records dangling.
        if (this == &other)
            return *this;
        Resources = other.Resources;
        Chests = other.Chests;
        Battles = other.Battles;
        CopyBuildings(other);
        return *this;
    }

    void MapInteractablesSettings::CopyBuildings(const MapInteractablesSettings& other)
    {
        // Built aside and moved in at the end, so a failed copy leaves the present buildings as
        // they were.
        std::vector<std::shared_ptr<BuildingInteractableSettings>> copies;
        copies.reserve(other.Buildings.size());
        // Null entries stay null, so each building keeps its position.
        for (const auto& building : other.Buildings)
            copies.push_back(building != nullptr ? CopyBuilding(*building) : nullptr);
        Buildings = std::move(copies);
    }

    // The lists are asked in a fixed order: buildings, resources, chests, battles. An id found in
    // two of them gets the earlier kind, and Other means that no record has it.
    MapInetractableType MapInteractablesSettings::GetInteractableType(int32_t id) const
    {
        for (const auto& building : Buildings)
            if (building != nullptr && building->Id() == id)
                return MapInetractableType::Building;
        if (Holds(Resources, id))
            return MapInetractableType::Resource;
        if (Holds(Chests, id))
            return MapInetractableType::Chest;
        if (Holds(Battles, id))
            return MapInetractableType::Battle;
        return MapInetractableType::Other;
    }

    // An empty result means that no building has the id, which differs from a building whose type
    // is Other.
    std::optional<InteractableBuildingType> MapInteractablesSettings::GetBuildingType(int32_t id) const
    {
        for (const auto& building : Buildings)
            if (building != nullptr && building->Id() == id)
                return building->BuildingType();
        return std::nullopt;
    }

    // The enum value picks the class to create, in parallel with the branches of CopyBuilding; a
    // value without a case gets the base record.
    void MapInteractablesSettings::AddBulding(InteractableBuildingType type)
    {
        std::shared_ptr<BuildingInteractableSettings> record;
        switch (type)
        {
        case InteractableBuildingType::Castle:
            record = std::make_shared<CastleInteractableSettings>();
            break;
        case InteractableBuildingType::Mine:
            record = std::make_shared<MineInteractableSettings>();
            break;
        case InteractableBuildingType::Shrine:
            record = std::make_shared<ShrineInteractableSettings>();
            break;
        case InteractableBuildingType::Gate:
            record = std::make_shared<GateInteractableSettings>();
            break;
        case InteractableBuildingType::Other:
            record = std::make_shared<OtherInteractableSettings>();
            break;
        default:
            record = std::make_shared<BuildingInteractableSettings>();
            break;
        }
        // The record starts with an empty description whatever its constructor put there.
        record->Description.clear();
        Buildings.push_back(std::move(record));
    }
} // namespace Scripts::Runtime::Map::Interactables

#include "engine/reflect/TypeRegistry.h"

namespace Scripts::Runtime::Map::Interactables
{
    // Each building type has an entry of its own beside the base type. A new one needs a line here
    // as well as branches in CopyBuilding and AddBulding.
    void RegisterInteractableSettingsTypes()
    {
        using Engine::Reflect::TypeRegistry;
        TypeRegistry::Register<MapInteractablesSettings>("MapInteractablesSettings");
        TypeRegistry::Register<DynamicMapInteractableSettings>("DynamicMapInteractableSettings");
        TypeRegistry::Register<BuildingInteractableSettings>("BuildingInteractableSettings");
        TypeRegistry::Register<CastleInteractableSettings>("CastleInteractableSettings");
        TypeRegistry::Register<MineInteractableSettings>("MineInteractableSettings");
        TypeRegistry::Register<ShrineInteractableSettings>("ShrineInteractableSettings");
        TypeRegistry::Register<GateInteractableSettings>("GateInteractableSettings");
        TypeRegistry::Register<OtherInteractableSettings>("OtherInteractableSettings");
    }
} // namespace Scripts::Runtime::Map::Interactables
