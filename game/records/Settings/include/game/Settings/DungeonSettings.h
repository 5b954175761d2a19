/*
 * Defines the settings record of a single dungeon, which DungeonSettingsCollection keeps in its
 * table by id. The members are plain data, filled through the names given in the private
 * description, and the inherited settings fields come in through the base.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Settings/SettingObject.h"
#include "framework/Settings/SettingsID.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Settings/CostSetup.h"
#include "game/Settings/DungeonClass.h"
#include "game/Settings/MapDefinition.h"

#include <cstdint>

namespace Miskana::Settings
{
    // One dungeon: its texts, its class and the price of entering it.
    class DungeonSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(DungeonSettings, Korvel::Framework::Settings::SettingObject);

        // Free ids are counted from 0, so -1 never equals an assigned one. With siblings 0, 1 and
        // 3, a dungeon added through the collection gets 2. Ids must be unique among siblings,
        // since the collection's table throws on a repeat, and that includes two dungeons both
        // left at -1.
        int32_t Id = -1;
        // The member shares its type's name, so the type is written with its full namespace.
        Scripts::Runtime::Map::DungeonClass DungeonClass = Scripts::Runtime::Map::DungeonClass::Bronze;
        Engine::AssetRef Icon;
        Korvel::Framework::Localization::LocalizedTermId NameId;
        Korvel::Framework::Localization::LocalizedTermId DescriptionSelectId;
        Korvel::Framework::Localization::LocalizedTermId DescriptionEnterId;
        Korvel::Framework::Localization::LocalizedTermId DescriptionFinishId;
        // The map the dungeon is played on, by its short id.
        Korvel::Framework::Settings::StructSettingsID<Scripts::Runtime::Map::MapDefinition> DungeonMap;
        Scripts::Runtime::Settings::CostSetup UnlockCost;
        Engine::AssetLink<Scripts::Runtime::Rewards::ZelvanRewardChest> RewardChest;
        Engine::AssetLink<Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition> UpgradeCard;

    private:
        friend struct Engine::Reflect::Access;
        // Private, and reached through the Access friend declared above. A member missing from
        // this list is not part of the description and keeps its default.
        static constexpr auto Describe()
        {
            using T = DungeonSettings;
            return Engine::Reflect::Record<T>("DungeonSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Id", &T::Id)
                .Field("DungeonClass", &T::DungeonClass)
                .Field("Icon", &T::Icon)
                .Field("NameId", &T::NameId)
                .Field("DescriptionSelectId", &T::DescriptionSelectId)
                .Field("DescriptionEnterId", &T::DescriptionEnterId)
                .Field("DescriptionFinishId", &T::DescriptionFinishId)
                .Field("DungeonMap", &T::DungeonMap)
                .Field("UnlockCost", &T::UnlockCost)
                .Field("RewardChest", &T::RewardChest)
                .Field("UpgradeCard", &T::UpgradeCard);
        }
    };
} // namespace Miskana::Settings
