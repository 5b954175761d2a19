#pragma once

#include "engine/assets/AssetLink.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/BattleResult.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Competitions/CompetitionType.h"

#include <cstdint>

namespace Scripts::Runtime::Arena
{
    class ArenaRankConfiguration;
    class IBattleProgressService;
} // namespace Scripts::Runtime::Arena

namespace Scripts::Runtime::ChestSlots
{
    class IZelvanChestSlotsService;
}

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
}

namespace Scripts::Runtime::Rewards
{
    class BattleRewardConfig;
    class IRewardChestDefinitions;
} // namespace Scripts::Runtime::Rewards

namespace Scripts::Runtime::Battle
{
    // What a finished battle earns, as reward set-ups: hero experience and competition points
    // for every battle; for an arena battle the trophies (never below the rank's floor) and, when
    // won with a chest slot free, the next chest of the cycle.
    class BattleRewards
    {
    public:
        using RewardSetups = External_Assets::HexCombat::Scripts::Core::BattleResult::RewardSetups;
        using BattleSourceData = External_Assets::HexCombat::Scripts::Core::BattleSourceData;
        using CurrencyLink = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>;

        struct Scoring
        {
            int32_t ScorePerArenaWin = 0;
            float ScorePerStackKill = 0.0f;
            int32_t ScorePerAdventureFinish = 0;
        };

        // Without a reward table there is no currency line; without the chests, the slots or
        // the chest roll no chest (and the cycle stays); without competitions no points.
        struct Neighbours
        {
            Arena::IBattleProgressService* Progress = nullptr;
            const Player::IPlayerDetails* Details = nullptr;
            // The trophy floor of each rank.
            const Arena::ArenaRankConfiguration* Ranks = nullptr;
            const Rewards::BattleRewardConfig* Config = nullptr;
            Rewards::IRewardChestDefinitions* Chests = nullptr;
            const ChestSlots::IZelvanChestSlotsService* Slots = nullptr;
            const Competitions::ICompetitionsService* Competitions = nullptr;
            // The trophies and the competition points.
            CurrencyLink Score;
            CurrencyLink CompetitionsScorePoints;
            Scoring Points;
        };

        explicit BattleRewards(Neighbours neighbours);

        // Arena battles go to CreateArenaBattleRewards; any other battle earns one currency
        // set-up. std::invalid_argument without both sides' results.
        RewardSetups GetAfterFightRewards(const Analytics::BattleStatistics& stats, const BattleSourceData* source);
        // The chest set-up (its rank left to the battle's) before the currency set-up.
        RewardSetups CreateArenaBattleRewards(const Analytics::BattleStatistics& stats);

    private:
        bool CompetitionOf(Competitions::CompetitionType type) const;

        Neighbours m_Neighbours;
    };
} // namespace Scripts::Runtime::Battle
