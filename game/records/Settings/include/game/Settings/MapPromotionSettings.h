/*
 * Holds the authored data of one promotion gate: which map it stands on, what unlocking costs and
 * what it grants. The class has no logic of its own; its public fields are plain values, and
 * Describe exposes them by name to reflection. Promotions are gathered in
 * MapPromotionSettingsCollection, which keeps them by Id.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Settings/SettingObject.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Settings/CostSetup.h"
#include "game/Settings/DungeonClass.h"

#include <cstdint>

namespace Miskana::Settings
{
    // A gate on a map that the player unlocks for a price.
    class MapPromotionSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(MapPromotionSettings, Korvel::Framework::Settings::SettingObject);

        // The promotion's own id, not the map's, which is MapID. It starts at -1 while MapID
        // starts at 0, so a promotion without an id does not look like number 0.
        int32_t Id = -1;
        Scripts::Runtime::Map::DungeonClass PromotionClass = Scripts::Runtime::Map::DungeonClass::Bronze;
        Engine::AssetRef Icon;
        Korvel::Framework::Localization::LocalizedTermId NameId;
        Korvel::Framework::Localization::LocalizedTermId MapNameTerm;
        // The map the gate stands on, and where on it.
        int32_t MapID = 0;
        Engine::Vector2 MapPosition;
        Scripts::Runtime::Settings::CostSetup UnlockCost;
        Scripts::Runtime::Rewards::ZelvanRewardChestReference RewardChestReference;
        Scripts::Runtime::Rewards::ZelvanRewardChestReference RewardChestReference2;
        // The first reward names the unit this promotion promotes.
        Engine::AssetLink<Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition> UpgradeCard;

    private:
        friend struct Engine::Reflect::Access;
        // A new field needs a line here too, or reflection does not know it. The compiler checks
        // the member pointer but not the string beside it, so renaming a member leaves its
        // reflected name as it was.
        static constexpr auto Describe()
        {
            using T = MapPromotionSettings;
            return Engine::Reflect::Record<T>("MapPromotionSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Id", &T::Id)
                .Field("PromotionClass", &T::PromotionClass)
                .Field("Icon", &T::Icon)
                .Field("NameId", &T::NameId)
                .Field("MapNameTerm", &T::MapNameTerm)
                .Field("MapID", &T::MapID)
                .Field("MapPosition", &T::MapPosition)
                .Field("UnlockCost", &T::UnlockCost)
                .Field("RewardChestReference", &T::RewardChestReference)
                .Field("RewardChestReference2", &T::RewardChestReference2)
                .Field("UpgradeCard", &T::UpgradeCard);
        }
    };
} // namespace Miskana::Settings
