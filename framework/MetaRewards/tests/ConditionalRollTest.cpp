/*
 * Tests how a rewards config grants the entries of And and Or lists and what it shows for them in
 * a panel. ProcessRewards is the granting side and GetRewardsCounts the display side; both call
 * back into the small config class below. Random fractions are scripted into the engine's global
 * source, so the outcome of a roll is known beforehand.
 */
#include "RewardsTestAssets.h"
#include "engine/core/Random.h"
#include "framework/MetaRewards/ScriptableRewardsConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Korvel::Framework::MetaRewards
{
    namespace
    {
        using Amounts::CurrencyRewardAmount;

        // Grants a copy of each won entry; a panel entry is keyed by the reward id.
        class CopyingRewardsConfig final : public Engine::DataAssetOf<CopyingRewardsConfig, ScriptableRewardsConfig>
        {
        public:
            std::shared_ptr<Amounts::RewardAmount> ProcessReward(const Amounts::RewardAmount& reward) override
            {
                // The unchecked cast holds because the lists in these tests contain
                // CurrencyRewardAmount entries. Cloning keeps the later summing away from the
                // entries of the list.
                return static_cast<const CurrencyRewardAmount&>(reward).Clone();
            }
            RewardTypeCount GetRewardTypeCount(const Amounts::RewardAmount& reward) override
            {
                // The zeros are only a start: the panel tests read minimum and maximum values
                // worked out by GetRewardsCounts.
                return RewardTypeCount{reward.RewardId(), nullptr, 0, 0, 0, {}};
            }
        };

        CurrencyRewardAmount Entry(const std::shared_ptr<Currencies::GameCurrency>& currency, int32_t amount,
                                   float probability)
        {
            CurrencyRewardAmount entry = *Testing::MakeAmount(currency, amount);
            entry.Probability = probability;
            // A new amount starts as a range, so the type is switched to make `amount` the value
            // that counts.
            entry.Type = Amounts::AmountType::Amount;
            return entry;
        }

        // The scripted fraction that makes Range(0, 10001) give `roll`.
        float RollOf(int32_t roll)
        {
            // Adding a half aims at the middle of the roll's slot, so float rounding cannot tip it
            // into a neighbour. Roll 9950 becomes 9950.5 / 10001, about 0.99495.
            return (static_cast<float>(roll) + 0.5f) / 10001.0f;
        }

        class ConditionalRollTest : public ::testing::Test
        {
        protected:
            // The scripted draws are global; without the reset, unused ones could reach the next
            // test.
            void TearDown() override { Engine::Random::Reset(); }

            CopyingRewardsConfig m_Config;
            std::shared_ptr<Currencies::GameCurrency> m_Gold = Testing::MakeCurrency("Gold", 1);
            std::shared_ptr<Currencies::GameCurrency> m_Gems = Testing::MakeCurrency("Gems", 2);
        };
    } // namespace

    TEST_F(ConditionalRollTest, AnAndListSumsTheAmountsOfOneRewardIntoTheFirst)
    {
        ConditionalReward<CurrencyRewardAmount> rewards;
        // Chances of 100 win without a draw, so nothing is scripted here.
        rewards.Rewards = {Entry(m_Gold, 10, 100), Entry(m_Gold, 15, 100)};
        const auto rolled = m_Config.ProcessRewards(rewards);
        ASSERT_EQ(rolled.size(), 1u);
        EXPECT_EQ(rolled[0]->Amount(), 25);
        EXPECT_NE(rolled[0].get(), &rewards.Rewards[1]);
    }

    TEST_F(ConditionalRollTest, AChanceEntryWinsUpToItsThresholdInHundredthsOfAPercent)
    {
        struct Case
        {
            float Probability;
            int32_t Roll;
            bool Granted;
        };
        // The rolls sit on both sides of a threshold: 50 percent gives 5000, so 5000 wins and 5001
        // loses. At 0.005 percent the threshold is cut to 0, yet a roll of 0 still wins because
        // the comparison includes the threshold.
        for (const Case& c :
             {Case{99.5f, 9950, true}, Case{99.5f, 9951, false}, Case{99.5f, 10000, false}, Case{50, 5000, true},
              Case{50, 5001, false}, Case{0.005f, 0, true}, Case{0.005f, 1, false}})
        {
            ConditionalReward<CurrencyRewardAmount> rewards;
            rewards.Rewards = {Entry(m_Gold, 3, c.Probability)};
            Engine::Random::ScriptDraws({RollOf(c.Roll)});
            EXPECT_EQ(m_Config.ProcessRewards(rewards).size(), c.Granted ? 1u : 0u)
                << c.Probability << " % at roll " << c.Roll;
        }
    }

    TEST_F(ConditionalRollTest, NoChanceIsNeverGrantedAndACertainOneAlwaysWithoutADraw)
    {
        // Values outside 0 to 100 act like the nearer end: -5 grants nothing and 250 grants the
        // entry.
        for (const float probability : {0.0f, -5.0f, 100.0f, 250.0f})
        {
            ConditionalReward<CurrencyRewardAmount> rewards;
            rewards.Rewards = {Entry(m_Gold, 3, probability)};
            EXPECT_EQ(m_Config.ProcessRewards(rewards).size(), probability >= 100 ? 1u : 0u) << probability;
        }
    }

    TEST_F(ConditionalRollTest, AnOrListGrantsExactlyOneEntryOfWeightsAddingUpToOne)
    {
        ConditionalReward<CurrencyRewardAmount> rewards;
        rewards.ConditionType = ConditionType::Or;
        rewards.Rewards = {Entry(m_Gold, 10, 30), Entry(m_Gems, 2, 70)};
        // The weights are 0.3 and 0.7, so a draw below 0.3 picks the 10 gold and a higher one the
        // 2 gems. 0.29 and 0.31 test the border closely.
        for (const float draw : {0.1f, 0.29f, 0.31f, 0.99f})
        {
            Engine::Random::ScriptDraws({draw});
            const auto rolled = m_Config.ProcessRewards(rewards);
            ASSERT_EQ(rolled.size(), 1u);
            EXPECT_EQ(rolled[0]->Amount(), draw < 0.3f ? 10 : 2) << draw;
        }

        // 30 and 60 make weights of 0.9, which must throw instead of favouring an entry.
        rewards.Rewards = {Entry(m_Gold, 10, 30), Entry(m_Gems, 2, 60)};
        try
        {
            m_Config.ProcessRewards(rewards);
            FAIL() << "weights of 0.9 were drawn from";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Sum of Probabilities isn`t 1");
        }
    }

    TEST_F(ConditionalRollTest, APanelShowsAnUncertainEntryFromZero)
    {
        struct Case
        {
            ConditionType Condition;
            float Probability;
            int32_t Min;
            int32_t Max;
        };
        // In an And list a 40 percent entry may give nothing, so its minimum drops from 2 to 0,
        // while a certain one keeps 2. In an Or list the minimum stays 2 even at 40 percent.
        for (const Case& c : {Case{ConditionType::And, 40, 0, 5}, Case{ConditionType::And, 100, 2, 5},
                              Case{ConditionType::Or, 40, 2, 5}})
        {
            ConditionalReward<CurrencyRewardAmount> rewards;
            rewards.ConditionType = c.Condition;
            CurrencyRewardAmount entry = Entry(m_Gold, 0, c.Probability);
            // As a range the entry is read from its minimum and maximum, so the amount of 0 passed
            // above plays no part.
            entry.Type = Amounts::AmountType::Range;
            entry.MinAmount = 2;
            entry.MaxAmount = 5;
            rewards.Rewards = {entry};
            std::vector<RewardTypeCount> counts;
            m_Config.GetRewardsCounts(rewards, counts);
            ASSERT_EQ(counts.size(), 1u);
            EXPECT_EQ(counts[0].MinAmount, c.Min);
            EXPECT_EQ(counts[0].MaxAmount, c.Max);
        }
    }

    TEST_F(ConditionalRollTest, APanelShowsTheOrEntryWithTheLargestMaximumAndAddsUpOneReward)
    {
        ConditionalReward<CurrencyRewardAmount> rewards;
        rewards.ConditionType = ConditionType::Or;
        // Gems and the second gold entry tie at 9; the earlier one, gems, is expected to be shown.
        rewards.Rewards = {Entry(m_Gold, 4, 50), Entry(m_Gems, 9, 25), Entry(m_Gold, 9, 25)};
        std::vector<RewardTypeCount> counts;
        m_Config.GetRewardsCounts(rewards, counts);
        ASSERT_EQ(counts.size(), 1u);
        EXPECT_EQ(counts[0].Id, rewards.Rewards[1].RewardId());

        rewards.ConditionType = ConditionType::And;
        // `counts` is not cleared, so this call adds to the gems entry left by the first one. Its
        // maximum becomes 9 + 9, while its minimum stays 9 because a 25 percent entry adds 0. Gold
        // is new and sums its two maximums, 4 + 9.
        m_Config.GetRewardsCounts(rewards, counts);
        ASSERT_EQ(counts.size(), 2u);
        EXPECT_EQ(counts[0].MinAmount, 9);
        EXPECT_EQ(counts[0].MaxAmount, 9 + 9);
        EXPECT_EQ(counts[1].MaxAmount, 4 + 9);
    }
} // namespace Korvel::Framework::MetaRewards
