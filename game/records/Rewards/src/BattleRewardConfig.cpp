/*
 * Works out what a finished battle pays, as pairs of a currency and a signed amount. Hero
 * experience comes from the opponent's units alone, while the score comes from the rank table and
 * from whether the player won. GetRewards joins both in one list, and GetBattleXP gives just the
 * experience part through the same calculation, so the two agree for the same results.
 */
#include "game/Rewards/BattleRewardConfig.h"

#include "engine/core/MathCs.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Combat/GameResult.h"
#include "game/Units/UnitStats.h"

#include <stdexcept>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        BattleRewardConfig::CurrencyChange Change(const Engine::AssetLink<BattleRewardConfig::GameCurrency>& currency,
                                                  int32_t value)
        {
            BattleRewardConfig::CurrencyChange change;
            change.Currency = currency;
            change.Value = value;
            return change;
        }
    } // namespace

    BattleRewardConfig::GameCurrencyRewards BattleRewardConfig::GetRewards(
        const PlayerResult& playerResult, const PlayerResult& opponentResult,
        const Arena::IBattleProgressService& progress) const
    {
        GameCurrencyRewards rewards;
        // Experience goes in first and score second. GetScore throws when no rank table is linked,
        // and then no list is returned at all.
        rewards.Rewards.push_back(Change(HeroExperience, GetHeroXp(playerResult, opponentResult, nullptr)));
        rewards.Rewards.push_back(Change(Score, GetScore(playerResult, progress.ArenaRank())));
        return rewards;
    }

    BattleRewardConfig::CurrencyChange BattleRewardConfig::GetBattleXP(const PlayerResult& playerResult,
                                                                       const PlayerResult& opponentResult) const
    {
        return Change(HeroExperience, GetHeroXp(playerResult, opponentResult, nullptr));
    }

    int32_t BattleRewardConfig::GetScore(const PlayerResult& playerResult, int32_t playerRank) const
    {
        const Arena::ArenaRankConfiguration* ranks = ArenaProgressConfig.Get();
        if (ranks == nullptr)
            throw std::logic_error("The battle reward table '" + Name() + "' names no arena rank table.");
        const RankProgressDefinition& rank = ranks->GetRange(playerRank);
        // Any result that is not a win takes the loss branch. A LoseRate of 20 is stored as a
        // positive number and comes back as -20.
        return playerResult.Win ? rank.WinRate : Engine::MathCs::WrappingNegate(rank.LoseRate);
    }

    int32_t BattleRewardConfig::GetHeroXp(const PlayerResult& playerResult, const PlayerResult& opponentResult,
                                          const RankProgressDefinition* rankDefinition)
    {
        (void)playerResult;
        (void)rankDefinition;
        // The sum stays in float and is rounded once at the end, so fractions of health add up
        // across units. 10 units of health 3 and 4 of health 12.5 give 30 + 50 = 80.
        float total = 0;
        for (const auto& unit : opponentResult.UnitState)
        {
            // A record without a unit has no creatures to count.
            if (unit == nullptr || unit->UnitTemplate() == nullptr)
                continue;
            total += static_cast<float>(unit->Count()) * unit->UnitTemplate()->CurrentStats().Health;
        }
        return Engine::MathCs::RoundToInt(total);
    }
} // namespace Scripts::Runtime::Rewards
