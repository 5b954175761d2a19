#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Currencies/GameCurrencyRewards.h"
#include "game/Arena/ArenaRankConfiguration.h"

#include <cstdint>

namespace External_Assets::HexCombat::Scripts::Core
{
    class PlayerResult;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Rewards
{
    // What a finished battle pays in currencies, a designer asset: hero experience for every
    // battle, and arena score (trophies) for an arena battle.
    class BattleRewardConfig : public Engine::DataAssetOf<BattleRewardConfig>
    {
    public:
        using GameCurrency = Korvel::Framework::Currencies::GameCurrency;
        using CurrencyChange = Korvel::Framework::Currencies::CurrencyChange;
        using GameCurrencyRewards = Korvel::Framework::Currencies::GameCurrencyRewards;
        using PlayerResult = External_Assets::HexCombat::Scripts::Core::PlayerResult;
        using RankProgressDefinition = Arena::ArenaRankConfiguration::RankProgressDefinition;

        // The player-experience currency; carried, not paid here.
        Engine::AssetLink<GameCurrency> Experience;
        Engine::AssetLink<GameCurrency> HeroExperience;
        // The arena score (trophies).
        Engine::AssetLink<GameCurrency> Score;
        Engine::AssetLink<Arena::ArenaRankConfiguration> ArenaProgressConfig;

        // An arena battle's pay: hero experience, then the score at the player's current rank.
        GameCurrencyRewards GetRewards(const PlayerResult& playerResult, const PlayerResult& opponentResult,
                                       const Arena::IBattleProgressService& progress) const;
        // Any other battle's pay: hero experience.
        CurrencyChange GetBattleXP(const PlayerResult& playerResult, const PlayerResult& opponentResult) const;
        // The rank's WinRate for a win, else minus its LoseRate. std::logic_error without a rank
        // table.
        int32_t GetScore(const PlayerResult& playerResult, int32_t playerRank) const;
        // The health of the opponent's creatures lost (lost count × a creature's health, summed
        // in single precision, rounded half to even and saturated); the player's result and the
        // rank do not change it.
        static int32_t GetHeroXp(const PlayerResult& playerResult, const PlayerResult& opponentResult,
                                 const RankProgressDefinition* rankDefinition);
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::BattleRewardConfig>()
{
    using T = Scripts::Runtime::Rewards::BattleRewardConfig;
    return Record<T>("BattleRewardConfig")
        .Field("Experience", &T::Experience)
        .Field("HeroExperience", &T::HeroExperience)
        .Field("Score", &T::Score)
        .Field("ArenaProgressConfig", &T::ArenaProgressConfig);
}
