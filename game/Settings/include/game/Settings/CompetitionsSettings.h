#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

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

    // Competition scoring (settings "CompetitionsSettings").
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
        int32_t CompetitionCurrencyBasicValue = 0;
        int32_t CompetitionCurrencyPremiumValue = 0;
        std::vector<ChestCompetitionsScore> ChestCompetitionsScores;

        // The first entry for the chest id; 0, with the warning "No entry for chest '<type>'
        // (id:<id>).", when none has it.
        int32_t GetChestScore(int32_t chestId, std::string_view chestTypeName) const;
        // The first entry whose reference has that name (case-sensitive); 0 with a warning.
        int32_t GetChestScore(std::string_view chestName) const;
        // The smallest and largest score of at least 1; (INT32_MAX, INT32_MIN) when none.
        std::pair<int32_t, int32_t> GetChestScoreRange() const;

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
                .Field("CompetitionCurrencyBasicValue", &T::CompetitionCurrencyBasicValue)
                .Field("CompetitionCurrencyPremiumValue", &T::CompetitionCurrencyPremiumValue)
                .Field("ChestCompetitionsScores", &T::ChestCompetitionsScores);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::ChestCompetitionsScore>()
{
    using T = Scripts::Runtime::Settings::ChestCompetitionsScore;
    return Record<T>("ChestCompetitionsScore").Field("Chest", &T::Chest).Field("Score", &T::Score);
}
