#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/AddressableUtils/AssetReferenceAuto.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Settings/SettingsID.h"
#include "game/Settings/MapSettingsCollection.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // The base values of one map from which a campaign that uses the migration offset rescales
    // its battle powers.
    struct MapMigrationPower
    {
        Korvel::Framework::Settings::StructSettingsID<Scripts::Runtime::Map::MapDefinition> Map;
        int64_t Start = 0;
        int64_t End = 0;
        float Modifier = 1;
    };

    class CampaignMapSettingsCollection;

    // A campaign named by its short id, found among the campaigns of the maps folder.
    class CampaignSettingsID final : public Korvel::Framework::Settings::SettingsID<CampaignMapSettingsCollection>
    {
    public:
        CampaignSettingsID() = default;
        explicit CampaignSettingsID(const Korvel::Framework::Settings::Guid& guid) : SettingsID(guid) {}

        // The loaded maps folder; null before the settings are loaded.
        Korvel::Framework::Settings::ISettingsCollection* GetCollection() const override;
    };

    // One campaign: its maps in campaign order, how it is shown, and the campaign after it.
    class CampaignMapSettingsCollection final : public MapSettingsCollection
    {
    public:
        KORVEL_SETTING(CampaignMapSettingsCollection, MapSettingsCollection);

        int32_t Id = 0;
        Engine::AssetRef CampaingViewViewPrefab;
        Engine::AssetRef Icon;
        Engine::AssetRef InfoButtonIcon;
        Korvel::Framework::Localization::LocalizedTermId Name;
        // Battle powers of this campaign come from MigrationOffset.
        bool UseMigrationOffset = false;
        // Counts the popups that hold its picture, also through a record read as const.
        mutable ::Utils::AssetReferenceSpriteAuto CampaignFinishedImage;
        Korvel::Framework::Localization::LocalizedTermId CampaignFinishedTextID;
        Korvel::Framework::Localization::LocalizedTermId CampaignedLockedTooltipTextID;
        std::vector<MapMigrationPower> MigrationOffset;
        // The campaign that follows; empty for none.
        CampaignSettingsID Next;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = CampaignMapSettingsCollection;
            return Engine::Reflect::Record<T>("CampaignMapSettingsCollection")
                .Base<MapSettingsCollection>()
                .Field("Id", &T::Id)
                .Field("CampaingViewViewPrefab", &T::CampaingViewViewPrefab)
                .Field("Icon", &T::Icon)
                .Field("InfoButtonIcon", &T::InfoButtonIcon)
                .Field("Name", &T::Name)
                .Field("UseMigrationOffset", &T::UseMigrationOffset)
                .Field("CampaignFinishedImage", &T::CampaignFinishedImage)
                .Field("CampaignFinishedTextID", &T::CampaignFinishedTextID)
                .Field("CampaignedLockedTooltipTextID", &T::CampaignedLockedTooltipTextID)
                .Field("MigrationOffset", &T::MigrationOffset)
                .Field("Next", &T::Next);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::MapMigrationPower>()
{
    using T = Scripts::Runtime::Settings::MapMigrationPower;
    return Record<T>("MapMigrationPower")
        .Field("Map", &T::Map)
        .Field("Start", &T::Start)
        .Field("End", &T::End)
        .Field("Modifier", &T::Modifier);
}
