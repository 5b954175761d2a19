/*
 * Checks what a battle pays: hero experience from the opponent's dead creatures, then arena score
 * from the rank table. Table builds a configuration with two currencies and two ranks, and the
 * cases compare its answers with sums worked out by hand.
 */
#include "RewardsFakes.h"

#include "game/Rewards/BattleRewardConfig.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace RewardsTests;
using Scripts::Runtime::Rewards::BattleRewardConfig;

namespace
{
    std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Currency(int id, const std::string& name)
    {
        auto currency = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
        currency->SetId(id);
        currency->SetName(name);
        return currency;
    }

    BattleRewardConfig Table()
    {
        BattleRewardConfig table;
        table.HeroExperience = Currency(6, "HeroExperience");
        table.Score = Currency(4, "Score");
        auto ranks = Engine::DataAsset::Create<Scripts::Runtime::Arena::ArenaRankConfiguration>();
        // All four rates differ, so a mix-up of ranks or outcomes shows in the result.
        ranks->RanksDefinition.resize(2);
        ranks->RanksDefinition[0].Rank = 1;
        ranks->RanksDefinition[0].WinRate = 30;
        ranks->RanksDefinition[0].LoseRate = 10;
        ranks->RanksDefinition[1].Rank = 2;
        ranks->RanksDefinition[1].WinRate = 25;
        ranks->RanksDefinition[1].LoseRate = 20;
        table.ArenaProgressConfig = ranks;
        return table;
    }
} // namespace

TEST(BattleRewardConfigTest, HeroExperienceIsTheHealthOfTheOpponentsCreaturesLost)
{
    // The player's own losses, 4 x 100, must not add to any case.
    const auto player = Losses({{4, 100.0f}}, true);
    struct Case
    {
        std::initializer_list<std::pair<int, float>> losses;
        int experience;
    };
    // Each pair is a number of dead and the health of one: 3 x 12 + 2 x 7.5 = 51. Halves go to the
    // even number, 2.5 to 2 but 3.5 to 4. The last case, 100000 x 30000 = 3000000000, is past the
    // int32_t limit of 2147483647 and stops there.
    const Case cases[] = {
        {{}, 0},
        {{{0, 12.0f}, {0, 7.5f}}, 0},  // nobody died
        {{{3, 12.0f}, {2, 7.5f}}, 51}, // 36 + 15
        {{{1, 2.5f}}, 2},              // half to even
        {{{1, 3.5f}}, 4},
        {{{100000, 30000.0f}}, std::numeric_limits<int32_t>::max()}, // saturates
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleRewardConfig::GetHeroXp(player, Losses(c.losses), nullptr), c.experience) << c.experience;
}

TEST(BattleRewardConfigTest, AnArenaBattlePaysExperienceThenTheRanksScore)
{
    const BattleRewardConfig table = Table();
    FakeProgress progress;
    progress.State.ArenaProgres.ArenaRank = 1;
    const auto opponent = Losses({{3, 12.0f}, {2, 7.5f}});

    const auto won = table.GetRewards(Losses({}, true), opponent, progress);
    // Ends the test if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(won.Rewards.size(), 2u);
    EXPECT_EQ(won.Rewards[0].Currency->Id(), 6);
    EXPECT_EQ(won.Rewards[0].Value, 51);
    EXPECT_EQ(won.Rewards[1].Currency->Id(), 4);
    EXPECT_EQ(won.Rewards[1].Value, 30);

    const auto lost = table.GetRewards(Losses({}, false), opponent, progress);
    EXPECT_EQ(lost.Rewards[0].Value, 51) << "experience comes whatever the outcome";
    EXPECT_EQ(lost.Rewards[1].Value, -10) << "a loss costs the rank's LoseRate";

    // Only the rank changes, so the score moves from 30 to rank 2's WinRate of 25.
    progress.State.ArenaProgres.ArenaRank = 2;
    EXPECT_EQ(table.GetRewards(Losses({}, true), opponent, progress).Rewards[1].Value, 25);

    const auto xp = table.GetBattleXP(Losses({}, true), opponent);
    EXPECT_EQ(xp.Currency->Id(), 6);
    EXPECT_EQ(xp.Value, 51);
}

TEST(BattleRewardConfigTest, ScoreWithoutARankTableIsAClearError)
{
    // A default table has no ArenaProgressConfig, so there is nothing to look up rank 1 in.
    BattleRewardConfig table;
    EXPECT_THROW(table.GetScore(Losses({}, true), 1), std::logic_error);
}
