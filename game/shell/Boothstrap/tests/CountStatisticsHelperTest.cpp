/*
 * Adds counts to plain lists of records and sums them back by number or by name. The list itself
 * is the store: a first add appends a record and may hand it to a callback for its own fields, and
 * later adds under that key change the same record. The tests cover record order, negative counts,
 * repeated keys and letter case.
 */
#include "game/Boothstrap/CountStatisticsHelper.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime::Boothstrap;

namespace
{
    // A record with a field of its own, filled when it is first counted.
    class CardUse final : public ICountStatistic
    {
    public:
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        int32_t Counter() const override { return m_Counter; }
        void SetCounter(int32_t counter) override { m_Counter = counter; }
        std::string CardName;

    private:
        int32_t m_Id = 0;
        int32_t m_Counter = 0;
    };
} // namespace

TEST(CountStatisticsHelper, RepeatedAddsUnderOneIdKeepOneRecordAndCallBackOnce)
{
    std::vector<CardUse> list;
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        CountStatisticsHelper::Add(list, 7, 1,
                                   [&](CardUse& record)
                                   {
                                       ++calls;
                                       // The new record already has its id and first count when
                                       // the callback gets it, so the callback can rely on both
                                       // and need only fill its own fields.
                                       EXPECT_EQ(record.Id(), 7);
                                       EXPECT_EQ(record.Counter(), 1);
                                       record.CardName = "Archer";
                                   });

    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Counter(), 3);
    EXPECT_EQ(list[0].CardName, "Archer");
    EXPECT_EQ(calls, 1);
}

TEST(CountStatisticsHelper, NewKeysJoinAtTheEndAndNegativeCountsSubtract)
{
    std::vector<CountStatistic> list;
    CountStatisticsHelper::Add(list, 9, 2);
    CountStatisticsHelper::Add(list, 7, 3);
    CountStatisticsHelper::Add(list, 9, -5);

    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Id(), 9);
    // 2 - 5 = -3: a count is not held at zero, and the record stays in the list.
    EXPECT_EQ(list[0].Counter(), -3);
    EXPECT_EQ(list[1].Id(), 7);
}

TEST(CountStatisticsHelper, SumsByIds)
{
    std::vector<CountStatistic> list;
    CountStatisticsHelper::Add(list, 7, 3);
    CountStatisticsHelper::Add(list, 9, 2);

    // Id 7 is listed twice but counted once: 3 + 2 = 5, not 8.
    EXPECT_EQ(CountStatisticsHelper::Sum(list, std::vector<int32_t>{7, 7, 9}), 5);
    EXPECT_EQ(CountStatisticsHelper::Sum(list, std::vector<int32_t>{}), 0);
    EXPECT_EQ(CountStatisticsHelper::Sum(list, 9), 2);
    // An id without a record adds nothing and is no error.
    EXPECT_EQ(CountStatisticsHelper::Sum(list, 8), 0);
}

TEST(CountStatisticsHelper, NamesDifferingInCaseAreTwoKeys)
{
    std::vector<NamedCountStatistic> list;
    CountStatisticsHelper::Add(list, "Gold", 5);
    CountStatisticsHelper::Add(list, "gold", 5);
    CountStatisticsHelper::Add(list, "Gold", 1);

    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(CountStatisticsHelper::Sum(list, "Gold"), 6);
    EXPECT_EQ(CountStatisticsHelper::Sum(list, "GOLD"), 0);
    // "Gold" holds 5 + 1 = 6 and "gold" 5, so the sum is 11; the second "gold" in the list is not
    // counted again.
    EXPECT_EQ(CountStatisticsHelper::Sum(list, std::vector<std::string>{"gold", "Gold", "gold"}), 11);
}
