/*
 * Tests the path from a reward definition to merged amounts and previews: a generator handles a
 * single range, a list runs its generator over its ranges, and a collection runs its lists at a
 * common scaling. Random numbers come from a source handed to the generator or from scripted
 * global draws. The last tests stand apart and cover merging previews, looking up rewards by a
 * value, and converting reward values between their general and concrete forms.
 */
#include "RewardsTestAssets.h"

#include "engine/core/Random.h"
#include "framework/MetaRewards/DecoratedRewardTypePreview.h"
#include "framework/MetaRewards/Definitions/CurrencyRangeRewardsDefinition.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionCollection.h"
#include "framework/MetaRewards/Generators/ScaledAmount.h"
#include "framework/MetaRewards/RangeBasedRewards.h"
#include "framework/MetaRewards/RangeRewardPreview.h"
#include "framework/MetaRewards/RewardAmountHelper.h"
#include "framework/MetaRewards/RewardValue.h"
#include "framework/Testing/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Korvel::Framework::MetaRewards
{
    namespace
    {
        using Amounts::CurrencyRewardAmount;
        using Definitions::CurrencyRangeRewardDefinition;
        using Definitions::CurrencyRangeRewardsDefinition;
        using Interfaces::IRewardAmount;
        using Interfaces::IRewardPreview;
        using Testing::FixedTypeCurrencyGenerator;
        using Testing::MakeCurrency;
        using ScriptedRandom = Korvel::Framework::Testing::ScriptedRandom;

        CurrencyRangeRewardDefinition Range(const std::shared_ptr<Currencies::GameCurrency>& currency, int32_t min,
                                            int32_t max)
        {
            CurrencyRangeRewardDefinition definition;
            definition.Currency = currency;
            definition.Min = min;
            definition.Max = max;
            return definition;
        }

        class RewardDefinitionsTest : public ::testing::Test
        {
        protected:
            // Clears the global draws, so a test that scripts more than it uses cannot disturb the
            // next.
            void TearDown() override { Engine::Random::Reset(); }

            // The ids 2 and 3 differ, which keeps gold and gems apart when results are merged.
            std::shared_ptr<Currencies::GameCurrency> Gold = MakeCurrency("Gold", 2);
            std::shared_ptr<Currencies::GameCurrency> Gems = MakeCurrency("Gems", 3);
            std::shared_ptr<FixedTypeCurrencyGenerator> Generator = std::make_shared<FixedTypeCurrencyGenerator>();
        };

        // Inherits the empty Generate and Preview of the base, so it can fill a second list
        // without changing a collection's results.
        class NotACurrencyList final : public Definitions::RewardsDefinitionBase
        {
        };
        // Is an element class of none of the collections below, which makes it the case of an
        // element that fits no list.
        class NeitherList final : public Definitions::RewardsDefinitionBase
        {
        };
        // Currency ranges and another kind, each list filed by its element class.
        class TwoListCollection final
            : public Definitions::RewardsDefinitionCollectionOf<CurrencyRangeRewardsDefinition, NotACurrencyList>
        {
        };
        class OneListCollection final
            : public Definitions::RewardsDefinitionCollectionOf<CurrencyRangeRewardsDefinition>
        {
        };
        // Has no lists at all, so Generate and Preview have nothing to walk and must give empty
        // vectors.
        class EmptyCollection final : public Definitions::RewardsDefinitionCollection
        {
        public:
            void Remove(const Definitions::RewardsDefinitionBase*) override {}
            void Add(const std::type_info&, const Definitions::RewardsDefinitionBase*) override {}
        };
    } // namespace

    TEST(ScaledAmountTest, TheProductRoundsHalfToEvenAndNeverFallsBelowOne)
    {
        struct Case
        {
            int32_t count;
            float scaling;
            int32_t expected;
        };
        // Ties go to the even neighbour: 2.5 gives 2, 7.5 gives 8, 1.5 gives 2 and 4.5 gives 4. A
        // count of 0, a scaling of 0 and a negative count come out as 1, the lowest result.
        for (const Case& c : {Case{5, 1.0f, 5}, Case{5, 0.5f, 2}, Case{5, 1.5f, 8}, Case{0, 1.0f, 1}, Case{7, 0.0f, 1},
                              Case{3, 0.5f, 2}, Case{1, 1.5f, 2}, Case{3, 1.5f, 4}, Case{-4, 1.0f, 1}})
            EXPECT_EQ(Generators::ScaledAmount(c.count, c.scaling), c.expected) << c.count << " x " << c.scaling;
    }

    TEST_F(RewardDefinitionsTest, AFixedRangeRollsItsScaledCount)
    {
        // With both ends at 5 the roll can only be 5, so the results show the scaling alone: 2.5
        // rounds to 2 and 7.5 to 8.
        for (auto [scaling, expected] : {std::pair{1.0f, 5}, std::pair{0.5f, 2}, std::pair{1.5f, 8}})
        {
            auto amount = Generator->Generate(Range(Gold, 5, 5), scaling);
            auto* currency = dynamic_cast<CurrencyRewardAmount*>(amount.get());
            ASSERT_NE(currency, nullptr);
            EXPECT_EQ(currency->Amount(), expected) << scaling;
            EXPECT_EQ(currency->Currency.Get(), Gold.get());
            // Only the amount is set; the rest keeps the defaults.
            EXPECT_EQ(currency->Type, Amounts::AmountType::Range);
            EXPECT_EQ(currency->MinAmount, 0);
            EXPECT_EQ(currency->MaxAmount, 1);
        }

        // Even a range of 0 to 0 grants 1, because the scaled amount has a floor of one; the
        // preview has to promise the same.
        auto nothing = Generator->Generate(Range(Gold, 0, 0), 1.0f);
        EXPECT_EQ(nothing->Amount(), 1);
        auto preview = Generator->Preview(Range(Gold, 0, 0), 1.0f);
        EXPECT_EQ(preview->PossibleAmounts(), Engine::Vector2Int(1, 1));
        // Equal ends are shown as a single number, not as a span.
        EXPECT_EQ(preview->RewardName(), "1");
        EXPECT_EQ(preview->RewardId(), 2);
        EXPECT_EQ(preview->Type(), Generator->PreviewType);
    }

    TEST_F(RewardDefinitionsTest, DrawsIncludeBothEndsThroughTheSourceSetUpOrTheGlobalOne)
    {
        // With nothing scripted, every integer range answers its lower end.
        auto random = std::make_shared<ScriptedRandom>();
        // From here the generator draws from this source, which records the bounds it is asked
        // for.
        Generator->Setup(random);
        EXPECT_EQ(Generator->Generate(Range(Gold, 20, 40), 1.0f)->Amount(), 20);
        // The integer range leaves out its upper end, so the generator must ask for 41 to make 40
        // possible.
        EXPECT_EQ(random->Asked, (std::vector<std::pair<int32_t, int32_t>>{{20, 41}}));

        // A null source sends the generator back to the global random numbers.
        Generator->Setup(nullptr);
        // The last fraction short of 1 reaches the upper end itself.
        Engine::Random::ScriptDraws({0.0f, 0.999f});
        EXPECT_EQ(Generator->Generate(Range(Gold, 20, 40), 1.0f)->Amount(), 20);
        EXPECT_EQ(Generator->Generate(Range(Gold, 20, 40), 1.0f)->Amount(), 40);
        // Nothing is left over, which shows that the two rolls took their numbers from the global
        // source.
        EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 0u);
    }

    TEST_F(RewardDefinitionsTest, AListRollsAndPreviewsMerged)
    {
        CurrencyRangeRewardsDefinition list;
        list.Generator = Generator;
        // Gems stand between the two gold ranges, so merging has to reach across another reward
        // and still keep gold in first place.
        list.Rewards = {Range(Gold, 20, 40), Range(Gems, 2, 2), Range(Gold, 5, 5)};

        auto previews = list.Preview(1.0f);
        ASSERT_EQ(previews.size(), 2u);
        // Merged ranges add end by end: 20 + 5 and 40 + 5 give 25 to 45.
        EXPECT_EQ(previews[0]->PossibleAmounts(), Engine::Vector2Int(25, 45));
        EXPECT_EQ(previews[0]->RewardName(), "25 - 45");
        EXPECT_EQ(previews[1]->RewardName(), "2");

        // A fraction of 0 picks the lower end of 20 to 40, so the gold adds up to 20 + 5 = 25.
        Engine::Random::ScriptDraws({0.0f});
        auto amounts = list.Generate(1.0f);
        ASSERT_EQ(amounts.size(), 2u);
        EXPECT_EQ(amounts[0]->Amount(), 25);
        EXPECT_EQ(amounts[1]->Amount(), 2);

        // Without a generator the list gives nothing (and says so).
        CurrencyRangeRewardsDefinition orphan;
        orphan.Rewards = {Range(Gold, 1, 1)};
        EXPECT_TRUE(orphan.Generate(1.0f).empty());
        EXPECT_TRUE(orphan.Preview(1.0f).empty());
    }

    TEST_F(RewardDefinitionsTest, ACollectionRollsEveryListAtItsScaling)
    {
        EmptyCollection empty;
        EXPECT_TRUE(empty.Generate().empty());
        EXPECT_TRUE(empty.Preview().empty());

        TwoListCollection collection;
        CurrencyRangeRewardsDefinition gold;
        gold.Generator = Generator;
        gold.Rewards = {Range(Gold, 4, 4)};
        // The copy takes over the generator as well, so only the rewards need replacing.
        CurrencyRangeRewardsDefinition moreGold = gold;
        moreGold.Rewards = {Range(Gold, 6, 6), Range(Gems, 1, 1)};
        collection.Definitions1 = {gold, moreGold};
        collection.SetRewardScaling(1.5f);

        auto amounts = collection.Generate();
        ASSERT_EQ(amounts.size(), 2u);
        // Ranges are scaled before they are merged: 4 x 1.5 = 6 and 6 x 1.5 = 9 make 15. The
        // single gem becomes 1.5, which rounds to 2.
        EXPECT_EQ(amounts[0]->Amount(), 6 + 9);
        EXPECT_EQ(amounts[1]->Amount(), 2);
        auto previews = collection.Preview();
        ASSERT_EQ(previews.size(), 2u);
        EXPECT_EQ(previews[0]->PossibleAmounts(), Engine::Vector2Int(15, 15));

        // The dictionary holds the lists themselves, in their order.
        auto lists = collection.Definitions();
        // The second entry belongs to the other element class; it is present although its list is
        // empty.
        ASSERT_EQ(lists.size(), 2u);
        EXPECT_EQ(lists[0].first, std::type_index(typeid(CurrencyRangeRewardsDefinition)));
        ASSERT_EQ(lists[0].second.size(), 2u);
        // The pointer leads into the collection's own list, not to the local moreGold, so it holds
        // only while Definitions1 keeps its elements in place.
        EXPECT_EQ(lists[0].second[1], &collection.Definitions1[1]);
    }

    TEST_F(RewardDefinitionsTest, AddAndRemoveFileAnElementInTheFirstListOfItsClass)
    {
        CurrencyRangeRewardsDefinition gold;
        gold.Rewards = {Range(Gold, 1, 1)};
        NotACurrencyList other;

        NeitherList neither;

        TwoListCollection two;
        // The type named is not what decides.
        two.Add(typeid(NotACurrencyList), &gold);
        two.Add(typeid(CurrencyRangeRewardsDefinition), &other);
        // Fits neither list and is dropped without an exception; the sizes below stay at one each.
        two.Add(typeid(CurrencyRangeRewardsDefinition), &neither);
        EXPECT_EQ(two.Definitions1.size(), 1u);
        EXPECT_EQ(two.Definitions2.size(), 1u);
        // The list holds its elements by value, so this points at the stored copy and not at the
        // local gold.
        two.Remove(&two.Definitions1[0]);
        EXPECT_TRUE(two.Definitions1.empty());
        two.Remove(&gold); // not in the list: nothing happens
        EXPECT_EQ(two.Definitions2.size(), 1u);

        OneListCollection one;
        one.Add(typeid(void), &gold);
        // A null is ignored: the size stays 1 after it.
        one.Add(typeid(void), nullptr);
        EXPECT_EQ(one.Definitions1.size(), 1u);
        // With a single list, an element of the wrong class throws, whereas the collection of two
        // lists above quietly drops one that fits nowhere.
        EXPECT_THROW(one.Add(typeid(void), &other), std::invalid_argument);
    }

    TEST(RangeRewardPreviewTest, PreviewsOfOneIdMergeWhateverTheirType)
    {
        auto gold = std::make_shared<RewardType>("GoldReward");
        auto gems = std::make_shared<RewardType>("GemsReward");
        auto first = std::make_shared<RangeRewardPreview>(7, gold, nullptr, Engine::Vector2Int(1, 3));
        // Shares id 7 with the first preview but differs in class and reward type, neither of
        // which may prevent the merge.
        auto second = std::make_shared<DecoratedRewardTypePreview>(7, gems, nullptr, Engine::Vector2Int(10, 20));
        // Has the reward type of the first preview but another id, so it must stay separate.
        auto third = std::make_shared<RangeRewardPreview>(8, gold, nullptr, Engine::Vector2Int(5, 5));

        std::vector<std::shared_ptr<IRewardPreview>> list{first, third, second};
        RewardAmountHelper::MergeRewards(list);
        // Compares pointers: the first object itself survives at its place, and the later one with
        // its id is gone.
        EXPECT_EQ(list, (std::vector<std::shared_ptr<IRewardPreview>>{first, third}));
        // The ends add up separately: 1 + 10 = 11 and 3 + 20 = 23. The name follows the merged
        // range.
        EXPECT_EQ(first->PossibleAmounts(), Engine::Vector2Int(11, 23));
        EXPECT_EQ(first->RewardName(), "11 - 23");
        // The reward type of the merged-in preview is not taken over.
        EXPECT_EQ(first->Type(), gold);
    }

    TEST(RangeBasedRewardsTest, TheFirstRangeHoldingTheValueWins)
    {
        RangeBasedRewards table;
        RangeRewardDefinition low{1.0f, 3.0f, {}};
        // One reward in the low range and two in the high one let the size tell which range
        // answered.
        low.Rewards.Rewards.resize(1);
        low.Rewards.Rewards[0].Value = 10;
        RangeRewardDefinition high{3.0f, 10.0f, {}};
        high.Rewards.Rewards.resize(2);
        table._RangeRewards = {low, high};

        // Both ranges hold 3, as their ends are included, so the order in the table decides and
        // the low one answers.
        EXPECT_EQ(table.GetRewardsInRange(3.0f).Rewards.size(), 1u);
        EXPECT_EQ(table.GetRewardsInRange(3.5f).Rewards.size(), 2u);
        // A value outside the ranges gives an empty result, not an exception.
        EXPECT_TRUE(table.GetRewardsInRange(11.0f).Rewards.empty());
        EXPECT_TRUE(table.GetRewardsInRange(0.5f).Rewards.empty());
    }

    TEST(RewardValueTest, TheGeneralFormCarriesTheSameObjectsBack)
    {
        IntRewardValue value;
        value.Reward = std::make_shared<BaseRewards::IntReward>("Coins");
        value.Value = std::make_shared<IntValue>();
        value.Value->Value = 4;

        auto general = value.GetBase();
        // Compares pointers, so the general form must carry the same objects and not equal copies.
        EXPECT_EQ(general->Reward, value.Reward);
        EXPECT_EQ(general->Value, value.Value);

        IntRewardValue back;
        back.ToConcrete(*general);
        EXPECT_EQ(back.Reward, value.Reward);
        EXPECT_EQ(back.Value, value.Value);
        // An IntValue converts to its plain integer.
        EXPECT_EQ(static_cast<int32_t>(*back.Value), 4);
        EXPECT_EQ(back.Reward->Name(), "Coins");

        RewardValue<IRewardValueDetails, Interfaces::IReward> wrong;
        // These details are a plain base object and not an IntValue, so they cannot become the
        // concrete form.
        wrong.Value = std::make_shared<IRewardValueDetails>();
        EXPECT_THROW(back.ToConcrete(wrong), std::invalid_argument);
    }
} // namespace Korvel::Framework::MetaRewards
