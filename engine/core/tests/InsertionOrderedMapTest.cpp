/*
 * Checks a map that is walked in insertion order and also looks entries up by key. Walk turns the
 * contents into "key=value" strings, so one comparison covers order, keys and values. The last
 * test supplies its own hash and equality to show that these decide which keys are the same.
 */
#include "engine/core/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::InsertionOrderedMap;

namespace
{
    template <typename Map> std::vector<std::string> Walk(const Map& map)
    {
        std::vector<std::string> walked;
        for (const auto& [key, value] : map)
            walked.push_back(key + "=" + std::to_string(value));
        return walked;
    }

    std::string Lower(std::string text)
    {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF, which a plain char can hold.
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    // Keys that differ only in letter case are the same key.
    struct CaseBlindHash
    {
        // Must agree with the equality below: keys that compare equal need equal hashes, or a
        // lookup could miss an existing entry. Both therefore lower the key first.
        size_t operator()(const std::string& key) const { return std::hash<std::string>{}(Lower(key)); }
    };

    struct CaseBlindEqual
    {
        bool operator()(const std::string& a, const std::string& b) const { return Lower(a) == Lower(b); }
    };
} // namespace

TEST(InsertionOrderedMap, WalksInInsertionOrderAndReplacingKeepsThePlace)
{
    InsertionOrderedMap<std::string, int> map;
    for (const char* key : {"zebra", "apple", "mango", "kiwi", "banana"})
        EXPECT_TRUE(map.Set(key, 1));
    // Set returns true for a new key and false when it replaces a value.
    EXPECT_FALSE(map.Set("mango", 7));
    map["apple"] += 2;
    // Merely indexing a missing key inserts it with a zero value, hence "cherry=0" at the end.
    map["cherry"];

    EXPECT_EQ(Walk(map), (std::vector<std::string>{"zebra=1", "apple=3", "mango=7", "kiwi=1", "banana=1", "cherry=0"}));
    EXPECT_EQ(map.Count(), 6u);
    EXPECT_EQ(map.IndexOf("kiwi"), 3u);
    // A missing key gives the count, one past the last valid index.
    EXPECT_EQ(map.IndexOf("plum"), map.Count());
    EXPECT_EQ(map.EntryAt(2).first, "mango");
    EXPECT_THROW(map.EntryAt(6), std::out_of_range);
}

TEST(InsertionOrderedMap, RemovingClosesTheGapAndKeepsLookUpsRight)
{
    InsertionOrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("b"));
    EXPECT_EQ(Walk(map), (std::vector<std::string>{"a=1", "c=3", "d=4"}));
    // Removing "b" moved "d" from index 3 to 2, so the stored positions must have been updated as
    // well.
    EXPECT_EQ(map.IndexOf("d"), 2u);
    EXPECT_EQ(map.At("d"), 4);
    // A key that was removed has lost its old place and is added at the end.
    map.Set("b", 5);
    EXPECT_EQ(Walk(map), (std::vector<std::string>{"a=1", "c=3", "d=4", "b=5"}));

    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_FALSE(map.ContainsKey("a"));
    EXPECT_EQ(map.TryGet("a"), nullptr);
}

TEST(InsertionOrderedMap, MissingAndDuplicateKeysAreErrors)
{
    InsertionOrderedMap<std::string, int> map;
    map.Add("a", 1);
    EXPECT_THROW(map.Add("a", 2), std::invalid_argument);
    EXPECT_THROW(map.At("b"), std::out_of_range);
    // Duplicates in an initializer list are refused, as with Add; Set would replace the value
    // instead.
    EXPECT_THROW((InsertionOrderedMap<std::string, int>{{"x", 1}, {"x", 2}}), std::invalid_argument);
    EXPECT_EQ(map.At("a"), 1);
}

TEST(InsertionOrderedMap, TheKeyComparisonDecidesWhatIsTheSameKey)
{
    InsertionOrderedMap<std::string, int, CaseBlindHash, CaseBlindEqual> map;
    map.Set("Knight", 1);
    map.Set("Archer", 2);
    EXPECT_FALSE(map.Set("KNIGHT", 3));
    EXPECT_TRUE(map.ContainsKey("archer"));
    // The key first added stays.
    EXPECT_EQ(Walk(map), (std::vector<std::string>{"Knight=3", "Archer=2"}));
}
