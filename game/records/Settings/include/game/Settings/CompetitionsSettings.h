#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/Settings/SettingObject.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Competitions/CompetitionMarketSlot.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Settings/RarityUnlock.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // The points for opening one chest.
    struct ChestCompetitionsScore
    {
        Scripts::Runtime::Rewards::ZelvanRewardChestReference Chest;
        int32_t Score = 0;
    };

    // The banner of the arenas from FromArena on.
    struct ArenaBanner
    {
        int32_t FromArena = 0;
        Engine::AssetRef Banner;
    };

    enum class MarketSlotType : int32_t
    {
        Currency = 0,
        ChestUnits = 1,
        ChestHeroes = 2,
        HeroMonthly = 3,
        UnitMonthly = 4,
        AvatarMonthly = 5,
    };

    // One slot of a competition market as the designers set it up.
    struct MarketSlotData
    {
        MarketSlotType Type = MarketSlotType::Currency;
        int32_t AmountPerReset = 0;
        Korvel::Framework::Currencies::CurrencyChange Price;
    };

    // How much of a currency a market slot gives, by arena rank.
    struct CurrencyValueInCompetition
    {
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
        std::vector<int32_t> ValueByArenaRank;
    };

    // Competition scoring and the competition markets (settings "CompetitionsSettings").
    class CompetitionsSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(CompetitionsSettings, Korvel::Framework::Settings::SettingObject);

        int32_t ScorePerArenaWin = 25;
        // May be fractional.
        float ScorePerStackKill = 1;
        int32_t ScorePerAdventureFinish = 35;
        int32_t ScorePerChestOpen = 5;
        int32_t ScorePerAdventureArmyDefeated = 1;
        int32_t ScorePerAdventureBuildingDefeated = 10;
        int32_t ScorePerAdventurePremiumZoneUnlocked = 35;
        int32_t ScorePerAdventureVipZoneUnlocked = 15;
        // The lowest arena rank at which competitions are on.
        int32_t MinArenaRank = 4;
        std::vector<ArenaBanner> ArenaBanners;
        std::vector<RarityUnlock> UnitRarityUnlocks;
        std::vector<RarityUnlock> HeroRarityUnlocks;
        std::vector<MarketSlotData> WeeklyMarketSlots;
        std::vector<MarketSlotData> MonthlyMarketSlots;
        std::vector<Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>> WeeklyMarketCurrencyPool;
        std::vector<Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>> MonthlyMarketCurrencyPool;
        std::vector<Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>>
            WeeklyMarketChestUnitsPool;
        std::vector<Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>>
            WeeklyMarketChestHeroesPool;
        std::vector<Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>>
            MonthlyMarketChestUnitsPool;
        std::vector<Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>>
            MonthlyMarketChestHeroesPool;
        std::vector<::Scripts::Cards::UnitCardReference> MonthlyMarketUnitPool;
        std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference> MonthlyMarketHeroPool;
        std::vector<Engine::AssetLink<ProfileAvatarSettings>> MonthlyMarketProfileAvatarPool;
        // Offered instead of a hero, a unit or an avatar the player cannot get.
        Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> BackupHeroChest;
        Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> BackupUnitChest;
        Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> BackupAvatarChest;
        // Price divisors of the basic and the premium competition currency.
        int32_t CompetitionCurrencyBasicValue = 0;
        int32_t CompetitionCurrencyPremiumValue = 0;
        std::vector<CurrencyValueInCompetition> CurrencyValues;
        std::vector<ChestCompetitionsScore> ChestCompetitionsScores;

        // The first entry for the chest id; 0, with the warning "No entry for chest '<type>'
        // (id:<id>).", when none has it.
        int32_t GetChestScore(int32_t chestId, std::string_view chestTypeName) const;
        // The first entry whose reference has that name (case-sensitive); 0 with a warning.
        int32_t GetChestScore(std::string_view chestName) const;
        // The smallest and largest score of at least 1; (INT32_MAX, INT32_MIN) when none.
        std::pair<int32_t, int32_t> GetChestScoreRange() const;

        // Sets the slot's reward from the id stored for it: a card id for heroes and units, a
        // currency id, an avatar's or a chest type's asset name. An id that matches nothing sets
        // the reward to null; a card or currency id that is not a number leaves the slot as it is.
        void FillRewardBasedOnType(Scripts::Runtime::Competitions::CompetitionMarketSlot& slot,
                                   const std::string& rewardId) const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = CompetitionsSettings;
            return Engine::Reflect::Record<T>("CompetitionsSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("ScorePerArenaWin", &T::ScorePerArenaWin)
                .Field("ScorePerStackKill", &T::ScorePerStackKill)
                .Field("ScorePerAdventureFinish", &T::ScorePerAdventureFinish)
                .Field("ScorePerChestOpen", &T::ScorePerChestOpen)
                .Field("ScorePerAdventureArmyDefeated", &T::ScorePerAdventureArmyDefeated)
                .Field("ScorePerAdventureBuildingDefeated", &T::ScorePerAdventureBuildingDefeated)
                .Field("ScorePerAdventurePremiumZoneUnlocked", &T::ScorePerAdventurePremiumZoneUnlocked)
                .Field("ScorePerAdventureVipZoneUnlocked", &T::ScorePerAdventureVipZoneUnlocked)
                .Field("MinArenaRank", &T::MinArenaRank)
                .Field("ArenaBanners", &T::ArenaBanners)
                .Field("UnitRarityUnlocks", &T::UnitRarityUnlocks)
                .Field("HeroRarityUnlocks", &T::HeroRarityUnlocks)
                .Field("WeeklyMarketSlots", &T::WeeklyMarketSlots)
                .Field("MonthlyMarketSlots", &T::MonthlyMarketSlots)
                .Field("WeeklyMarketCurrencyPool", &T::WeeklyMarketCurrencyPool)
                .Field("MonthlyMarketCurrencyPool", &T::MonthlyMarketCurrencyPool)
                .Field("WeeklyMarketChestUnitsPool", &T::WeeklyMarketChestUnitsPool)
                .Field("WeeklyMarketChestHeroesPool", &T::WeeklyMarketChestHeroesPool)
                .Field("MonthlyMarketChestUnitsPool", &T::MonthlyMarketChestUnitsPool)
                .Field("MonthlyMarketChestHeroesPool", &T::MonthlyMarketChestHeroesPool)
                .Field("MonthlyMarketUnitPool", &T::MonthlyMarketUnitPool)
                .Field("MonthlyMarketHeroPool", &T::MonthlyMarketHeroPool)
                .Field("MonthlyMarketProfileAvatarPool", &T::MonthlyMarketProfileAvatarPool)
                .Field("BackupHeroChest", &T::BackupHeroChest)
                .Field("BackupUnitChest", &T::BackupUnitChest)
                .Field("BackupAvatarChest", &T::BackupAvatarChest)
                .Field("CompetitionCurrencyBasicValue", &T::CompetitionCurrencyBasicValue)
                .Field("CompetitionCurrencyPremiumValue", &T::CompetitionCurrencyPremiumValue)
                .Field("CurrencyValues", &T::CurrencyValues)
                .Field("ChestCompetitionsScores", &T::ChestCompetitionsScores);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::ChestCompetitionsScore>()
{
    using T = Scripts::Runtime::Settings::ChestCompetitionsScore;
    return Record<T>("ChestCompetitionsScore").Field("Chest", &T::Chest).Field("Score", &T::Score);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::ArenaBanner>()
{
    using T = Scripts::Runtime::Settings::ArenaBanner;
    return Record<T>("ArenaBanner").Field("FromArena", &T::FromArena).Field("Banner", &T::Banner);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::MarketSlotData>()
{
    using T = Scripts::Runtime::Settings::MarketSlotData;
    return Record<T>("MarketSlotData")
        .Field("Type", &T::Type)
        .Field("AmountPerReset", &T::AmountPerReset)
        .Field("Price", &T::Price);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CurrencyValueInCompetition>()
{
    using T = Scripts::Runtime::Settings::CurrencyValueInCompetition;
    return Record<T>("CurrencyValueInCompetition")
        .Field("Currency", &T::Currency)
        .Field("ValueByArenaRank", &T::ValueByArenaRank);
}
