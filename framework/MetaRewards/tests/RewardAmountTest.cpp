/*
 * Tests currency amounts and reward types: defaults, the stored form, merging, cloning and
 * equality. Merging is checked at two levels: CanMerge judges a pair, and MergeRewards folds a
 * whole list in place. Two small classes stand in for items that are not currency amounts, one
 * with a free choice of id and one that cannot merge.
 */
#include "RewardsTestAssets.h"

#include "engine/reflect/FieldJson.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RangeRewardPreview.h"
#include "framework/MetaRewards/RewardAmountHelper.h"
#include "framework/MetaRewards/RewardType.h"

#include <gtest/gtest.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace Korvel::Framework::MetaRewards
{
    namespace
    {
        using Amounts::CurrencyRewardAmount;
        using Interfaces::IRewardAmount;
        using Testing::MakeAmount;
        using Testing::MakeCurrency;

        // An amount of another kind whose id a test chooses.
        class OtherAmount final : public Amounts::RewardAmount
        {
        public:
            // CanMerge is inherited from RewardAmount, so this kind goes by the id alone.
            explicit OtherAmount(int32_t id) : m_Id(id) {}
            int32_t RewardId() const override { return m_Id; }

        private:
            int32_t m_Id;
        };

        // An item that is neither an amount nor mergeable.
        class PlainReward final : public IRewardAmount
        {
        public:
            int32_t Amount() const override { return 3; }
            // Ignores the value, so the amount stays 3 whatever is set.
            void SetAmount(int32_t) override {}
            bool IsIncreasable() const override { return false; }
        };
    } // namespace

    TEST(RewardAmountTest, ANewAmountIsTheRangeZeroToOneWithAmountOne)
    {
        CurrencyRewardAmount amount;
        EXPECT_EQ(amount.Type, Amounts::AmountType::Range);
        EXPECT_EQ(amount.Probability, 100.0f);
        EXPECT_EQ(amount.MinAmount, 0);
        EXPECT_EQ(amount.MaxAmount, 1);
        EXPECT_EQ(amount.Amount(), 1);
        // While the type is Range the ends come from MinAmount and MaxAmount, and the amount of 1
        // is not consulted.
        EXPECT_EQ(amount.Range().x, 0.0f);
        EXPECT_EQ(amount.Range().y, 1.0f);

        // After the switch both ends come from the amount, so 7 gives 7 to 7.
        amount.Type = Amounts::AmountType::Amount;
        amount.SetAmount(7);
        EXPECT_FALSE(amount.IsRange());
        EXPECT_EQ(amount.Range().x, 7.0f);
        EXPECT_EQ(amount.Range().y, 7.0f);
    }

    TEST(RewardAmountTest, StoredAmountsReadTheirOldKeyToo)
    {
        CurrencyRewardAmount current;
        // The type is stored as a number, and 1 reads back as Amount.
        Engine::Reflect::FieldJson::Populate(R"({"m_Amount": 12, "MinAmount": 2, "Type": 1})", current);
        EXPECT_EQ(current.Amount(), 12);
        EXPECT_EQ(current.MinAmount, 2);
        EXPECT_EQ(current.Type, Amounts::AmountType::Amount);

        CurrencyRewardAmount older;
        // The key "Amount" fills the same field as "m_Amount", but writing uses only the latter,
        // so older data takes the current form once it is saved again.
        Engine::Reflect::FieldJson::Populate(R"({"Amount": 9})", older);
        EXPECT_EQ(older.Amount(), 9);
        EXPECT_NE(Engine::Reflect::FieldJson::ToJson(older).find("\"m_Amount\":9"), std::string::npos);
    }

    TEST(RewardAmountTest, AmountsOfOneCurrencyMergeAtTheFirstOnesPlace)
    {
        auto gold = MakeCurrency("Gold", 2);
        auto gems = MakeCurrency("Gems", 3);
        // Another asset object of the same currency: ids decide.
        auto goldAgain = MakeCurrency("GoldCopy", 2);

        std::vector<std::shared_ptr<IRewardAmount>> two{MakeAmount(gold, 5), MakeAmount(goldAgain, 7)};
        // Kept to show that the first object itself survives the merge; its owner stays in the
        // vector, so the pointer remains valid.
        auto* first = two[0].get();
        auto& merged = RewardAmountHelper::MergeRewards(two);
        // The result is the caller's own vector, changed in place and not copied.
        EXPECT_EQ(&merged, &two);
        ASSERT_EQ(two.size(), 1u);
        EXPECT_EQ(two[0].get(), first);
        EXPECT_EQ(two[0]->Amount(), 12);

        auto a = MakeAmount(gold, 1);
        auto other = MakeAmount(gems, 4);
        auto b = MakeAmount(gold, 10);
        auto c = MakeAmount(gold, 100);
        auto plain = std::make_shared<PlainReward>();
        // Three gold amounts are spread around the gems, behind an item that cannot merge. The
        // first gold takes 1 + 10 + 100 = 111, and the remaining items keep their order.
        std::vector<std::shared_ptr<IRewardAmount>> list{plain, a, other, b, c};
        RewardAmountHelper::MergeRewards(list);
        EXPECT_EQ(list, (std::vector<std::shared_ptr<IRewardAmount>>{plain, a, other}));
        EXPECT_EQ(a->Amount(), 111);
        EXPECT_EQ(other->Amount(), 4);
    }

    TEST(RewardAmountTest, AnAmountWithoutCurrencyHasIdZeroAndMergesWithNothing)
    {
        auto gold = MakeCurrency("Gold", 2);
        CurrencyRewardAmount none;
        EXPECT_EQ(none.RewardId(), 0);
        EXPECT_FALSE(none.IsIncreasable());
        EXPECT_EQ(none.Graphic(), nullptr);
        // Without a currency the name before the colon is empty.
        EXPECT_EQ(none.ToString(), ":1");

        auto first = MakeAmount(nullptr, 2);
        auto second = MakeAmount(nullptr, 3);
        auto withGold = MakeAmount(gold, 4);
        // Both ids are 0, which an id check alone would accept, so a currency amount has to refuse
        // when it has no currency.
        EXPECT_FALSE(first->CanMerge(second.get()));
        EXPECT_FALSE(first->CanMerge(withGold.get()));
        EXPECT_FALSE(withGold->CanMerge(first.get()));
        std::vector<std::shared_ptr<IRewardAmount>> list{first, second, withGold};
        RewardAmountHelper::MergeRewards(list);
        // Nothing was folded, not even the two amounts that share id 0.
        EXPECT_EQ(list.size(), 3u);
    }

    TEST(RewardAmountTest, MergingAsksForTheKindAndTheId)
    {
        auto gold = MakeCurrency("Gold", 2);
        auto amount = MakeAmount(gold, 5);
        // A card-like amount with the very same id is not a currency amount.
        OtherAmount sameId(amount->RewardId());
        EXPECT_FALSE(amount->CanMerge(&sameId));
        // The answer depends on which side is asked: the base check takes any RewardAmount with
        // the same id, while a currency amount also wants its own kind.
        EXPECT_TRUE(sameId.CanMerge(amount.get()));
        EXPECT_FALSE(sameId.CanMerge(nullptr));

        // Carries the same id but is a preview and not a RewardAmount, so the cast inside CanMerge
        // fails.
        RangeRewardPreview preview(amount->RewardId(), nullptr, nullptr, {1, 2});
        EXPECT_FALSE(sameId.CanMerge(&preview));

        EXPECT_EQ(amount->ToString(), "Gold:5");
        EXPECT_TRUE(amount->IsIncreasable());
    }

    TEST(RewardAmountTest, ACloneIsIndependentOfItsSource)
    {
        auto gold = MakeCurrency("Gold", 2);
        auto source = MakeAmount(gold, 5);
        // These values differ from the defaults, so a field left out of the copy would show up
        // below.
        source->Type = Amounts::AmountType::Amount;
        source->Probability = 40.0f;
        source->MinAmount = 3;
        source->MaxAmount = 9;

        auto clone = source->Clone();
        ASSERT_NE(clone, source);
        // Source and clone point at the same currency object; only the amount's own fields are
        // separate.
        EXPECT_EQ(clone->Currency.Get(), gold.get());
        EXPECT_EQ(clone->Type, Amounts::AmountType::Amount);
        EXPECT_EQ(clone->Probability, 40.0f);
        EXPECT_EQ(clone->MinAmount, 3);
        EXPECT_EQ(clone->MaxAmount, 9);
        EXPECT_EQ(clone->Amount(), 5);

        // Changing the clone must leave the source at 5 and 3.
        clone->SetAmount(50);
        clone->MinAmount = 0;
        EXPECT_EQ(source->Amount(), 5);
        EXPECT_EQ(source->MinAmount, 3);
    }

    TEST(RewardTypeTest, TypesWithOneNameAreOneType)
    {
        auto gems = std::make_shared<RewardType>("GemsReward");
        // A second object with the same name, so comparing addresses would call the two different.
        auto gemsAgain = std::make_shared<RewardType>("GemsReward");
        auto gold = std::make_shared<RewardType>("GoldReward");

        EXPECT_TRUE(*gems == *gemsAgain);
        // Equal types must hash alike, or the map below would keep them apart.
        EXPECT_EQ(gems->GetHashCode(), gemsAgain->GetHashCode());
        EXPECT_FALSE(*gems == *gold);
        // One null never equals a type, on either side, while two nulls equal each other.
        EXPECT_FALSE(RewardType::Equals(gems.get(), nullptr));
        EXPECT_FALSE(RewardType::Equals(nullptr, gems.get()));
        EXPECT_TRUE(RewardType::Equals(nullptr, nullptr));
        EXPECT_FALSE(gems->Equals(static_cast<const Engine::Object*>(nullptr)));

        // The keys are pointers, but hashing and comparing go by name, so both gems objects share
        // one entry that reaches 1 + 1 = 2. The map does not own its keys; the types must outlive
        // it.
        std::unordered_map<const RewardType*, int, RewardTypeHash, RewardTypeEqual> counts;
        counts[gems.get()] += 1;
        counts[gemsAgain.get()] += 1;
        EXPECT_EQ(counts.size(), 1u);
        EXPECT_EQ(counts[gems.get()], 2);
    }
} // namespace Korvel::Framework::MetaRewards
