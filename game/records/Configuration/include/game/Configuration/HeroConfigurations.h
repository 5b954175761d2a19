#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/Players/HeroAbility.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}

namespace Scripts::Runtime::Configuration
{
    // The army and spell slots the player has from one progression rank on.
    struct RankHeroSlostsCount
    {
        int32_t Rank = 0;
        int32_t UnitSlots = 0;
        int32_t SpellSlots = 0;
    };

    // What ranking a hero up from one rank takes and allows.
    struct HeroCardUpgradeDetails
    {
        int32_t CardsNeededForNextLevel = 0;
        int32_t MaxLevel = 0;
        std::vector<Korvel::Framework::Currencies::CurrencyChange> Resources;

        // The card upgrade record with these three values; its other fields keep their defaults.
        operator ::Scripts::Cards::ZelvanCardUpgrade() const;
    };

    struct HeroRankSettings
    {
        int32_t Rank = 0;
        HeroCardUpgradeDetails UpgradeDetails;
    };

    struct HeroRaritySetting
    {
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Rarity;
        std::vector<HeroRankSettings> Ranks;
    };

    struct HeroRarityRankCosts
    {
        std::vector<HeroRaritySetting> Settings;
    };

    struct HeroAbilityLevelSettings
    {
        int32_t Level = 0;
        std::vector<Korvel::Framework::Currencies::CurrencyChange> UpgradeCost;
    };

    struct HeroAbilityTierLevelSetup
    {
        Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::AbilityTier> Tier;
        std::vector<HeroAbilityLevelSettings> Levels;
    };

    struct HeroAbilityUpgradeCosts
    {
        std::vector<HeroAbilityTierLevelSetup> Settings;
    };

    // The progression tables of all heroes: slots per progression rank, rank-up costs per card
    // rarity and rank, and ability level costs per ability tier. The lookup tables are built from
    // the designer lists on first use and kept; a key the tables lack is a data error, reported
    // as std::out_of_range naming it, and a key listed twice fails the build of its table.
    class HeroConfigurations : public Engine::DataAssetOf<HeroConfigurations>
    {
    public:
        using RankMap = std::map<int32_t, HeroRankSettings>;

        // Below rank 1 the first row; else the row of that rank; else the last row.
        const RankHeroSlostsCount& GetRankSlotConfig(int rank) const;
        int GetUnitSlotCount(int rank) const { return GetRankSlotConfig(rank).UnitSlots; }
        int GetSpelltSlotCount(int rank) const { return GetRankSlotConfig(rank).SpellSlots; }
        // The rank of the first row with more unit slots than `index` (the rank the slot at that
        // zero-based position opens at); the last row's rank when no row has that many.
        int GetUnitSlotUnlockRank(int index) const;
        int GetSpelltSlotUnlockRank(int index) const;

        ::Scripts::Cards::ZelvanCardUpgrade GetSettings(const Korvel::Framework::MetaCards::GameCardRarity& rarity,
                                                        int rank) const;
        // The hero must be a card too (std::bad_cast otherwise); its rarity and rank.
        ::Scripts::Cards::ZelvanCardUpgrade GetHeroUpgradeDetails(
            const External_Assets::HexCombat::Scripts::Core::IPlayerHero& hero) const;
        // The largest rank listed for the rarity.
        int GetHeroMaxRank(const Korvel::Framework::MetaCards::GameCardRarity& rarity) const;
        const RankMap& GetHeroRaritySetup(int rarity) const;
        // A request for level 1 is answered with the level-2 row.
        const HeroAbilityLevelSettings& GetAbilitySettings(
            const External_Assets::HexCombat::Scripts::Core::Players::AbilityTier& tier, int level) const;

        std::vector<RankHeroSlostsCount> RankSlotConfiguration;
        HeroRarityRankCosts RarityRankConfiguration;
        HeroAbilityUpgradeCosts AbilityUpgradeConfiguration;

    private:
        const std::map<int32_t, RankMap>& RankSetup() const;
        const std::map<int32_t, std::map<int32_t, HeroAbilityLevelSettings>>& AbilityLevelSetup() const;

        mutable std::optional<std::map<int32_t, RankMap>> m_RankSetup;
        // Keyed by tier value: tiers with one value are one tier.
        mutable std::optional<std::map<int32_t, std::map<int32_t, HeroAbilityLevelSettings>>> m_AbilityLevelSetup;
    };
} // namespace Scripts::Runtime::Configuration

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::RankHeroSlostsCount>()
{
    using T = Scripts::Runtime::Configuration::RankHeroSlostsCount;
    return Record<T>("RankHeroSlostsCount")
        .Field("Rank", &T::Rank)
        .Field("UnitSlots", &T::UnitSlots)
        .Field("SpellSlots", &T::SpellSlots);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::HeroCardUpgradeDetails>()
{
    using T = Scripts::Runtime::Configuration::HeroCardUpgradeDetails;
    return Record<T>("HeroCardUpgradeDetails")
        .Field("CardsNeededForNextLevel", &T::CardsNeededForNextLevel)
        .Field("MaxLevel", &T::MaxLevel)
        .Field("Resources", &T::Resources);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::HeroRankSettings>()
{
    using T = Scripts::Runtime::Configuration::HeroRankSettings;
    return Record<T>("HeroRankSettings").Field("Rank", &T::Rank).Field("UpgradeDetails", &T::UpgradeDetails);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::HeroRaritySetting>()
{
    using T = Scripts::Runtime::Configuration::HeroRaritySetting;
    return Record<T>("HeroRaritySetting").Field("Rarity", &T::Rarity).Field("Ranks", &T::Ranks);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::HeroRarityRankCosts>()
{
    using T = Scripts::Runtime::Configuration::HeroRarityRankCosts;
    return Record<T>("HeroRarityRankCosts").Field("Settings", &T::Settings);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::HeroAbilityLevelSettings>()
{
    using T = Scripts::Runtime::Configuration::HeroAbilityLevelSettings;
    return Record<T>("HeroAbilityLevelSettings").Field("Level", &T::Level).Field("UpgradeCost", &T::UpgradeCost);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::HeroAbilityTierLevelSetup>()
{
    using T = Scripts::Runtime::Configuration::HeroAbilityTierLevelSetup;
    return Record<T>("HeroAbilityTierLevelSetup").Field("Tier", &T::Tier).Field("Levels", &T::Levels);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::HeroAbilityUpgradeCosts>()
{
    using T = Scripts::Runtime::Configuration::HeroAbilityUpgradeCosts;
    return Record<T>("HeroAbilityUpgradeCosts").Field("Settings", &T::Settings);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::HeroConfigurations>()
{
    using T = Scripts::Runtime::Configuration::HeroConfigurations;
    return Record<T>("HeroConfigurations")
        .Field("RankSlotConfiguration", &T::RankSlotConfiguration)
        .Field("RarityRankConfiguration", &T::RarityRankConfiguration)
        .Field("AbilityUpgradeConfiguration", &T::AbilityUpgradeConfiguration);
}
