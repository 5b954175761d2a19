/*
 * Reads map settings from JSON literals through the asset type registry and checks the typed
 * objects that come out. RegisterTypes has to run before a document is read, and FromJson hands
 * back a base pointer that the tests cast to MapSettings. "$type" picks the class at several
 * levels: the asset, its interactable records, single buildings and map extensions. The tests
 * follow that choice through reading, through deep copies made by Instantiate, and through the
 * errors raised for names or values that do not fit.
 */
#include "game/Map/MapSettings.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/Map/Extensions/Kinds/GlobalBuffWithCounterMapExtentsion.h"
#include "game/Map/Extensions/Kinds/GlobalSpellWithCounterMapExtentsion.h"
#include "game/Map/Extensions/Kinds/PerksBuffMapExtension.h"
#include "game/Map/Interactables/DynamicMapInteractableSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

using namespace Scripts::Runtime::Map;
using namespace Scripts::Runtime::Map::Interactables;

namespace
{
    // Two tests read this document. It leaves out FogOfWarRevealRadius, the battle's HeroRank and
    // the "$type" of InteractableSettings on purpose, because the expectations on defaults and on
    // the plain record kind depend on those gaps.
    constexpr const char* Forest = R"({
        "$type": "MapSettings",
        "ProgressRewards": {"Rewards": [{"Portion": 0.5, "RewardChest": 3}]},
        "InteractableSettings": {
            "Battles": [{"m_Id": 4, "Power": 120, "AdditionalData": "final", "UnitSetup": [{"Unit": "Knight", "Level": 2, "SlotCount": 1}]}],
            "Resources": [{"m_Id": 5, "Type": 1, "Value": 300, "Guard": 4}],
            "Chests": [{"m_Id": 6, "ChestReference": 2}],
            "Buildings": [
                {"$type": "MineInteractableSettings", "m_Id": 7, "Guard": 4, "Mine": 3},
                {"$type": "GateInteractableSettings", "m_Id": 8, "GateTypeId": 1}
            ]
        },
        "AdditionalSettings": {"VIP_Id": 8, "DungeonsOnMap": [2]},
        "IsMovementRestricted": true,
        "MapExtensions": [],
        "MapMusic": "forest",
        "Features": [5, 7]
    })";
} // namespace

TEST(MapSettingsTest, ADesignerFileReadsWithItsBuildingClasses)
{
    // Registering twice must be harmless: the tests here each register for themselves and may
    // share one process, so a second call has to leave the registry usable.
    MapSettings::RegisterTypes();
    MapSettings::RegisterTypes();
    // The cast gives null when "$type" produced another class, so the assertion after it guards
    // the dereferences that follow.
    const auto asset = std::dynamic_pointer_cast<MapSettings>(Engine::DataAssetTypes::FromJson(Forest, "Forest"));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->FogOfWarRevealRadius, 9) << "left out, it keeps its default";
    EXPECT_TRUE(asset->IsMovementRestricted);
    // Features are written as enum numbers, 5 for Teleport and 7 for ShipTravel, and the list
    // keeps the order of the JSON.
    EXPECT_EQ(asset->Features, (std::vector<MapFeature>{MapFeature::Teleport, MapFeature::ShipTravel}));
    EXPECT_EQ(asset->AdditionalSettings.VIP_Id, 8);
    ASSERT_EQ(asset->ProgressRewards.Rewards.size(), 1u);
    EXPECT_FLOAT_EQ(asset->ProgressRewards.Rewards[0].Portion, 0.5f);

    const MapInteractablesSettings& objects = *asset->InteractableSettings;
    ASSERT_EQ(objects.Battles.size(), 1u);
    EXPECT_EQ(objects.Battles[0].Id(), 4);
    // HeroRank is missing from the battle record, so -1 is its default and not a value that was
    // read.
    EXPECT_EQ(objects.Battles[0].HeroRank, -1);
    EXPECT_EQ(objects.Battles[0].UnitSetup.at(0).Unit, "Knight");
    EXPECT_EQ(objects.Resources.at(0).GuardId(), 4);
    // The lookup takes only an m_Id and finds the list that holds it: 6 stands under "Chests".
    EXPECT_EQ(objects.GetInteractableType(6), MapInetractableType::Chest);
    ASSERT_EQ(objects.Buildings.size(), 2u);
    EXPECT_EQ(objects.GetBuildingType(7), InteractableBuildingType::Mine);
    // BuildingId is the common view of a field that differs by class; for the mine it comes from
    // "Mine": 3.
    EXPECT_EQ(objects.Buildings[0]->BuildingId(), static_cast<int32_t>(MineType::Wood));
    EXPECT_EQ(objects.GetBuildingType(8), InteractableBuildingType::Gate);

    // A private copy for a load with an override is a deep one.
    const auto copy = Engine::DataAsset::Instantiate(*asset);
    // The change goes through the copy, while objects still refers to the original asset. A copy
    // that shared its building pointers would change the value checked next.
    copy->InteractableSettings->Buildings[0]->SetBuildingId(1);
    EXPECT_EQ(objects.Buildings[0]->BuildingId(), static_cast<int32_t>(MineType::Wood));
}

TEST(MapSettingsTest, AMalformedRecordFailsNamingTheField)
{
    MapSettings::RegisterTypes();
    // "Tower" names no building class, and the record sits in a nested list, so the error has to
    // carry a path and not just a field name.
    const std::string bad =
        R"({"$type": "MapSettings", "InteractableSettings": {"Buildings": [{"$type": "Tower", "m_Id": 1}]}})";
    try
    {
        // FAIL ends the test when nothing is thrown. Its failure is no runtime_error by default,
        // so the handler below deals with the reader's error alone.
        Engine::DataAssetTypes::FromJson(bad, "maps/Forest");
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        const std::string message = error.what();
        // The catalogue puts the file's name before it.
        EXPECT_NE(message.find("InteractableSettings.Buildings[0]"), std::string::npos) << message;
        EXPECT_NE(message.find("Tower"), std::string::npos) << message;
    }
    // A value of the wrong JSON type, text where a number belongs, must raise an error as well and
    // not fall back to the default radius.
    EXPECT_THROW(Engine::DataAssetTypes::FromJson(R"({"$type": "MapSettings", "FogOfWarRevealRadius": "nine"})", "m"),
                 std::runtime_error);
}

TEST(MapSettingsTest, ADungeonMapAuthorsTheScalingKindOfObjectRecordsAndACopyKeepsItsKind)
{
    MapSettings::RegisterTypes();
    // Here "$type" stands inside InteractableSettings and replaces the default record class by a
    // derived one. The inherited "Battles" list is still read next to the fields the derived class
    // adds.
    const std::string dungeon = R"({"$type": "MapSettings", "InteractableSettings": {
        "$type": "DynamicMapInteractableSettings", "BattlePowerModifier": 2,
        "DynamicRanges": [{"Range": 1000, "PowerInterval": {"x": 10, "y": 20}}],
        "Battles": [{"m_Id": 3, "Power": 1, "DifficultyModificator": 1}]}})";
    const auto asset = std::dynamic_pointer_cast<MapSettings>(Engine::DataAssetTypes::FromJson(dungeon, "Crypt"));
    ASSERT_NE(asset, nullptr);
    const auto* dynamic = dynamic_cast<const DynamicMapInteractableSettings*>(asset->InteractableSettings.get());
    ASSERT_NE(dynamic, nullptr) << "the kind its \"$type\" names";
    EXPECT_FLOAT_EQ(dynamic->BattlePowerModifier, 2.0f);
    ASSERT_EQ(dynamic->DynamicRanges.size(), 1u);
    EXPECT_EQ(dynamic->Battles.at(0).Id(), 3);

    const auto copy = Engine::DataAsset::Instantiate(*asset);
    // Compares the pointers: the copy must own a separate record object.
    ASSERT_NE(copy->InteractableSettings, asset->InteractableSettings) << "records of its own";
    // Copying through the base class would slice the object and lose DynamicRanges, so both the
    // runtime type and a field of the derived class are checked.
    const auto* copied = dynamic_cast<const DynamicMapInteractableSettings*>(copy->InteractableSettings.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->DynamicRanges.size(), 1u);

    // Without "$type" the records are the plain kind, as the shipped maps write them.
    const auto plain = std::dynamic_pointer_cast<MapSettings>(Engine::DataAssetTypes::FromJson(Forest, "Forest"));
    ASSERT_NE(plain, nullptr);
    // Compares the exact runtime type. A dynamic_cast to MapInteractablesSettings would also
    // succeed for the dynamic kind and prove nothing.
    EXPECT_EQ(typeid(*plain->InteractableSettings), typeid(MapInteractablesSettings));
}

TEST(MapSettingsTest, TheExtensionsListNamesItsKindsByType)
{
    using namespace Scripts::Runtime::Map::MapExtensions;
    MapSettings::RegisterTypes();
    // One entry for each of three extension kinds. The first nests buffs inside conditional
    // groups, the second holds chances and a range, and the third has no fields besides its type.
    const std::string haunted = R"({"$type": "MapSettings", "MapExtensions": [
        {"$type": "GlobalBuffWithCounterMapExtentsionSettings", "DataKey": "curse",
         "Buffs": [{"Condition": {"ConditionType": 1},
                    "Buffs": [{"Buff": {"Name": "Curse", "Id": 901, "m_BuffTypeReference": "AttackBuff",
                                        "ModifyStatType": 2, "IsValueBased": true}, "Value": -2}]}],
         "CounterInteractable": "items/Amulet", "PreFightOverlay": "ui/CurseOverlay",
         "CounterViewReference": "ui/CurseCounter", "HasScreenOverlay": true, "ScreenOverlay": "ui/Mist"},
        {"$type": "GlobalSpellWithCounterMapExtentsionSettings", "DataKey": "storm", "Spell": "spells/Lightning",
         "HitPlayerChance": 0.25, "StackDamagePercentage": {"x": 0.1, "y": 0.3}, "CastChance": 0.5,
         "CounterViewAssetReference": "ui/StormCounter"},
        {"$type": "PerksBuffMapExtensionSettings"}]})";
    const auto asset = std::dynamic_pointer_cast<MapSettings>(Engine::DataAssetTypes::FromJson(haunted, "Haunted"));
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->MapExtensions.size(), 3u);

    // List order is kept, so index 0 is the curse, 1 the storm and 2 the perks entry.
    const auto* curse = dynamic_cast<const GlobalBuffWithCounterMapExtentsionSettings*>(asset->MapExtensions[0].get());
    ASSERT_NE(curse, nullptr);
    EXPECT_EQ(curse->DataKey, "curse");
    ASSERT_EQ(curse->Buffs.size(), 1u);
    ASSERT_NE(curse->Buffs[0], nullptr);
    // The condition type is written as a number too: 1 reads as Or.
    EXPECT_EQ(curse->Buffs[0]->Condition->ConditionType, Scripts::Runtime::Heroes::ConditionType::Or);
    ASSERT_EQ(curse->Buffs[0]->Buffs->size(), 1u);
    ASSERT_NE(curse->Buffs[0]->Buffs->at(0).Buff, nullptr);
    EXPECT_EQ(curse->Buffs[0]->Buffs->at(0).Buff->Name, "Curse");
    EXPECT_EQ(curse->Buffs[0]->Buffs->at(0).Value, -2);
    EXPECT_EQ(curse->CounterInteractable.Key(), "items/Amulet");
    EXPECT_EQ(curse->PreFightOverlay.Key(), "ui/CurseOverlay");
    EXPECT_EQ(curse->CounterViewReference.Key(), "ui/CurseCounter");
    EXPECT_TRUE(curse->HasScreenOverlay);
    EXPECT_EQ(curse->ScreenOverlay.Key(), "ui/Mist");
    // A reference that is missing from the JSON reads as one with an empty key and raises no
    // error.
    EXPECT_TRUE(curse->CounterOverlayReference.Key().empty()) << "left out";

    const auto* storm = dynamic_cast<const GlobalSpellWithCounterMapExtentsionSettings*>(asset->MapExtensions[1].get());
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(storm->DataKey, "storm");
    EXPECT_EQ(storm->Spell.Key(), "spells/Lightning");
    EXPECT_FLOAT_EQ(storm->HitPlayerChance, 0.25f);
    EXPECT_FLOAT_EQ(storm->StackDamagePercentage.y, 0.3f);
    EXPECT_FLOAT_EQ(storm->CastChance, 0.5f);
    EXPECT_EQ(storm->CounterViewAssetReference.Key(), "ui/StormCounter");
    EXPECT_FALSE(storm->HasScreenOverlay);

    EXPECT_NE(dynamic_cast<const PerksBuffMapExtensionSettings*>(asset->MapExtensions[2].get()), nullptr);

    // MapSettings is itself a registered name, as the outer object shows. The error must therefore
    // come from the class not fitting the list, not from an unknown name.
    EXPECT_THROW(Engine::DataAssetTypes::FromJson(
                     R"({"$type": "MapSettings", "MapExtensions": [{"$type": "MapSettings"}]})", "Bad"),
                 std::runtime_error)
        << "a class that is no map extension";
}
