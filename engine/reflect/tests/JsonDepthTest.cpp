/*
 * Checks the nesting count that keeps the recursive JSON reader within bounds, first alone and
 * then through FieldJson::FromJson. The first test pins the exact depth of small texts by asking
 * one below it and at it; the second builds runs of brackets around MaxJsonDepth and compares the
 * reason of the FormatError.
 */
#include "engine/reflect/JsonDepth.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using Engine::Reflect::NestedDeeperThan;

    std::string Nested(size_t levels)
    {
        return std::string(levels, '[') + std::string(levels, ']');
    }

    TEST(JsonDepthTest, CountsArraysAndObjectsButNotBracketsInStrings)
    {
        struct Case
        {
            const char* Text;
            size_t Depth; // the deepest nesting
        };
        // In the sixth text an escaped quote keeps its string open, while an escaped backslash
        // lets the next quote close it. In the last, the three closing brackets must not take the
        // count below zero, or the one level after them would go unseen.
        const Case cases[] = {
            {"", 0},
            {"1", 0},
            {"[]", 1},
            {R"({"a":[{"b":[]},[]]})", 4},
            {R"(["[[[[", "{{"])", 1},
            {R"(["\"[[[", ["\\"]])", 2},
            {"[[[", 3}, // not JSON, still counted
            {"]]][", 1},
        };
        for (const auto& c : cases)
        {
            // Depth 0 is sorted out first because 0 - 1 in size_t wraps round to the largest
            // value.
            EXPECT_TRUE(c.Depth == 0 || NestedDeeperThan(c.Text, c.Depth - 1)) << c.Text;
            EXPECT_FALSE(NestedDeeperThan(c.Text, c.Depth)) << c.Text;
        }
    }

    // A record of records would be read by recursion down to the stack's end.
    TEST(JsonDepthTest, TheReflectionJsonRefusesTextNestedPastTheLimit)
    {
        const size_t limit = Engine::Reflect::MaxJsonDepth;
        const auto reason = [](const std::string& text)
        {
            try
            {
                Engine::Reflect::FieldJson::FromJson<std::vector<std::vector<int>>>(text);
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                return error.Reason();
            }
            return std::string("read");
        };
        const std::string tooDeep = "the text nests deeper than " + std::to_string(limit) + " levels";
        EXPECT_EQ(reason(Nested(limit + 1)), tooDeep);
        // At the limit the text is read, as far as its shape allows.
        EXPECT_TRUE(reason(Nested(limit)).starts_with("expected an integer")) << reason(Nested(limit));
        // The text [[]] is a list holding one empty list, which fits two nested vectors. At the
        // limit a third bracket stands where an integer belongs.
        EXPECT_EQ(reason(Nested(2)), "read");
    }
} // namespace
