/*
 * Checks that merging dictionaries adds missing keys and replaces shared ones only on request, and
 * that clamping follows C# comparison order, including for strings and NaN.
 */
#include "framework/Extensions/DictionaryExtensions.h"
#include "framework/Extensions/MathExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

using Korvel::Framework::Core::Extensions::DictionaryExtensions::Merge;

TEST(DictionaryExtensions, MergeAddsMissingKeysAndOverridesOnlyWhenAsked)
{
    const std::map<std::string, int> b{{"shared", 2}, {"new", 3}};
    struct Case
    {
        bool Override;
        int Shared;
    };
    // Both flag values run against a fresh target, because Merge changes its first argument. The
    // shared key stays 1 without the flag and becomes 2 with it; the two map types differ on
    // purpose of the check.
    for (const auto& c : {Case{false, 1}, Case{true, 2}})
    {
        std::unordered_map<std::string, int> a{{"shared", 1}, {"own", 0}};
        Merge(a, b, c.Override);
        EXPECT_EQ(a.size(), 3u);
        EXPECT_EQ(a.at("shared"), c.Shared) << c.Override;
        EXPECT_EQ(a.at("new"), 3);
        EXPECT_EQ(a.at("own"), 0);
    }
    EXPECT_EQ(b.size(), 2u);
}

TEST(MathExtensions, ClampComparesTheCSharpWay)
{
    EXPECT_EQ(MathExtensions::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathExtensions::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(MathExtensions::Clamp(2, 0, 3), 2);
    EXPECT_EQ(MathExtensions::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");
    // Bounds are not checked against each other: min wins when val is below it.
    EXPECT_EQ(MathExtensions::Clamp(0, 5, 1), 5);
    // NaN compares below every number.
    EXPECT_EQ(MathExtensions::Clamp(std::nanf(""), 0.0f, 1.0f), 0.0f);
}
