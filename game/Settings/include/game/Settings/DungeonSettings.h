/*
 * Holds the data of one dungeon as public fields with defaults, and lists them in Describe so that
 * reflection can reach them by name.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Settings/SettingObject.h"
#include "game/Settings/CostSetup.h"

#include <cstdint>

namespace Miskana::Settings
{
    // One dungeon: its texts, its class and the price of entering it.
    class DungeonSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(DungeonSettings, Korvel::Framework::Settings::SettingObject);

        // Stays at -1 until data sets it, so an unfilled record is not mistaken for dungeon 0.
        int32_t Id = -1;
        // The dungeon class's number; its names come with the dungeon gameplay.
        int32_t DungeonClass = 0;
        Engine::AssetRef Icon;
        // The texts are held as term ids, not as the words themselves.
        Korvel::Framework::Localization::LocalizedTermId NameId;
        Korvel::Framework::Localization::LocalizedTermId DescriptionSelectId;
        Korvel::Framework::Localization::LocalizedTermId DescriptionEnterId;
        Korvel::Framework::Localization::LocalizedTermId DescriptionFinishId;
        Scripts::Runtime::Settings::CostSetup UnlockCost;

    private:
        // Describe is private, so the reflection code needs this friendship to call it.
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = DungeonSettings;
            // Each string names a field for reflection, separately from the C++ member name:
            // renaming a member need not change its string, while changing a string breaks the
            // match with data that uses the old one. A new member also needs a row here to be
            // seen.
            return Engine::Reflect::Record<T>("DungeonSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Id", &T::Id)
                .Field("DungeonClass", &T::DungeonClass)
                .Field("Icon", &T::Icon)
                .Field("NameId", &T::NameId)
                .Field("DescriptionSelectId", &T::DescriptionSelectId)
                .Field("DescriptionEnterId", &T::DescriptionEnterId)
                .Field("DescriptionFinishId", &T::DescriptionFinishId)
                .Field("UnlockCost", &T::UnlockCost);
        }
    };
} // namespace Miskana::Settings
