/*
 * Defines the records that make up the remote configuration and describes their fields for the
 * JSON reader and writer. The structs carry the initial values, which also stand in for keys that
 * a fetched text leaves out. The Describe specializations below pair JSON keys with members, and
 * nested records are described one by one so that the outer one can be read through them. A new
 * field therefore needs two edits: the member with its initial value, and its line in the matching
 * description.
 */
#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::RemoteConfig
{
    // Being a record of its own, this is a nested object in the JSON: {"Challenges": {"Enabled":
    // true}}.
    struct RemoteChallenges
    {
        bool Enabled = false;
    };

    // RemoteConfiguration has a member of the same name. It spells out this type with its full
    // namespace, because inside that class the plain name means the member.
    struct ArenaChestSkipConfig
    {
        bool AdSkipEnabled = false;
        float SkipPortion = 0.5f;
        float MaxSkipsPerSlot = 1.0f;
    };

    struct MapBattlesPowerOverride
    {
        int32_t MapId = 0;
        // An override made without a multiplier holds 0, not a neutral 1.
        float PowerMultiplier = 0;
    };

    // Wraps the list in an object, so the JSON is {"Overrides": [{"MapId": 4, "PowerMultiplier":
    // 1.5}]} and not a bare array.
    struct MapBattlesPowerOverrides
    {
        std::vector<MapBattlesPowerOverride> Overrides;
    };

    // An aggregate that can be filled by position, as in {1, "promo", "pkg", 60, 3, 10, true,
    // "url"}. A member inserted in the middle would shift the values of such lists, and where the
    // types happen to fit the compiler would not object.
    struct RemotePromoItem
    {
        int32_t Priority = 0;
        std::string Id;
        std::string PackageName;
        int32_t DurationSec = 0;
        int32_t MaxImpressions = 0;
        int32_t GemsReward = 0;
        bool ConditionIsPayer = false;
        std::string ImageUrl;
    };

    // The remotely tunable values, read once during the start.
    struct RemoteConfiguration
    {
        // From here on the initial values are part of the behaviour: a fetched text without a key
        // gets the value written here, not the one in the build's default record. The default
        // record replaces the fetched one as a whole and is never merged into it.
        int32_t Version = 0;
        int32_t TestingGroup = 0;
        bool LoginRewardsEnabled = false;
        bool GameplayTimeRewardsEnabled = false;
        bool AllowGameplayRewardsDailyReset = false;
        int32_t ProductIdOverride = 0;
        RemoteChallenges Challenges;
        bool GoogleCMPEnabled = false;
        std::string PROJECT_ID;
        std::string BACKEND_API_BASED_URL;
        bool Roi360Enabled = false;
        int32_t ChestRewardScalingVariant = 0;
        int32_t UnitHealingVariant = 0;
        ::Scripts::Runtime::RemoteConfig::ArenaChestSkipConfig ArenaChestSkipConfig;
        bool UseVipGateWithPreview = false;
        bool MapFeatureMerchantEnabled = false;
        bool AdventureEnabled = false;
        std::string FirstTimeOfferVariant;
        bool OffersABTestEnabled = false;
        bool HolidayOffersEnabled = false;
        bool QuarnOffersEnabled = false;
        bool ArenaChestABTestEnabled = false;
        // The one number here that doesn't start at 0. Fetching "{}" gives 3600 even when the
        // build's default record says 10.
        int32_t CompetitionsUpdateCheckTimerSeconds = 3600;
        // Stays empty when the key is left out, even if the build's default record lists items.
        std::vector<RemotePromoItem> CrossPromoItems;
        ::Scripts::Runtime::RemoteConfig::MapBattlesPowerOverrides MapBattlesPowerOverrides;

        // "Version: {0}, TestingGroup: {1}, GoogleCMPEnabled: {2}, Roi360Enabled: {3}".
        std::string ToString() const;
    };
} // namespace Scripts::Runtime::RemoteConfig

namespace Engine::Reflect
{
    // Being constexpr makes the specialization inline too, so several source files may include
    // this header without defining it twice. It must be visible before Describe is first used for
    // the type, which is why it stands beside the struct.
    template <> constexpr auto Describe<Scripts::Runtime::RemoteConfig::RemoteChallenges>()
    {
        using T = Scripts::Runtime::RemoteConfig::RemoteChallenges;
        // The text is the JSON key and the pointer names the member. Renaming the member alone
        // leaves the JSON as it was; changing the text breaks the match with records already
        // written.
        return Record<T>("RemoteChallenges").Field("Enabled", &T::Enabled);
    }

    template <> constexpr auto Describe<Scripts::Runtime::RemoteConfig::ArenaChestSkipConfig>()
    {
        using T = Scripts::Runtime::RemoteConfig::ArenaChestSkipConfig;
        return Record<T>("ArenaChestSkipConfig")
            .Field("AdSkipEnabled", &T::AdSkipEnabled)
            .Field("SkipPortion", &T::SkipPortion)
            .Field("MaxSkipsPerSlot", &T::MaxSkipsPerSlot);
    }

    template <> constexpr auto Describe<Scripts::Runtime::RemoteConfig::MapBattlesPowerOverride>()
    {
        using T = Scripts::Runtime::RemoteConfig::MapBattlesPowerOverride;
        return Record<T>("MapBattlesPowerOverride")
            .Field("MapId", &T::MapId)
            .Field("PowerMultiplier", &T::PowerMultiplier);
    }

    template <> constexpr auto Describe<Scripts::Runtime::RemoteConfig::MapBattlesPowerOverrides>()
    {
        using T = Scripts::Runtime::RemoteConfig::MapBattlesPowerOverrides;
        return Record<T>("MapBattlesPowerOverrides").Field("Overrides", &T::Overrides);
    }

    // Used for the elements of CrossPromoItems, which are read and written as objects with these
    // keys.
    template <> constexpr auto Describe<Scripts::Runtime::RemoteConfig::RemotePromoItem>()
    {
        using T = Scripts::Runtime::RemoteConfig::RemotePromoItem;
        return Record<T>("RemotePromoItem")
            .Field("Priority", &T::Priority)
            .Field("Id", &T::Id)
            .Field("PackageName", &T::PackageName)
            .Field("DurationSec", &T::DurationSec)
            .Field("MaxImpressions", &T::MaxImpressions)
            .Field("GemsReward", &T::GemsReward)
            .Field("ConditionIsPayer", &T::ConditionIsPayer)
            .Field("ImageUrl", &T::ImageUrl);
    }

    // Comes after the descriptions of the nested records, so those are already declared when this
    // one leads to them.
    template <> constexpr auto Describe<Scripts::Runtime::RemoteConfig::RemoteConfiguration>()
    {
        using T = Scripts::Runtime::RemoteConfig::RemoteConfiguration;
        // A member missing from this chain is invisible to the JSON code: it is neither written
        // into the default text nor read from a fetched one, and keeps its initial value. Tests
        // that compare two records by their JSON would not notice it.
        return Record<T>("RemoteConfiguration")
            .Field("Version", &T::Version)
            .Field("TestingGroup", &T::TestingGroup)
            .Field("LoginRewardsEnabled", &T::LoginRewardsEnabled)
            .Field("GameplayTimeRewardsEnabled", &T::GameplayTimeRewardsEnabled)
            .Field("AllowGameplayRewardsDailyReset", &T::AllowGameplayRewardsDailyReset)
            .Field("ProductIdOverride", &T::ProductIdOverride)
            .Field("Challenges", &T::Challenges)
            .Field("GoogleCMPEnabled", &T::GoogleCMPEnabled)
            .Field("PROJECT_ID", &T::PROJECT_ID)
            .Field("BACKEND_API_BASED_URL", &T::BACKEND_API_BASED_URL)
            .Field("Roi360Enabled", &T::Roi360Enabled)
            .Field("ChestRewardScalingVariant", &T::ChestRewardScalingVariant)
            .Field("UnitHealingVariant", &T::UnitHealingVariant)
            .Field("ArenaChestSkipConfig", &T::ArenaChestSkipConfig)
            .Field("UseVipGateWithPreview", &T::UseVipGateWithPreview)
            .Field("MapFeatureMerchantEnabled", &T::MapFeatureMerchantEnabled)
            .Field("AdventureEnabled", &T::AdventureEnabled)
            .Field("FirstTimeOfferVariant", &T::FirstTimeOfferVariant)
            .Field("OffersABTestEnabled", &T::OffersABTestEnabled)
            .Field("HolidayOffersEnabled", &T::HolidayOffersEnabled)
            .Field("QuarnOffersEnabled", &T::QuarnOffersEnabled)
            .Field("ArenaChestABTestEnabled", &T::ArenaChestABTestEnabled)
            .Field("CompetitionsUpdateCheckTimerSeconds", &T::CompetitionsUpdateCheckTimerSeconds)
            .Field("CrossPromoItems", &T::CrossPromoItems)
            .Field("MapBattlesPowerOverrides", &T::MapBattlesPowerOverrides);
    }
} // namespace Engine::Reflect
