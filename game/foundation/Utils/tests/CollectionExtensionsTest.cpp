/*
 * Tests the helpers for lists, sets, rank tables, boxes, text and table rows on small values
 * written in place. There is no fixture and no shared state, so each test stands alone and can run
 * in any order. Small helper types make the distinctions visible: numeric fields of different
 * types for sums, equality by id against identity, and named entries in a rank table. Where an
 * error message is checked, it is compared whole, so rewording it breaks the test.
 */
#include "game/Utils/ArrayIndexer.h"
#include "game/Utils/Extensions.h"
#include "game/Utils/IRanked.h"
#include "game/Utils/IReadOnlyListExtension.h"
#include "game/Utils/ListExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::Utils;

    // The three fields differ in type so that Sum can be seen to add in the type its selector
    // returns.
    struct Stack
    {
        int32_t Count = 0;
        int64_t Power = 0;
        float Weight = 0.0f;
    };

    // Compared by id, as an overridden Equals would.
    struct Currency
    {
        int32_t Id = 0;
        friend bool operator==(const Currency& a, const Currency& b) { return a.Id == b.Id; }
    };

    TEST(IReadOnlyListExtensionTest, NoListOrNoPredicateFindsNothing)
    {
        const std::vector<int> items{1, 2, 3};
        // A null pointer to a vector plays the part of a missing list.
        const std::vector<int>* none = nullptr;
        // An empty std::function throws bad_function_call when called, so Exists has to test it
        // before using it.
        const std::function<bool(const int&)> noPredicate;

        EXPECT_TRUE(IReadOnlyListExtension::Exists(items, [](int i) { return i == 3; }));
        EXPECT_FALSE(IReadOnlyListExtension::Exists(items, [](int i) { return i == 4; }));
        // The predicate accepts anything, so the false can come only from the missing list.
        EXPECT_FALSE(IReadOnlyListExtension::Exists(none, [](int) { return true; }));
        EXPECT_FALSE(IReadOnlyListExtension::Exists(items, noPredicate));
        EXPECT_EQ(IReadOnlyListExtension::IndexOf(none, 1), -1);
    }

    TEST(IReadOnlyListExtensionTest, IndexOfMatchesNullOnlyWithNullAndOtherwiseByEquality)
    {
        Currency gold{1};
        Currency gems{2};
        // Another object with the same id as gold, which separates equality from identity.
        Currency otherGold{1};
        // The null sits before gold, so the search for an equal item has to pass it without
        // dereferencing it.
        const std::vector<Currency*> items{&gems, nullptr, &gold};

        EXPECT_EQ(IReadOnlyListExtension::IndexOf(items, static_cast<Currency*>(nullptr)), 1);
        // The address of otherGold is not in the list; index 2 is found by comparing the objects
        // pointed to.
        EXPECT_EQ(IReadOnlyListExtension::IndexOf(items, &otherGold), 2);
        // With duplicates the first position wins.
        EXPECT_EQ(IReadOnlyListExtension::IndexOf(std::vector<int>{4, 5, 5}, 5), 1);
        EXPECT_EQ(IReadOnlyListExtension::IndexOf(std::vector<int>{4}, 6), -1);
    }

    TEST(IReadOnlyListExtensionTest, SumSkipsNullItemsInTheSelectorsType)
    {
        // Each Power already exceeds what int32_t can hold, so the total of 7,000,000,000 is right
        // only if the sum runs in int64_t.
        Stack a{2, 3'000'000'000LL, 0.25f};
        Stack b{5, 4'000'000'000LL, 0.5f};
        // The selectors below dereference their argument, so calling one for the null entry would
        // crash.
        const std::vector<const Stack*> items{&a, nullptr, &b};
        const std::vector<const Stack*>* none = nullptr;

        EXPECT_EQ(IReadOnlyListExtension::Sum(items, [](const Stack* s) { return s->Count; }), 7);
        EXPECT_EQ(IReadOnlyListExtension::Sum(items, [](const Stack* s) { return s->Power; }), 7'000'000'000LL);
        EXPECT_FLOAT_EQ(IReadOnlyListExtension::Sum(items, [](const Stack* s) { return s->Weight; }), 0.75f);
        // A missing list sums to the zero of the selector's type.
        EXPECT_EQ(IReadOnlyListExtension::Sum(none, [](const Stack* s) { return s->Count; }), 0);
    }

    TEST(ListExtensionsTest, AddUniqueAppendsOnlyNewItems)
    {
        std::vector<int> items{1, 2};
        // The list itself is returned, so calls can be chained; the 2 is already present and is
        // not added again.
        EXPECT_EQ(ListExtensions::AddUnique(&items, 2), &items);
        ListExtensions::AddUnique(&items, 3);
        EXPECT_EQ(items, (std::vector<int>{1, 2, 3}));
        // The cast gives the template a vector type to deduce, which a bare nullptr would not.
        EXPECT_EQ(ListExtensions::AddUnique(static_cast<std::vector<int>*>(nullptr), 1), nullptr);
    }

    TEST(ListExtensionsTest, FindGivesTheFirstMatchOrTheDefault)
    {
        Currency gold{1};
        Currency gems{2};
        const std::vector<Currency*> items{&gold, &gems};
        const std::vector<Currency*>* none = nullptr;

        EXPECT_EQ(ListExtensions::Find(items, [](const Currency* c) { return c->Id == 2; }), &gems);
        // The default of a pointer type is null, so for such lists "not found" and "found a null"
        // look alike.
        EXPECT_EQ(ListExtensions::Find(items, [](const Currency* c) { return c->Id == 3; }), nullptr);
        EXPECT_EQ(ListExtensions::Find(none, [](const Currency*) { return true; }), nullptr);
    }

    TEST(ExtensionsTest, DistinctByKeepsTheFirstOfEachKeyOnEveryEnumeration)
    {
        // The digit in Name tells apart items that share a Key.
        struct Item
        {
            std::string Name;
            char Key;
        };
        const std::vector<Item> source{{"A1", 'A'}, {"B1", 'B'}, {"A2", 'A'}};
        // Counts the selector's calls to show when the source is actually read.
        int selectorCalls = 0;
        const auto distinct = Extensions::DistinctBy(source,
                                                     [&selectorCalls](const Item& item)
                                                     {
                                                         ++selectorCalls;
                                                         return item.Key;
                                                     });
        EXPECT_EQ(selectorCalls, 0); // nothing read before the enumeration

        // The second pass matters: if the keys already seen were kept between enumerations, it
        // would yield nothing.
        for (int pass = 0; pass < 2; ++pass)
        {
            std::vector<std::string> names;
            for (const Item& item : distinct)
                names.push_back(item.Name);
            // "A2" is dropped because "A1" already took the key 'A'; the order of the source is
            // kept.
            EXPECT_EQ(names, (std::vector<std::string>{"A1", "B1"})) << "pass " << pass;
        }
    }

    TEST(ExtensionsTest, AddRangeIgnoresItemsAlreadyInTheSet)
    {
        std::set<int> pool{1};
        // The input repeats both an item already in the set and one of its own.
        Extensions::AddRange(pool, std::vector<int>{1, 2, 2, 3});
        EXPECT_EQ(pool, (std::set<int>{1, 2, 3}));
    }

    // An entry of a rank table: GetRank places it, and Name shows which entry a lookup picked.
    class RankedReward final : public IRanked
    {
    public:
        RankedReward(int32_t rank, std::string name) : m_Rank(rank), Name(std::move(name)) {}
        int32_t GetRank() const override { return m_Rank; }

    private:
        int32_t m_Rank;

    public:
        std::string Name;
    };

    TEST(ExtensionsTest, GetForRankAppliesEachEntryFromItsRankToTheNext)
    {
        // The entries stand in ascending order of rank, and each holds until the next one starts.
        const std::vector<RankedReward> table{{0, "first"}, {5, "second"}, {10, "third"}};
        // Ranks 4 and 9 sit just before a boundary, 5 and 10 exactly on one. Below the table, -1
        // still gets the first entry, and 99 stays with the last.
        const std::vector<std::pair<int32_t, std::string>> cases{
            {-1, "first"}, {0, "first"}, {4, "first"}, {5, "second"}, {9, "second"}, {10, "third"}, {99, "third"}};
        for (const auto& [rank, expected] : cases)
            EXPECT_EQ(Extensions::GetForRank(table, rank, "test").Name, expected) << "rank " << rank;

        // Tables of references work alike.
        const std::vector<const RankedReward*> pointers{&table[0], &table[1]};
        // Rank 7 lies past 5, the last start in this shorter table. For a table of pointers the
        // result is the stored pointer itself.
        EXPECT_EQ(Extensions::GetForRank(pointers, 7, "test"), &table[1]);
    }

    TEST(ExtensionsTest, GetForRankOnAnEmptyTableNamesTheCaller)
    {
        const std::vector<RankedReward> empty;
        try
        {
            Extensions::GetForRank(empty, 3, "GetStepPoints");
            // Reached only when nothing was thrown; without it the test would pass silently in
            // that case.
            FAIL() << "expected an argument error";
        }
        catch (const std::invalid_argument& error)
        {
            // The third argument ends the message, so the log shows which caller had the empty
            // table; the rank is not part of it.
            EXPECT_STREQ(error.what(), "Trying to get rewards for rank where rewards are empty GetStepPoints");
        }
    }

    TEST(ExtensionsTest, InRangeIncludesBothEnds)
    {
        const Engine::Vector2Int range{3, 5};
        EXPECT_FALSE(Extensions::InRange(range, 2));
        EXPECT_TRUE(Extensions::InRange(range, 3));
        EXPECT_TRUE(Extensions::InRange(range, 5));
        EXPECT_FALSE(Extensions::InRange(range, 6));
    }

    TEST(ExtensionsTest, EncapsulateGrowsTheBoxUpToThePointOrBox)
    {
        using Engine::BoundsInt;
        using Engine::Vector3Int;
        // One call of Encapsulate: the box before, the point, and the box after.
        struct Case
        {
            const char* Name;
            BoundsInt Box;
            Vector3Int Point;
            BoundsInt Expected;
        };
        // The six numbers of a box are its position and then its size. In the last case x starts
        // at 4 with size -3 and so spans 1 to 4; the point at 6 stretches that to position 1 and
        // size 5.
        const Case cases[] = {
            {"a point above reaches the maximum corner", {0, 0, 0, 2, 2, 2}, {5, 1, 1}, {0, 0, 0, 5, 2, 2}},
            {"a point below becomes the minimum corner", {0, 0, 0, 2, 2, 2}, {-3, 1, -1}, {-3, 0, -1, 5, 2, 3}},
            {"a point inside changes nothing", {0, 0, 0, 2, 2, 2}, {1, 1, 1}, {0, 0, 0, 2, 2, 2}},
            {"an empty box at the origin", {}, {2, -1, 0}, {0, -1, 0, 2, 1, 0}},
            {"a negative size comes out positive", {4, 0, 0, -3, 1, 1}, {6, 0, 0}, {1, 0, 0, 5, 1, 1}},
        };
        for (const auto& c : cases)
        {
            // Encapsulate changes its argument in place and the table is const, so each case works
            // on a copy.
            BoundsInt box = c.Box;
            Extensions::Encapsulate(box, c.Point);
            EXPECT_EQ(box, c.Expected) << c.Name;
        }

        // The point that became the maximum corner is just outside the box.
        BoundsInt box{0, 0, 0, 2, 2, 2};
        Extensions::Encapsulate(box, Vector3Int{5, 1, 1});
        // The maximum corner is exclusive: position 0 and size 5 cover x from 0 to 4. To cover the
        // cell at 5 as well, the box would have to grow to 6.
        EXPECT_FALSE(box.Contains({5, 1, 1}));
        EXPECT_TRUE(box.Contains({4, 1, 1}));

        // A box covers both corners of the other.
        BoundsInt grown{0, 0, 0, 2, 2, 2};
        // The other box has the corners (-1, 3, 0) and (1, 5, 1). Together they span (-1, 0, 0) to
        // (2, 5, 2), hence the size (3, 5, 2).
        Extensions::Encapsulate(grown, BoundsInt{-1, 3, 0, 2, 2, 1});
        EXPECT_EQ(grown, (BoundsInt{-1, 0, 0, 3, 5, 2}));
    }

    TEST(ExtensionsTest, TotalLengthAddsTheSegments)
    {
        EXPECT_FLOAT_EQ(Extensions::GetTotalLenght({}), 0.0f);
        // One point has no segment, so its distance from the origin must not count.
        EXPECT_FLOAT_EQ(Extensions::GetTotalLenght({{1, 1, 1}}), 0.0f);
        // The segments are 5 long, from the sides 3 and 4, and 2 long.
        EXPECT_FLOAT_EQ(Extensions::GetTotalLenght({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7.0f);
    }

    TEST(ExtensionsTest, IsoStringOfADateTime)
    {
        // One-digit month, day and time fields show that each is padded with a zero.
        const Engine::DateTime time(2024, 3, 5, 7, 8, 9, 123);
        EXPECT_EQ(Extensions::ToIsoString(time), "2024-03-05T07:08:09.123Z");
    }

    TEST(ExtensionsTest, WithoutWhiteSpacesRemovesEveryKindOfSpace)
    {
        EXPECT_EQ(Extensions::WithoutWhiteSpaces(" a b\tc\r\nd "), "abcd");
        // A no-break space, an em space and a line separator are white space too.
        EXPECT_EQ(Extensions::WithoutWhiteSpaces("1\u00A0000\u2003\u2028x"), "1000x");
        EXPECT_EQ(Extensions::WithoutWhiteSpaces(""), "");
    }

    TEST(ArrayIndexerTest, ADuplicateColumnIsRefused)
    {
        try
        {
            // The constructor itself throws, so a table with an ambiguous header never yields an
            // indexer.
            ArrayIndexer({"a", "b", "a"});
            FAIL() << "expected the duplicate-column error";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Duplicate column a");
        }
    }

    TEST(ArrayIndexerTest, ReadsCellsByColumnName)
    {
        // The position of a name in the header is the index of its cell in a row: "weight" reads
        // cell 1.
        const ArrayIndexer indexer({"id", "weight", "name", "enabled", "note"});
        // The cells are deliberately untidy: a space before the number and a boolean in capitals
        // must both be accepted.
        const std::vector<std::string> row{" 42", "1.5", "Knight", "TRUE", ""};

        EXPECT_EQ(indexer.Get<int32_t>(row, "id"), 42);
        EXPECT_FLOAT_EQ(indexer.Get<float>(row, "weight"), 1.5f);
        EXPECT_EQ(indexer.Get<std::string>(row, "name"), "Knight");
        EXPECT_TRUE(indexer.Get<bool>(row, "enabled"));

        EXPECT_FALSE(indexer.IsEmpty(row, "name"));
        EXPECT_TRUE(indexer.IsEmpty(row, "note"));
        // The row has one cell and "weight" is index 1. IsEmpty calls that empty, whereas Get
        // throws for a cell beyond the row's end.
        EXPECT_TRUE(indexer.IsEmpty({"1"}, "weight")); // beyond the end of a short row
    }

    TEST(ArrayIndexerTest, ErrorsOfBadCellsColumnsAndTypes)
    {
        const ArrayIndexer indexer({"id", "name"});
        const std::vector<std::string> row{"x1", "Knight"};

        // Text that does not parse as the requested type is an invalid_argument, for numbers and
        // booleans alike.
        EXPECT_THROW(indexer.Get<int32_t>(row, "id"), std::invalid_argument);
        EXPECT_THROW(indexer.Get<bool>(row, "name"), std::invalid_argument);
        // An unknown column is an error even for IsEmpty, unlike a known column that a short row
        // does not reach.
        EXPECT_THROW(indexer.IsEmpty(row, "missing"), std::out_of_range);
        EXPECT_THROW(indexer.Get<std::string>({"1"}, "name"), std::out_of_range);
        try
        {
            // The type is refused whatever the cell holds; float is supported, double is not.
            indexer.Get<double>(row, "id");
            FAIL() << "expected the unsupported-type error";
        }
        catch (const std::logic_error& error)
        {
            // invalid_argument and out_of_range derive from logic_error too and would be caught
            // here as well; the exact text proves that the type was the reason.
            EXPECT_STREQ(error.what(), "Unsupported type 'double'");
        }
    }
} // namespace
