#include "game/Utils/FormatingExtensions.h"
#include "game/Utils/IntExtensions.h"
#include "game/Utils/SizeFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::Utils;

    TEST(SizeFormatterTest, SizesInTheirLargestUnit)
    {
        const std::vector<std::pair<uint64_t, std::string>> cases{
            {0, "0 B"},
            {1, "1 B"},
            {1023, "1023 B"},
            {1024, "1 KB"},
            {1536, "1.5 KB"},
            {1280, "1.3 KB"}, // 1.25: half away from zero
            {2047, "2 KB"},   // 1.999...: the decimal rounds away and is left out
            {1048575, "1024 KB"},
            {1048576, "1 MB"},
            {13107200, "12.5 MB"},
            {10485760ULL * 1024, "10 GB"},
            {1ULL << 50, "1 PB"},
            {1ULL << 60, "1024 PB"}, // PB is the last unit
            {std::numeric_limits<uint64_t>::max(), "16384 PB"},
        };
        for (const auto& [size, expected] : cases)
            EXPECT_EQ(SizeFormatter::Format(size), expected) << size;
    }

    TEST(SizeFormatterTest, LabelledDownloadTexts)
    {
        EXPECT_EQ(SizeFormatter::Format("Downloading Content", 0, "..."), "Downloading Content...");
        EXPECT_EQ(SizeFormatter::Format("Downloading Content", 41943040, "..."), "Downloading Content 40 MB...");

        EXPECT_EQ(SizeFormatter::Format("Downloading Content", 0, 0.5f, "..."), "Downloading Content...");
        EXPECT_EQ(SizeFormatter::Format("Downloading Content", 41943040, 0.3125f, "..."),
                  "Downloading Content 12.5 MB / 40 MB...");
        EXPECT_EQ(SizeFormatter::Format("Downloading Content", 2048, 0.0f, "..."), "Downloading Content 0 B / 2 KB...");
        // A progress that is not a number counts as nothing done.
        EXPECT_EQ(SizeFormatter::Format("Downloading Content", 2048, std::nanf(""), "..."),
                  "Downloading Content 0 B / 2 KB...");
    }

    TEST(IntExtensionsTest, GroupsOfThreeSeparatedBySpaces)
    {
        const std::vector<std::pair<int32_t, std::string>> ints{
            {0, "0"},
            {999, "999"},
            {1000, "1 000"},
            {1234567, "1 234 567"},
            {-45210, "-45 210"},
            {std::numeric_limits<int32_t>::min(), "-2 147 483 648"}};
        for (const auto& [value, expected] : ints)
            EXPECT_EQ(IntExtensions::WhiteSpaceFormat(value), expected) << value;

        const std::vector<std::pair<float, std::string>> floats{
            {999.4f, "999"}, {999.5f, "1 000"}, {2.5f, "3"}, {-1500.5f, "-1 501"}, {12345.0f, "12 345"}};
        for (const auto& [value, expected] : floats)
            EXPECT_EQ(IntExtensions::WhiteSpaceFormat(value), expected) << value;
    }

    TEST(FormatingExtensionsTest, RangeLabels)
    {
        EXPECT_EQ(FormatingExtensions::ToLabel({2, 4}), "2 - 4");
        EXPECT_EQ(FormatingExtensions::ToLabel({3, 3}), "3");
        EXPECT_EQ(FormatingExtensions::ToLabel({5, 2}), "5");
        EXPECT_EQ(FormatingExtensions::ToLabel({-2, 1}), "-2 - 1");
    }

    TEST(FormatingExtensionsTest, DurationLabelAndDeltaOfSpellLevels)
    {
        struct SpellLevel
        {
            int32_t DurationMin;
            int32_t DurationMax;
        };
        const SpellLevel first{1, 3};
        const SpellLevel second{2, 2};

        EXPECT_EQ(FormatingExtensions::DurationLabel(first), "1 - 3");
        EXPECT_EQ(FormatingExtensions::DurationLabel(second), "2");
        EXPECT_EQ(FormatingExtensions::DurationDelta(first, second), Engine::Vector2Int(1, -1));
    }
} // namespace
