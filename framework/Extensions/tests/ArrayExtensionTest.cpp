/*
 * Pins down how the array helpers treat vectors passed by pointer, above all at the edges: null
 * arrays, empty predicates, empty ranges and indices outside the array. Whole-array searches are
 * expected to give a neutral value for null, while forms that take a start index raise typed
 * errors. Many tests run a table of cases through one loop, and the checks after a rejected call
 * confirm that the data was left as it was. Helpers that draw random numbers appear here only with
 * null arrays.
 */
#include "framework/Extensions/ArrayExtension.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace ext = Korvel::Framework::Core::Extensions;

namespace
{
    using Ints = std::vector<int>;
    // An empty std::function stands for a missing predicate; calling it would throw
    // std::bad_function_call, so the helpers must test it first.
    const std::function<bool(const int&)> NoPredicate;
    const auto IsEven = [](int v) { return v % 2 == 0; };
} // namespace

TEST(ArrayExtension, NullArraysGiveTheNeutralValue)
{
    // The in-place helpers are called through the non-const pointer and are expected to hand that
    // same null back, so that calls can be chained.
    const Ints* none = nullptr;
    Ints* mutableNone = nullptr;
    int calls = 0;
    const auto count = [&](int) { ++calls; };

    EXPECT_EQ(ArrayExtension::SafeLength(none), 0);
    EXPECT_EQ(ArrayExtension::IndexOf(none, 1), -1);
    EXPECT_EQ(ArrayExtension::LastIndexOf(none, 1), -1);
    EXPECT_EQ(ArrayExtension::FindIndex(none, IsEven), -1);
    EXPECT_EQ(ArrayExtension::FindLastIndex(none, IsEven), -1);
    // The neutral value of an element is a value-initialized one, so for int a failed Find cannot
    // be told from a found zero.
    EXPECT_EQ(ArrayExtension::Find(none, IsEven), 0);
    EXPECT_EQ(ArrayExtension::FindLast(none, IsEven), 0);
    EXPECT_FALSE(ArrayExtension::Contains(none, 1));
    EXPECT_FALSE(ArrayExtension::Exists(none, IsEven));
    EXPECT_EQ(ArrayExtension::CountUp(none, IsEven), 0);
    // Null gives false here, although an empty array gives true in SearchesOverRanges.
    EXPECT_FALSE(ArrayExtension::TrueForAll(none, IsEven));
    EXPECT_EQ(ArrayExtension::FirstOrDefault(none), 0);
    EXPECT_EQ(ArrayExtension::LastOrDefault(none), 0);
    EXPECT_EQ(ArrayExtension::RandomOrDefault(none), 0);
    EXPECT_EQ(ArrayExtension::ForEach(mutableNone, count), nullptr);
    EXPECT_EQ(ArrayExtension::ForEachReverse(mutableNone, count), nullptr);
    EXPECT_EQ(ArrayExtension::ModifyAll(mutableNone, [](int v) { return v; }), nullptr);
    EXPECT_EQ(ArrayExtension::Swap(mutableNone, 0, 1), nullptr);
    EXPECT_EQ(ArrayExtension::Move(mutableNone, 0, 1), nullptr);
    EXPECT_EQ(ArrayExtension::Shuffle(mutableNone), nullptr);
    EXPECT_EQ(ArrayExtension::Shuffle(mutableNone, 0, 3), nullptr);
    // The result is an optional, which keeps a null source apart from an empty one.
    EXPECT_FALSE(ArrayExtension::ConvertAll(none, [](int v) { return v * 2; }).has_value());
    // A bare nullptr has no element type to deduce, so the cast supplies it.
    EXPECT_EQ(ArrayExtension::Join(static_cast<const std::vector<std::string>*>(nullptr), ","), "");
    // Neither ForEach nor ForEachReverse may have run the callback.
    EXPECT_EQ(calls, 0);
}

TEST(ArrayExtension, MissingPredicatesAndCallbacksAreTolerated)
{
    Ints values{1, 2, 3};
    const std::function<void(const int&)> noCallback;
    EXPECT_EQ(ArrayExtension::FindIndex(&values, NoPredicate), -1);
    EXPECT_EQ(ArrayExtension::FindLastIndex(&values, NoPredicate), -1);
    EXPECT_EQ(ArrayExtension::Find(&values, NoPredicate), 0);
    EXPECT_FALSE(ArrayExtension::Exists(&values, NoPredicate));
    EXPECT_EQ(ArrayExtension::CountUp(&values, NoPredicate), 0);
    EXPECT_FALSE(ArrayExtension::TrueForAll(&values, NoPredicate));
    // With no callback the array itself still comes back, not null.
    EXPECT_EQ(ArrayExtension::ForEach(&values, noCallback), &values);
    EXPECT_EQ(values, (Ints{1, 2, 3}));
}

TEST(ArrayExtension, OperationsWithoutANullCaseRaise)
{
    Ints* none = nullptr;
    const Ints* constNone = nullptr;
    Ints values{1, 2, 3};
    // Giving a start index changes the contract: IndexOf(none, 1) returned -1 above, but with a
    // start of 0 the same null raises.
    EXPECT_THROW(ArrayExtension::IndexOf(constNone, 1, 0), ext::ArgumentNullError);
    EXPECT_THROW(ArrayExtension::FindAll(constNone, IsEven), ext::ArgumentNullError);
    EXPECT_THROW(ArrayExtension::FindAll(&values, NoPredicate), ext::ArgumentNullError);
    // The same split holds for a missing predicate: -1 without a start index, an error with one.
    EXPECT_THROW(ArrayExtension::FindIndex(&values, 0, NoPredicate), ext::ArgumentNullError);
    EXPECT_THROW(ArrayExtension::SortAndRandomizeEqual(none, [](int a, int b) { return a - b; }),
                 ext::ArgumentNullError);
    // These three raise a different error type from the lines above, so callers that catch by type
    // must keep the two apart.
    EXPECT_THROW(ArrayExtension::Sort(none), ext::NullReferenceError);
    EXPECT_THROW(ArrayExtension::Reverse(none), ext::NullReferenceError);
    EXPECT_THROW(ArrayExtension::Clear(none), ext::NullReferenceError);
}

// The flag matters when exactly one side is null: null against empty is equal with it and unequal
// without it. Two nulls are equal either way.
TEST(ArrayExtension, EqualsTo)
{
    const Ints empty;
    const Ints abc{1, 2, 3};
    const Ints abc2{1, 2, 3};
    const Ints abd{1, 2, 4};
    const Ints ab{1, 2};
    struct Case
    {
        const Ints* A;
        const Ints* B;
        bool NullAsEmpty;
        bool Expected;
    };
    // Besides the null pairs, the table has equal contents in separate arrays, a differing last
    // element, a shorter array and an array compared with itself.
    const Case cases[] = {
        {nullptr, nullptr, true, true},  {nullptr, nullptr, false, true}, {nullptr, &empty, true, true},
        {nullptr, &empty, false, false}, {&empty, nullptr, false, false}, {&abc, &abc2, true, true},
        {&abc, &abd, true, false},       {&abc, &ab, true, false},        {&abc, &abc, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArrayExtension::EqualsTo(c.A, c.B, c.NullAsEmpty), c.Expected)
            << ArrayExtension::SafeLength(c.A) << " vs " << ArrayExtension::SafeLength(c.B) << " flag "
            << c.NullAsEmpty;
}

TEST(ArrayExtension, SearchesOverRanges)
{
    const Ints values{5, 6, 5, 6, 5};
    EXPECT_EQ(ArrayExtension::IndexOf(&values, 6), 1);
    EXPECT_EQ(ArrayExtension::LastIndexOf(&values, 6), 3);
    // Results are positions in the whole array, not offsets from the start: the search begins at 2
    // and finds the 6 at 3.
    EXPECT_EQ(ArrayExtension::IndexOf(&values, 6, 2), 3);
    // One element from position 2 covers only the 5 there, so the 6 at position 3 is missed.
    EXPECT_EQ(ArrayExtension::IndexOf(&values, 6, 2, 1), -1);
    EXPECT_EQ(ArrayExtension::IndexOf(&values, 5, 5), -1); // start at the end: empty range
    // Backward searches begin at the given position and go down: from 2 the first 6 met is at 1.
    EXPECT_EQ(ArrayExtension::LastIndexOf(&values, 6, 2), 1);
    EXPECT_EQ(ArrayExtension::LastIndexOf(&values, 6, 4, 1), -1);
    EXPECT_EQ(ArrayExtension::FindIndex(&values, 2, IsEven), 3);
    EXPECT_EQ(ArrayExtension::FindIndex(&values, 0, 1, IsEven), -1);
    EXPECT_EQ(ArrayExtension::FindLastIndex(&values, 2, IsEven), 1);
    EXPECT_EQ(ArrayExtension::FindLastIndex(&values, 4, 1, IsEven), -1);
    // No match gives the default int, as for a null array.
    EXPECT_EQ(ArrayExtension::Find(&values, [](int v) { return v > 10; }), 0);
    EXPECT_EQ(ArrayExtension::FindAll(&values, IsEven), (Ints{6, 6}));
    EXPECT_EQ(ArrayExtension::CountUp(&values, IsEven), 2);
    EXPECT_TRUE(ArrayExtension::TrueForAll(&values, [](int v) { return v > 0; }));

    const Ints empty;
    // No element breaks the condition, so an empty array passes.
    EXPECT_TRUE(ArrayExtension::TrueForAll(&empty, IsEven));
    EXPECT_EQ(ArrayExtension::LastIndexOf(&empty, 1, 0), -1);

    // For forward searches the start may equal the length, 5, but not exceed it.
    EXPECT_THROW(ArrayExtension::IndexOf(&values, 5, 6), ext::ArgumentOutOfRangeError);
    EXPECT_THROW(ArrayExtension::IndexOf(&values, 5, -1), ext::ArgumentOutOfRangeError);
    // Four elements from position 2 would end at 6, past the length of 5.
    EXPECT_THROW(ArrayExtension::IndexOf(&values, 5, 2, 4), ext::ArgumentOutOfRangeError);
    // Backward searches must start on a real element, so 5 is already too far where a forward
    // search accepts it.
    EXPECT_THROW(ArrayExtension::LastIndexOf(&values, 5, 5), ext::ArgumentOutOfRangeError);
    // Three elements back from position 1 would reach position -1.
    EXPECT_THROW(ArrayExtension::LastIndexOf(&values, 5, 1, 3), ext::ArgumentOutOfRangeError);
    // On an empty array FindLastIndex rejects 0 and accepts only the start -1, while LastIndexOf
    // above takes 0 and returns -1.
    EXPECT_THROW(ArrayExtension::FindLastIndex(&empty, 0, IsEven), ext::ArgumentOutOfRangeError);
    EXPECT_EQ(ArrayExtension::FindLastIndex(&empty, -1, 0, IsEven), -1);
}

// Bounds checks that add to or subtract from the start could wrap at the int32_t limits and let a
// bad index through, so both limits are tried.
TEST(ArrayExtension, ExtremeStartIndicesAreOutOfRangeWithoutOverflow)
{
    const Ints values{5, 6, 5};
    const Ints empty;
    struct Case
    {
        const char* Name;
        std::function<void(int32_t)> Call;
    };
    // The lambdas fix the other arguments, so calls with different signatures fit one table and
    // vary only in the start.
    const Case cases[] = {
        {"IndexOf", [&](int32_t start) { ArrayExtension::IndexOf(&values, 5, start); }},
        {"LastIndexOf", [&](int32_t start) { ArrayExtension::LastIndexOf(&values, 5, start); }},
        {"FindIndex", [&](int32_t start) { ArrayExtension::FindIndex(&values, start, IsEven); }},
        {"FindLastIndex", [&](int32_t start) { ArrayExtension::FindLastIndex(&values, start, IsEven); }},
        {"FindLastIndex of empty", [&](int32_t start) { ArrayExtension::FindLastIndex(&empty, start, IsEven); }},
    };
    for (const int32_t start : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})
        for (const auto& c : cases)
        {
            // EXPECT_THROW would check only the type; catching by hand allows the message to be
            // tested for the parameter name too.
            try
            {
                c.Call(start);
                ADD_FAILURE() << c.Name << " at " << start << ": no error";
            }
            catch (const ext::ArgumentOutOfRangeError& error)
            {
                EXPECT_NE(std::string(error.what()).find("(Parameter 'startIndex')"), std::string::npos)
                    << c.Name << " at " << start << ": " << error.what();
            }
        }

    // An empty array has nothing to search from anywhere; Clear names no parameter.
    EXPECT_EQ(ArrayExtension::LastIndexOf(&empty, 5, std::numeric_limits<int32_t>::max()), -1);
    Ints cleared{1, 2};
    EXPECT_THROW(ArrayExtension::Clear(&cleared, std::numeric_limits<int32_t>::min()), ext::IndexOutOfRangeError);
    // The rejected Clear must not have zeroed anything first.
    EXPECT_EQ(cleared, (Ints{1, 2}));
}

TEST(ArrayExtension, IterationVisitsInOrderWithOwnIndices)
{
    Ints values{10, 20, 30};
    std::vector<std::pair<int, int>> seen;
    ArrayExtension::ForEach(&values, [&](int v, int i) { seen.emplace_back(v, i); });
    // The reverse walk passes real positions, 2, 1, 0, not a count of steps.
    ArrayExtension::ForEachReverse(&values, [&](int v, int i) { seen.emplace_back(v, i); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{10, 0}, {20, 1}, {30, 2}, {30, 2}, {20, 1}, {10, 0}}));
    EXPECT_EQ(ArrayExtension::ModifyAll(&values, [](int v) { return v + 1; }), &values);
    EXPECT_EQ(values, (Ints{11, 21, 31}));
}

// Positions outside the array are ignored and the same pointer returned, with no error. This
// differs from Move, which raises, and 3 is the first bad position for three elements.
TEST(ArrayExtension, SwapLeavesBadIndicesAlone)
{
    struct Case
    {
        int A;
        int B;
        Ints Expected;
    };
    const Case cases[] = {
        {0, 2, {3, 2, 1}}, {-1, 1, {1, 2, 3}}, {1, 1, {1, 2, 3}}, {0, 3, {1, 2, 3}}, {3, 0, {1, 2, 3}},
    };
    for (const auto& c : cases)
    {
        Ints values{1, 2, 3};
        EXPECT_EQ(ArrayExtension::Swap(&values, c.A, c.B), &values);
        EXPECT_EQ(values, c.Expected) << c.A << "," << c.B;
    }
}

// One element is lifted out and put back at the target while those between close up by one. Moving
// 0 to 2 takes a out, shifts b and c left and gives b, c, a, d; moving 3 to 1 shifts b and c
// right.
TEST(ArrayExtension, MoveShiftsTheElementsBetween)
{
    struct Case
    {
        int From;
        int To;
        std::vector<char> Expected;
    };
    const Case cases[] = {
        {0, 2, {'b', 'c', 'a', 'd'}},
        {3, 1, {'a', 'd', 'b', 'c'}},
        {0, 3, {'b', 'c', 'd', 'a'}},
        {2, 2, {'a', 'b', 'c', 'd'}},
    };
    for (const auto& c : cases)
    {
        std::vector<char> values{'a', 'b', 'c', 'd'};
        ArrayExtension::Move(&values, c.From, c.To);
        EXPECT_EQ(values, c.Expected) << c.From << "->" << c.To;
    }

    // An index outside the array changes nothing before the error.
    std::vector<char> values{'a', 'b', 'c', 'd'};
    EXPECT_THROW(ArrayExtension::Move(&values, 0, 4), ext::IndexOutOfRangeError);
    EXPECT_THROW(ArrayExtension::Move(&values, -1, 2), ext::IndexOutOfRangeError);
    EXPECT_EQ(values, (std::vector<char>{'a', 'b', 'c', 'd'}));
}

TEST(ArrayExtension, CopyClearConcatReverseJoin)
{
    const Ints source{1, 2, 3};
    Ints shortDestination(2, 0);
    // Without a count the copy stops at the shorter array: two of three elements fit. The source
    // pointer is what comes back.
    EXPECT_EQ(ArrayExtension::CopyTo(&source, &shortDestination), &source);
    EXPECT_EQ(shortDestination, (Ints{1, 2}));

    Ints destination(5, 0);
    // Argument order is source, source start, destination, destination start, count: two elements
    // from position 1 land at 3 and 4.
    ArrayExtension::CopyTo(&source, 1, &destination, 3, 2);
    EXPECT_EQ(destination, (Ints{0, 0, 0, 2, 3}));
    // Either side can be too short: 2 + 2 passes the source length of 3, and 4 + 2 passes the
    // destination length of 5.
    EXPECT_THROW(ArrayExtension::CopyTo(&source, 2, &destination, 0, 2), std::invalid_argument);
    EXPECT_THROW(ArrayExtension::CopyTo(&source, 0, &destination, 4, 2), std::invalid_argument);

    Ints overlapping{1, 2, 3, 4};
    // Source and destination overlap by one place. A plain forward copy would spread the first
    // element and give 1, 1, 1, 1.
    ArrayExtension::CopyTo(&overlapping, 0, &overlapping, 1, 3);
    EXPECT_EQ(overlapping, (Ints{1, 1, 2, 3}));

    Ints cleared{1, 2, 3, 4};
    ArrayExtension::Clear(&cleared, 1, 2);
    EXPECT_EQ(cleared, (Ints{1, 0, 0, 4}));
    // With no count, clearing runs from the start position to the end.
    ArrayExtension::Clear(&cleared, 3);
    EXPECT_EQ(cleared, (Ints{1, 0, 0, 0}));
    EXPECT_THROW(ArrayExtension::Clear(&cleared, 3, 2), ext::IndexOutOfRangeError);

    const Ints x{1, 2};
    EXPECT_EQ(ArrayExtension::Concat(x, Ints{}), x);
    EXPECT_EQ(ArrayExtension::Concat(x, Ints{3}), (Ints{1, 2, 3}));
    // Concat must build a new array and leave its inputs alone.
    EXPECT_EQ(x, (Ints{1, 2}));
    EXPECT_EQ(ArrayExtension::ConcatNew(x, Ints{}), x);
    EXPECT_EQ(ArrayExtension::ConcatNew(x, 9), (Ints{1, 2, 9}));

    Ints reversed{1, 2, 3};
    EXPECT_EQ(*ArrayExtension::Reverse(&reversed), (Ints{3, 2, 1}));

    const std::vector<std::string> words{"a", "", "c"};
    // Empty elements keep their separators, hence the two commas.
    EXPECT_EQ(ArrayExtension::Join(&words, ", "), "a, , c");
    EXPECT_EQ(ArrayExtension::ConvertAll(&source, [](int v) { return std::to_string(v); }).value(),
              (std::vector<std::string>{"1", "2", "3"}));
}
