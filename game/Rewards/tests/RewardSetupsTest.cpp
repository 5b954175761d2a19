/*
 * Checks how reward set-ups are gathered in a collection and written to a target. Small builders
 * make currency and chest set-ups, the collection takes them, and a recording target turns each
 * received reward into a line of text. Comparing those lines checks content and order at once. The
 * last test looks at a currency set-up alone, without a collection.
 */
#include "RewardsFakes.h"

#include "game/Rewards/ChestRewardsSetup.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/RewardsSetupCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace RewardsTests;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Korvel::Framework::Currencies::GameCurrencyRewards;
using Scripts::Runtime::Rewards::ChestRewardsSetup;
using Scripts::Runtime::Rewards::CurrencyRewardSetup;
using Scripts::Runtime::Rewards::RewardsSetupCollection;

namespace
{
    // Takes currencies and chests, and writes down what it was given, in order.
    class RecordingTarget final : public Scripts::Runtime::Rewards::ICurrencyRewardsTarget,
                                  public Scripts::Runtime::Rewards::IChestRewardsTarget
    {
    public:
        std::vector<std::string> Calls;

        void SetCurrencyRewards(const GameCurrencyRewards& rewards) override
        {
            // One line per change, not per call, so two changes in one list give two entries, such
            // as "Gold 100" and "Gold 50".
            for (const CurrencyChange& change : rewards.Rewards)
                Calls.push_back(change.Currency->Name() + " " + std::to_string(change.Value));
        }
        void SetChestReward(const std::shared_ptr<ZelvanRewardChest>& chest, int32_t rank) override
        {
            Calls.push_back("chest " + chest->Name() + " at " + std::to_string(rank));
        }
    };

    // Takes nothing at all.
    class DeafTarget final : public Scripts::Runtime::Rewards::IRewardsTarget
    {
    };

    std::shared_ptr<GameCurrency> Gold()
    {
        // Built on the first call and shared afterwards, so every set-up refers to the same
        // currency object. Amounts that stay separate are therefore not separate because their
        // currencies differ.
        static const auto gold = []
        {
            auto currency = Engine::DataAsset::Create<GameCurrency>();
            currency->SetId(2);
            currency->SetName("Gold");
            return currency;
        }();
        return gold;
    }

    CurrencyRewardSetup Currencies(int value)
    {
        CurrencyRewardSetup setup;
        setup.Rewards.push_back(CurrencyChange{Gold(), value});
        return setup;
    }

    ChestRewardsSetup ChestSetup(const std::string& name, int rank)
    {
        ChestRewardsSetup setup;
        setup.ChestReward = Chest(name, 1, ChestType("Wooden"));
        setup.Rank = rank;
        return setup;
    }
} // namespace

TEST(RewardSetupsTest, CurrencySetupsMergeIntoOneListWithoutSumming)
{
    const CurrencyRewardSetup hundred = Currencies(100);
    const CurrencyRewardSetup fifty = Currencies(50);
    RewardsSetupCollection collection;
    collection.AddRewards(hundred);
    collection.AddRewards(fifty);
    // Two set-ups went in and one entry is expected, since currency set-ups are joined.
    ASSERT_EQ(collection.GetRewards().size(), 1u);

    RecordingTarget target;
    collection.FillRewardsTarget(target);
    EXPECT_EQ(target.Calls, (std::vector<std::string>{"Gold 100", "Gold 50"}));
    // Joining must work on the collection's own object: appending the 50 to the caller's set-up
    // would make this size 2.
    EXPECT_EQ(hundred.Rewards.size(), 1u) << "the set-up handed in is left as it was";
}

TEST(RewardSetupsTest, ChestSetupsAreNeverMergedAndAChestlessOneFillsNothing)
{
    RewardsSetupCollection collection;
    // The set-ups passed here are temporaries that end with the statement, so the collection has
    // to hold objects of its own until the fill.
    collection.AddRewards(ChestSetup("First", 3));
    collection.AddRewards(Currencies(10));
    // A rank of -1 is expected to reach the target unchanged.
    collection.AddRewards(ChestSetup("Second", -1));
    collection.AddRewards(ChestRewardsSetup{});
    // Two chests, one currency set-up and the chestless one stay four entries; the chestless one
    // is counted here but adds no line below.
    EXPECT_EQ(collection.GetRewards().size(), 4u);

    RecordingTarget target;
    collection.FillRewardsTarget(target);
    // The currency keeps its place between the two chests, so the order of adding is also the
    // order of filling.
    EXPECT_EQ(target.Calls, (std::vector<std::string>{"chest First at 3", "Gold 10", "chest Second at -1"}));

    DeafTarget deaf;
    collection.FillRewardsTarget(deaf);
}

TEST(RewardSetupsTest, ACurrencySetupMadeFromRewardsCopiesThem)
{
    GameCurrencyRewards rewards;
    rewards.Rewards.push_back(CurrencyChange{Gold(), 7});
    CurrencyRewardSetup setup(rewards);
    // Changes the source after the set-up was made; a set-up that still referred to it would show
    // 99 instead of 7.
    rewards.Rewards[0].Value = 99;
    ASSERT_EQ(setup.Rewards.size(), 1u);
    EXPECT_EQ(setup.Rewards[0].Value, 7);
}
