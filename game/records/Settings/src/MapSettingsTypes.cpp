/*
 * Registers the map, dungeon, gift and cinematics settings classes with SettingsTypes, each under
 * a string equal to its class name without the namespace.
 */
#include "SettingsTypeGroups.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/DungeonSettingsCollection.h"
#include "game/Settings/GiftsSettings.h"
#include "game/Settings/MapCinematicsSettingsCollection.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapMovementPointsSettings.h"
#include "game/Settings/MapPromotionSettingsCollection.h"
#include "game/Settings/MapSettingsCollection.h"
#include "game/Settings/MapsSettingsFolder.h"

namespace Scripts::Runtime::Settings::SettingsTypeGroups
{
    using Korvel::Framework::Settings::SettingsTypes;

    // The compiler checks the class in the angle brackets but not the string beside it, so a
    // misspelt name still builds, and renaming a class leaves its string as it was.
    void RegisterMaps()
    {
        SettingsTypes::Register<Scripts::Runtime::Settings::DungeonSettingsCollection>("DungeonSettingsCollection");
        SettingsTypes::Register<Miskana::Settings::DungeonSettings>("DungeonSettings");
        SettingsTypes::Register<Miskana::Settings::MapPromotionSettings>("MapPromotionSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapCinematicsSettings>("MapCinematicsSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::GiftsSettings>("GiftsSettings");
        // The collection is a type of its own with its own string, registered separately from
        // MapCinematicsSettings.
        SettingsTypes::Register<Scripts::Runtime::Settings::MapCinematicsSettingsCollection>(
            "MapCinematicsSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapMovementPointsSettings>("MapMovementPointsSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapPromotionSettingsCollection>(
            "MapPromotionSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapsSettingsFolder>("MapsSettingsFolder");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapSettingsCollection>("MapSettingsCollection");
        // Registered apart from MapSettingsCollection because the two classes are told apart at
        // run time: MapsSettingsFolder::Campaings picks campaigns by dynamic_cast, so a collection
        // counts as one only if it is an object of this class.
        SettingsTypes::Register<Scripts::Runtime::Settings::CampaignMapSettingsCollection>(
            "CampaignMapSettingsCollection");
        // This class lives in Runtime::Map rather than in a settings namespace, which its string
        // does not show.
        SettingsTypes::Register<Scripts::Runtime::Map::MapDefinition>("MapDefinition");
    }
} // namespace Scripts::Runtime::Settings::SettingsTypeGroups
