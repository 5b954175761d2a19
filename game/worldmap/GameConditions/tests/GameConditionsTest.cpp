/*
 * Checks conditions on the calendar, session time, reward keys and app versions against fakes that
 * a test sets by hand. The fixture registers a manual clock, a flag store and a version record in
 * one locator; a test changes those fakes, builds a condition and passes it to Holds, which binds
 * it to the locator and then reads the result. The fakes are shared by all rows of a table, so a
 * row sets or clears the state it depends on before building its conditions. Some tests bypass
 * Holds, to call a static helper or the comparison rule directly or to bind a condition to an
 * empty locator.
 */
#include "game/GameConditions/AppWasUpdated.h"
#include "game/GameConditions/ConditionsExtensions.h"
#include "game/GameConditions/IsAnyOfSpecificDates.h"
#include "game/GameConditions/IsChristmasWeek.h"
#include "game/GameConditions/IsNewYearWeek.h"
#include "game/GameConditions/IsSpecificDate.h"
#include "game/GameConditions/MinimalSessionTimeCondition.h"
#include "game/GameConditions/RewardKeyConditions.h"

#include "framework/Core/DependencyLocator.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameStateData.h"
#include "game/ProfileTesting/FakeVersions.h"
#include "game/Tracking/VersionUpdateService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
    using namespace CommandsTesting;
    using namespace Scripts::Runtime::Commands::Conditions;
    using Engine::DateTime;

    using Korvel::Framework::Conditions::ConditionCompare;

    class GameConditionsTest : public ::testing::Test
    {
    protected:
        GameConditionsTest()
        {
            // The locator gets the addresses of fixture members, so a test can change a fake after
            // this point and conditions see the new value without another registration.
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&clock));
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&store));
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&versions));
        }

        // Today at 15:30 local time.
        void SetToday(int year, int month, int day) { clock.Utc = DateTime(year, month, day, 15, 30, 0); }

        // Contexts must be set before IsTrue, because that is where a condition picks up its
        // services. Calling Holds twice on one condition binds it twice, which matters for a
        // condition that measures from the moment of binding.
        bool Holds(Korvel::Framework::Conditions::Condition& condition)
        {
            condition.SetContexts(locator);
            return condition.IsTrue();
        }

        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeGameStateData store;
        FakeVersions versions;
        // Declared after the fakes, so it is destroyed before the objects whose addresses it
        // holds.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
    };
} // namespace

TEST_F(GameConditionsTest, TheHolidayWeeksCoverTheirDays)
{
    struct Case
    {
        int Month;
        int Day;
        bool Christmas;
        bool NewYear;
    };
    // The rows sit on both sides of each edge: Christmas runs from 24 to 31 December and New Year
    // from 1 to 7 January, so 23 December and 8 January fall in neither, and no day falls in both.
    const Case cases[] = {{12, 23, false, false}, {12, 24, true, false}, {12, 31, true, false},
                          {1, 1, false, true},    {1, 7, false, true},   {1, 8, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.Day) + "." + std::to_string(c.Month));
        SetToday(2026, c.Month, c.Day);
        IsChristmasWeek christmas;
        IsNewYearWeek newYear;
        EXPECT_EQ(Holds(christmas), c.Christmas);
        EXPECT_EQ(Holds(newYear), c.NewYear);
    }
}

TEST_F(GameConditionsTest, ASpecificDateMatchesWithinItsToleranceInAnyYearOrOnlyInItsOwn)
{
    struct Case
    {
        DateTime Target;
        bool AlsoCheckYear;
        int Tolerance;
        DateTime Today;
        bool Expected;
    };
    // The tolerance counts whole days on either side and includes its limit. For 1 January with
    // tolerance 3, 29 December is three days before the next anniversary and matches, while 28
    // December is four days away and does not. The nearest anniversary may therefore lie in the
    // year after or before today's.
    const Case cases[] = {
        // An anniversary whose window crosses New Year.
        {DateTime(2020, 1, 1), false, 3, DateTime(2026, 12, 29), true},
        {DateTime(2020, 1, 1), false, 3, DateTime(2027, 1, 4), true},
        {DateTime(2020, 1, 1), false, 3, DateTime(2026, 12, 28), false},
        {DateTime(2020, 1, 1), false, 3, DateTime(2027, 1, 5), false},
        // 29 February falls back to the 28th in a common year only.
        {DateTime(2024, 2, 29), false, 0, DateTime(2025, 2, 28), true},
        {DateTime(2024, 2, 29), false, 0, DateTime(2028, 2, 29), true},
        {DateTime(2024, 2, 29), false, 0, DateTime(2028, 2, 28), false},
        // With the year, another year's day is out.
        {DateTime(2024, 2, 29), true, 0, DateTime(2024, 2, 29), true},
        {DateTime(2024, 2, 29), true, 0, DateTime(2028, 2, 29), false},
        // A negative tolerance leaves no window.
        {DateTime(2020, 1, 1), false, -1, DateTime(2027, 1, 1), false},
        // At the calendar's ends the neighbouring years that do not exist are skipped.
        {DateTime(2020, 12, 31), false, 1, DateTime(9999, 12, 31), true},
        {DateTime(2020, 1, 1), false, 1, DateTime(1, 1, 1), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Today.ToString() + " against " + c.Target.ToString());
        // Today is read at 09:00 while the target is set to 20:00. The rows with tolerance 0 still
        // match across these 11 hours, so the times of day must be ignored and the dates alone
        // compared.
        clock.Utc = c.Today.AddHours(9);
        IsSpecificDate condition(c.Target.AddHours(20), c.AlsoCheckYear, c.Tolerance);
        EXPECT_EQ(Holds(condition), c.Expected);
    }
}

TEST_F(GameConditionsTest, BuildDateInYearKeepsTheMonthAndLimitsTheDay)
{
    // The source carries 08:00 but the result is midnight, so the time is dropped. Years 0 and
    // 10000 lie just outside the range DateTime can hold, 1 to 9999, and give an empty result
    // instead of an exception.
    EXPECT_EQ(IsSpecificDate::BuildDateInYear(DateTime(2024, 2, 29, 8, 0, 0), 2025), DateTime(2025, 2, 28));
    EXPECT_EQ(IsSpecificDate::BuildDateInYear(DateTime(2024, 2, 29), 2028), DateTime(2028, 2, 29));
    EXPECT_EQ(IsSpecificDate::BuildDateInYear(DateTime(2024, 5, 3), 0), std::nullopt);
    EXPECT_EQ(IsSpecificDate::BuildDateInYear(DateTime(2024, 5, 3), 10000), std::nullopt);
}

TEST_F(GameConditionsTest, AnyOfTheDatesCountsItsYearAndNoDatesIsFalse)
{
    SetToday(2026, 6, 10);
    IsAnyOfSpecificDates none({}, 5);
    // Same day and month as today but a year earlier: false, since this condition compares full
    // dates and not anniversaries.
    IsAnyOfSpecificDates lastYear({DateTime(2025, 6, 10)}, 0);
    // The first date is months away, the second is two days ahead, exactly the tolerance, so one
    // match anywhere in the list is enough.
    IsAnyOfSpecificDates second({DateTime(2026, 1, 1), DateTime(2026, 6, 12)}, 2);
    EXPECT_FALSE(Holds(none));
    EXPECT_FALSE(Holds(lastYear));
    EXPECT_TRUE(Holds(second));
}

TEST_F(GameConditionsTest, TheSessionTimeCountsWholeMinutesFromTheContexts)
{
    MinimalSessionTimeCondition condition(5);
    EXPECT_FALSE(Holds(condition));
    // 4 * 60 + 59 is 299 seconds, which is still four whole minutes; one more second makes 300 and
    // reaches five. The later checks call IsTrue directly, as Holds would bind the contexts again
    // and could move the starting point.
    clock.Advance(4 * 60 + 59);
    EXPECT_FALSE(condition.IsTrue());
    clock.Advance(1);
    EXPECT_TRUE(condition.IsTrue());
}

TEST_F(GameConditionsTest, TheRewardKeyPairAreOpposites)
{
    struct Case
    {
        const char* Name;
        std::optional<bool> Stored;
        bool Given;
    };
    // A missing flag and a stored false both mean the reward was not given, so the two conditions
    // stay exact opposites even without a record.
    const Case cases[] = {{"missing", std::nullopt, false}, {"false", false, false}, {"true", true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        store.Flags.clear();
        if (c.Stored.has_value())
            store.Flags["NewYearReward_2026"] = *c.Stored;
        RewardNotClaimed notClaimed("NewYearReward_2026");
        HasRewardCondition has("NewYearReward_2026");
        EXPECT_EQ(Holds(notClaimed), !c.Given);
        EXPECT_EQ(Holds(has), c.Given);
        std::vector<Korvel::Framework::Conditions::ConditionInfo> status;
        has.GetStatus(status);
        EXPECT_EQ(status.at(0).Name, "Has Reward NewYearReward_2026");
    }
}

TEST_F(GameConditionsTest, AConditionWithoutItsServiceFailsAtItsContextsNamingBoth)
{
    const Korvel::Framework::Core::DependencyLocator<Engine::RootType> empty(false);
    IsChristmasWeek condition;
    try
    {
        condition.SetContexts(empty);
        // Reached when no exception was thrown. FAIL records the failure and returns from the
        // test; it does not throw, so the handler below cannot swallow it.
        FAIL() << "no clock to read";
    }
    catch (const std::logic_error& error)
    {
        const std::string what = error.what();
        EXPECT_NE(what.find("IsChristmasWeek"), std::string::npos) << what;
        EXPECT_NE(what.find("ITimeService"), std::string::npos) << what;
    }
}

TEST_F(GameConditionsTest, TheComparisonRuleComparesTheValueWithTheConstant)
{
    struct Case
    {
        ConditionCompare Cond;
        bool Below, Equal, Above;
    };
    // The last row casts in 9, which is none of the values above it, and expects false for every
    // comparison instead of an error.
    const Case cases[] = {
        {ConditionCompare::GREAT, false, false, true},      {ConditionCompare::LESS, true, false, false},
        {ConditionCompare::EQUALS, false, true, false},     {ConditionCompare::GREAT_EQUALS, false, true, true},
        {ConditionCompare::LESS_EQUALS, true, true, false}, {static_cast<ConditionCompare>(9), false, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Cond));
        // The value comes first and the constant second: GREAT with 4 and 5 asks whether 4 > 5.
        // Swapping the arguments would mirror the ordering rows.
        EXPECT_EQ(Compare(c.Cond, 4, 5), c.Below);
        EXPECT_EQ(Compare(c.Cond, 5, 5), c.Equal);
        EXPECT_EQ(Compare(c.Cond, 6, 5), c.Above);
    }
}

TEST_F(GameConditionsTest, AppWasUpdatedComparesTheVersionCameFromOrGoneTo)
{
    struct Case
    {
        const char* Name;
        Korvel::Tracking::Versions::VersionInfoData Record;
        bool FromAtMost251;
        bool To300;
        bool Any;
    };
    // A record holds the version come from, the version gone to and whether an update took place.
    // The fresh install has 0, which is below 251, yet stays false because its update flag is
    // false. Version 301 does not satisfy the condition for 300, so without a comparison the
    // target must match exactly.
    const Case cases[] = {
        {"after 251", {251, 321, true}, true, false, true},
        {"after 252", {252, 321, true}, false, false, true},
        {"a fresh install", {0, 321, false}, false, false, false},
        {"to 301", {251, 301, true}, true, false, true},
        {"to 300", {200, 300, true}, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        versions.Data = c.Record;
        AppWasUpdated from(251, ConditionCompare::LESS_EQUALS);
        AppWasUpdated to(300);
        AppWasUpdated any;
        EXPECT_EQ(Holds(from), c.FromAtMost251);
        EXPECT_EQ(Holds(to), c.To300);
        EXPECT_EQ(Holds(any), c.Any);
    }
    struct Status
    {
        AppWasUpdated Condition;
        const char* Text;
    };
    // Giving a comparison switches the text from "to" to "from" and adds the rule's name. Without
    // any version the text shows -1.
    Status statuses[] = {{AppWasUpdated(251, ConditionCompare::LESS_EQUALS), "App Updated from 251 (LESS_EQUALS)"},
                         {AppWasUpdated(300), "App Updated to 300"},
                         {AppWasUpdated(), "App Updated to -1"}};
    for (Status& s : statuses)
    {
        std::vector<Korvel::Framework::Conditions::ConditionInfo> status;
        s.Condition.SetContexts(locator);
        s.Condition.GetStatus(status);
        EXPECT_EQ(status.at(0).Name, s.Text);
    }
}
