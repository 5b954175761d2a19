/*
 * Value records for the objects authored on a map, each keyed by an id and answering its own kind
 * through a virtual call instead of a stored tag. Battle, chest and resource records derive
 * straight from the base, while buildings share a middle class whose subclasses redirect one
 * building id to a field of their own. Buildings, chests and resources also answer for their guard
 * through a small separate interface. After the classes, Describe specialisations list the fields
 * for the reflection layer, each naming its base record and then its own fields. A new field
 * therefore needs two edits: the member and its entry there.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Interfaces/IIdentificable.h"
#include "game/Map/Interactables/MapInetractableType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Map::Interactables
{
    // One enemy stack of a battle object.
    struct UnitSetup
    {
        std::string Unit;
        int32_t Level = 0;
        int32_t SlotCount = 0;
    };

    // The authored record of one map object, keyed by the object's id.
    class BaseInteractableSettings : public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        ENGINE_DECLARE_BASES(BaseInteractableSettings);

        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        // Fixed by the class and not a field, so it is absent from the descriptions below and
        // cannot disagree with the record's class.
        virtual MapInetractableType InetractableType() const = 0;

        // Described under the name "m_Id", not "Id".
        int32_t m_Id = 0;
        int32_t Region = 0;
    };

    // A record guarded by a battle object; GuardId 0 means unguarded.
    class IGuardedInteractable
    {
    public:
        virtual ~IGuardedInteractable() = default;
        // Not part of the base record: code holding only a BaseInteractableSettings has to reach
        // this interface by a cast, and a battle record does not implement it.
        virtual int32_t GuardId() const = 0;
    };

    class BattleInteractableSettings final : public BaseInteractableSettings
    {
    public:
        ENGINE_DECLARE_BASES(BattleInteractableSettings, BaseInteractableSettings);
        MapInetractableType InetractableType() const override { return MapInetractableType::Battle; }

        // The member has the same name as its element type, so the type is written with its
        // namespace; inside this class plain UnitSetup means the list.
        std::vector<Interactables::UnitSetup> UnitSetup;
        float Power = 0;
        // Where inside its power interval the battle sits, 0 to 1.
        float DifficultyModificator = 0;
        float SquadPowerModificatior = 1;
        std::string HeroReference;
        int32_t HeroLevel = 0;
        std::string Archetype;
        // Starts at -1, so a record that never sets a rank can be told from one with rank 0.
        int32_t HeroRank = -1;
        std::string Description;
        // Free text that also steers the template choice: a mention of "final" selects the
        // final-fight template when one is set.
        std::string AdditionalData;
        bool OverrideHeroStats = false;
    };

    // Not final, unlike the other kinds: map settings keep buildings by shared pointer so that the
    // subclass survives, whereas battles, chests and resources are held by value.
    class BuildingInteractableSettings : public BaseInteractableSettings, public IGuardedInteractable
    {
    public:
        ENGINE_DECLARE_BASES(BuildingInteractableSettings, BaseInteractableSettings);
        MapInetractableType InetractableType() const override { return MapInetractableType::Building; }
        int32_t GuardId() const override { return Guard; }

        // Subclasses with a type of their own override this; OtherInteractableSettings relies on
        // the default.
        virtual InteractableBuildingType BuildingType() const { return InteractableBuildingType::Other; }
        // Getter and setter must be overridden as a pair. If a subclass redirected only one of
        // them, an id just set would not be the id read back.
        virtual int32_t BuildingId() const { return m_BuildingId; }
        virtual void SetBuildingId(int32_t id) { m_BuildingId = id; }

        int32_t Guard = 0;
        std::string Description;
        // Used only by a plain building record. The five subclasses below read and write their own
        // field, so for them SetBuildingId leaves this one unchanged.
        int32_t m_BuildingId = 0;
    };

    class CastleInteractableSettings final : public BuildingInteractableSettings
    {
    public:
        ENGINE_DECLARE_BASES(CastleInteractableSettings, BuildingInteractableSettings);
        InteractableBuildingType BuildingType() const override { return InteractableBuildingType::Castle; }
        int32_t BuildingId() const override { return CastleId; }
        void SetBuildingId(int32_t id) override { CastleId = id; }
        int32_t CastleId = 0;
    };

    class MineInteractableSettings final : public BuildingInteractableSettings
    {
    public:
        ENGINE_DECLARE_BASES(MineInteractableSettings, BuildingInteractableSettings);
        InteractableBuildingType BuildingType() const override { return InteractableBuildingType::Mine; }
        int32_t BuildingId() const override { return static_cast<int32_t>(Mine); }
        // The number is the enum value, so SetBuildingId(4) stores Ore and BuildingId() returns 4
        // again. The cast does no range check; callers pass a MineType number, 1 to 11.
        void SetBuildingId(int32_t id) override { Mine = static_cast<MineType>(id); }
        // The enum has no enumerator for 0, hence an explicit default; "no mine type" is None,
        // which is 11.
        MineType Mine = MineType::Gold;
    };

    class ShrineInteractableSettings final : public BuildingInteractableSettings
    {
    public:
        ENGINE_DECLARE_BASES(ShrineInteractableSettings, BuildingInteractableSettings);
        InteractableBuildingType BuildingType() const override { return InteractableBuildingType::Shrine; }
        int32_t BuildingId() const override { return static_cast<int32_t>(ShrineType); }
        void SetBuildingId(int32_t id) override { ShrineType = static_cast<Interactables::ShrineType>(id); }
        // The field hides the enum of the same name within the class, so the enum is qualified
        // here and in the cast above. With Xp = 1 and Spell = 2, SetBuildingId(2) makes this
        // Spell.
        Interactables::ShrineType ShrineType = Interactables::ShrineType::Xp;
    };

    class GateInteractableSettings final : public BuildingInteractableSettings
    {
    public:
        ENGINE_DECLARE_BASES(GateInteractableSettings, BuildingInteractableSettings);
        InteractableBuildingType BuildingType() const override { return InteractableBuildingType::Gate; }
        int32_t BuildingId() const override { return GateTypeId; }
        void SetBuildingId(int32_t id) override { GateTypeId = id; }
        // 1 marks a VIP gate.
        int32_t GateTypeId = 0;
    };

    // Differs from a plain building record only in keeping its id in OtherTypeId; its building
    // type is the inherited Other.
    class OtherInteractableSettings final : public BuildingInteractableSettings
    {
    public:
        ENGINE_DECLARE_BASES(OtherInteractableSettings, BuildingInteractableSettings);
        int32_t BuildingId() const override { return OtherTypeId; }
        void SetBuildingId(int32_t id) override { OtherTypeId = id; }
        int32_t OtherTypeId = 0;
    };

    class ChestInteractableSettings final : public BaseInteractableSettings, public IGuardedInteractable
    {
    public:
        ENGINE_DECLARE_BASES(ChestInteractableSettings, BaseInteractableSettings);
        MapInetractableType InetractableType() const override { return MapInetractableType::Chest; }
        int32_t GuardId() const override { return Guard; }

        // The chest's id in the chest catalogue.
        int32_t ChestReference = 0;
        int32_t Guard = 0;
        std::string Description;
    };

    class ResourceInteractableSettings final : public BaseInteractableSettings, public IGuardedInteractable
    {
    public:
        ENGINE_DECLARE_BASES(ResourceInteractableSettings, BaseInteractableSettings);
        MapInetractableType InetractableType() const override { return MapInetractableType::Resource; }
        int32_t GuardId() const override { return Guard; }

        // The pick-up kind's id (PickupId).
        int32_t Type = 0;
        int32_t ResourceId = 0;
        // Together with Type this can pick the object's template, where a prefab override covers
        // an inclusive value range for that kind.
        int32_t Value = 0;
        // Share weight of the dynamic amounts.
        float DynamicModificator = 0;
        std::string Description;
        int32_t Guard = 0;
    };
} // namespace Scripts::Runtime::Map::Interactables

namespace Scripts::Runtime::Map::Interactables
{
    // Files the building classes and the object-record set kinds for "$type" in designer files
    // (again is fine).
    void RegisterInteractableSettingsTypes();
} // namespace Scripts::Runtime::Map::Interactables

// The specialisations stand at global scope, after the classes: they specialise a template of
// another namespace, and the member pointers need complete types. They must also be seen before
// anything uses Describe for these types.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Interactables::UnitSetup>()
{
    using T = Scripts::Runtime::Map::Interactables::UnitSetup;
    return Record<T>("UnitSetup").Field("Unit", &T::Unit).Field("Level", &T::Level).Field("SlotCount", &T::SlotCount);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Interactables::BaseInteractableSettings>()
{
    using T = Scripts::Runtime::Map::Interactables::BaseInteractableSettings;
    return Record<T>("BaseInteractableSettings").Field("m_Id", &T::m_Id).Field("Region", &T::Region);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Interactables::BattleInteractableSettings>()
{
    using T = Scripts::Runtime::Map::Interactables::BattleInteractableSettings;
    // Base brings in m_Id and Region, so only the battle's own fields follow. The strings repeat
    // the members' spelling, including "SquadPowerModificatior"; renaming a member does not change
    // its string.
    return Record<T>("BattleInteractableSettings")
        .Base<Scripts::Runtime::Map::Interactables::BaseInteractableSettings>()
        .Field("UnitSetup", &T::UnitSetup)
        .Field("Power", &T::Power)
        .Field("DifficultyModificator", &T::DifficultyModificator)
        .Field("SquadPowerModificatior", &T::SquadPowerModificatior)
        .Field("HeroReference", &T::HeroReference)
        .Field("HeroLevel", &T::HeroLevel)
        .Field("Archetype", &T::Archetype)
        .Field("HeroRank", &T::HeroRank)
        .Field("Description", &T::Description)
        .Field("AdditionalData", &T::AdditionalData)
        .Field("OverrideHeroStats", &T::OverrideHeroStats);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Interactables::BuildingInteractableSettings>()
{
    using T = Scripts::Runtime::Map::Interactables::BuildingInteractableSettings;
    return Record<T>("BuildingInteractableSettings")
        .Base<Scripts::Runtime::Map::Interactables::BaseInteractableSettings>()
        .Field("Guard", &T::Guard)
        .Field("Description", &T::Description)
        .Field("m_BuildingId", &T::m_BuildingId);
}

// Describes a building subclass with exactly one field of its own; a class with more needs a
// written-out specialisation. #Class and #FieldName turn the arguments into the record and field
// names, so those always match the code.
#define ZELVAN_MAP_BUILDING_RECORD(Class, FieldName)                                                                   \
    template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Interactables::Class>()                \
    {                                                                                                                  \
        using T = Scripts::Runtime::Map::Interactables::Class;                                                         \
        return Record<T>(#Class).Base<Scripts::Runtime::Map::Interactables::BuildingInteractableSettings>().Field(     \
            #FieldName, &T::FieldName);                                                                                \
    }
// This expands to Record<T>("CastleInteractableSettings") with the building base and
// Field("CastleId", &T::CastleId). No semicolon is needed, as each line becomes a whole function
// definition.
ZELVAN_MAP_BUILDING_RECORD(CastleInteractableSettings, CastleId)
ZELVAN_MAP_BUILDING_RECORD(MineInteractableSettings, Mine)
ZELVAN_MAP_BUILDING_RECORD(ShrineInteractableSettings, ShrineType)
ZELVAN_MAP_BUILDING_RECORD(GateInteractableSettings, GateTypeId)
ZELVAN_MAP_BUILDING_RECORD(OtherInteractableSettings, OtherTypeId)
#undef ZELVAN_MAP_BUILDING_RECORD

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Interactables::ChestInteractableSettings>()
{
    using T = Scripts::Runtime::Map::Interactables::ChestInteractableSettings;
    return Record<T>("ChestInteractableSettings")
        .Base<Scripts::Runtime::Map::Interactables::BaseInteractableSettings>()
        .Field("ChestReference", &T::ChestReference)
        .Field("Guard", &T::Guard)
        .Field("Description", &T::Description);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Interactables::ResourceInteractableSettings>()
{
    using T = Scripts::Runtime::Map::Interactables::ResourceInteractableSettings;
    // As with the chest, the base is the common record and not the building one, so Guard and
    // Description are listed here again.
    return Record<T>("ResourceInteractableSettings")
        .Base<Scripts::Runtime::Map::Interactables::BaseInteractableSettings>()
        .Field("Type", &T::Type)
        .Field("ResourceId", &T::ResourceId)
        .Field("Value", &T::Value)
        .Field("DynamicModificator", &T::DynamicModificator)
        .Field("Description", &T::Description)
        .Field("Guard", &T::Guard);
}
