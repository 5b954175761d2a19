/*
 * Checks how numbers become text, first one value at a time through NumberFormat::Format, then
 * inside whole strings through the free Format function. Tables of value, pattern and expected
 * text drive most checks, and each failure prints its row. The two layers treat errors
 * differently: NumberFormat::Format throws on a pattern it can't use, while the free function
 * leaves that placeholder in the text as written. Alignment is tested last, with characters that
 * take several bytes in UTF-8.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace
{
    using Engine::Text::Culture;
    using Engine::Text::Format;
    using Engine::Text::NumberFormat;

    // Serves two tests: in FormatsDoubles the Format field is a bare number pattern, in
    // AlignmentCountsUtf16Units it is a whole string with a placeholder.
    struct Case
    {
        const char* Culture;
        double Value;
        const char* Format;
        const char* Expected;
    };

    // Rounding is half away from zero on the exact value of the double; custom formats
    // first round to 15 significant digits.
    TEST(NumberFormat, FormatsDoubles)
    {
        // 1.005 shows both roundings. F2 works on the exact value, just under the half, and gives
        // 1.00; "0.##" first makes it 1.00500000000000 and then gives 1.01. In "#,##0," the
        // trailing comma divides by a thousand, so 1234567 becomes 1234.567 and prints as 1,235. A
        // second section replaces the minus sign with its own text, and a third one takes zero.
        const Case cases[] = {
            {"", 2.5, "F0", "3"},
            {"", 3.5, "F0", "4"},
            {"", -2.5, "F0", "-3"},
            {"", 1.005, "F2", "1.00"}, // 1.00499999999999989...
            {"", 0.125, "F2", "0.13"},
            {"", 1.25, "F1", "1.3"},
            {"", 9.96, "F1", "10.0"},
            {"", -0.04, "F1", "-0.0"},
            {"", 1.5, "F", "1.50"},
            {"cs-CZ", 1.5, "F1", "1,5"},
            {"en-US", 1234567.0, "N0", "1,234,567"},
            {"en-US", -1234.567, "N2", "-1,234.57"},
            {"cs-CZ", 1234567.0, "N0", "1\u00A0234\u00A0567"},
            {"en-US", 0.1234, "P1", "12.3%"},
            {"", 0.1234, "P1", "12.3 %"},
            {"cs-CZ", 0.5, "P0", "50\u00A0%"},
            {"", 0.125, "P0", "13 %"},
            {"", 1234.5, "E2", "1.23E+003"},
            {"", 0.000123, "e1", "1.2e-004"},
            {"", 12345.0, "G3", "1.23E+04"},
            {"", 0.5, "G", "0.5"},
            {"", 1e15, "R", "1E+15"},
            {"", 2.5, "0", "3"},
            {"", 1.5, "0.##", "1.5"},
            {"", 2.0, "0.##", "2"},
            {"", 1.005, "0.##", "1.01"},
            {"", 1.23456, "0.###", "1.235"},
            {"", 0.5, "#.##", ".5"},
            {"", 0.0, "#", ""},
            {"", -0.04, "0.0", "0.0"}, // custom formats show no sign on a rounded zero
            {"", 1234567.0, "#,##0", "1,234,567"},
            {"", 0.0, "#,##0", "0"},
            {"cs-CZ", 1234.5, "#,##0.0", "1\u00A0234,5"},
            {"", 1234567.0, "#,##0,", "1,235"},
            {"", 0.256, "0%", "26%"},
            {"", 5.0, "'x'0'y'", "x5y"},
            {"", -5.0, "0;(0)", "(5)"},
            {"", 0.0, "0;(0);zero", "zero"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(NumberFormat::Format(c.Value, c.Format, Culture::Get(c.Culture)), c.Expected)
                << c.Value << " as " << c.Format;
    }

    struct IntegerCase
    {
        int64_t Value;
        const char* Format;
        // The width at which a negative value is read for hex: -1 gives eight f digits at 32 bits
        // and sixteen at 64.
        int Bits;
        const char* Expected;
    };

    TEST(NumberFormat, FormatsIntegers)
    {
        // The precision of D counts digits without the sign, so -5 as D3 is -005. INT64_MIN is
        // here because its magnitude is one more than INT64_MAX, so negating it as a signed number
        // would overflow.
        const IntegerCase cases[] = {
            {5, "00", 32, "05"},
            {-30, "00", 32, "-30"},
            {123, "0", 32, "123"},
            {5, "D2", 32, "05"},
            {-5, "D3", 32, "-005"},
            {255, "X2", 32, "FF"},
            {10, "X2", 32, "0A"},
            {-1, "x", 32, "ffffffff"},
            {-1, "X", 64, "FFFFFFFFFFFFFFFF"},
            {1234, "N0", 32, "1,234"},
            {7, "F1", 32, "7.0"},
            {0, "#", 32, ""},
            {42, "", 32, "42"},
            {INT64_MIN, "", 64, "-9223372036854775808"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(NumberFormat::Format(c.Value, c.Format, Culture::Invariant(), c.Bits), c.Expected)
                << c.Value << " as " << c.Format;
        // D is for integers alone, so a double is refused even with a valid precision.
        EXPECT_THROW(NumberFormat::Format(1.5, "D2", Culture::Invariant()), std::invalid_argument);
        EXPECT_THROW(NumberFormat::Format(int64_t{1}, "Q", Culture::Invariant()), std::invalid_argument);
        // A precision past 99 would ask for up to a billion digits.
        EXPECT_EQ(NumberFormat::Format(int64_t{1}, "D99", Culture::Invariant()).size(), 99u);
        // 100 is the first precision refused; the limit covers hex patterns and doubles as well.
        EXPECT_THROW(NumberFormat::Format(int64_t{1}, "X100", Culture::Invariant()), std::invalid_argument);
        EXPECT_THROW(NumberFormat::Format(1.5, "F890343983", Culture::Invariant()), std::invalid_argument);
    }

    TEST(NumberFormat, FillsPlaceholdersAndLeavesTheUnfillableAsTheyStand)
    {
        const Culture& invariant = Culture::Invariant();
        EXPECT_EQ(Format(invariant, "{0:00}:{1:00}", {1, 2}), "01:02");
        EXPECT_EQ(Format(invariant, "{1}-{0}", {"a", "b"}), "b-a");
        EXPECT_EQ(Format(invariant, "{0} {1}", {true, 2.5}), "True 2.5");
        // Doubled braces stand for literal ones, so {{0}} comes out as {0} without taking an
        // argument.
        EXPECT_EQ(Format(invariant, "{{0}} {0}", {7}), "{0} 7");
        // A positive width pads on the left and a negative one on the right: 42 gets three spaces
        // to fill five places.
        EXPECT_EQ(Format(invariant, "[{0,5}] [{0,-5}]", {42}), "[   42] [42   ]");
        // Index 1 has no argument, so its placeholder stays.
        EXPECT_EQ(Format(invariant, "{0} {1}", {1}), "1 {1}");
        // The pattern that makes NumberFormat::Format throw costs only its own placeholder; the
        // next one is still filled.
        EXPECT_EQ(Format(invariant, "{0:Q} {0}", {3}), "{0:Q} 3");
        // Each placeholder is one step past a limit: precision 99, and width 1000 on either side.
        EXPECT_EQ(Format(invariant, "{0:F100} {0,1001} {0,-1001}", {3}), "{0:F100} {0,1001} {0,-1001}");
        EXPECT_EQ(Format(invariant, "{0,1000}", {3}).size(), 1000u);
        // A name in place of an index and a brace left open are both kept as plain text.
        EXPECT_EQ(Format(invariant, "{x} {0", {3}), "{x} {0");
        EXPECT_EQ(Format(invariant, "a}b", {}), "a}b");
        EXPECT_EQ(Format(Culture::Get("cs-CZ"), "{0:F1}s", {1.5}), "1,5s");
        EXPECT_EQ(Format("{0:F1}s", {1.5}), "1.5s"); // the current culture
    }

    TEST(NumberFormat, AlignmentCountsUtf16Units)
    {
        // The no-break space and the infinity sign are one UTF-16 unit each (two and three bytes).
        const double infinity = std::numeric_limits<double>::infinity();
        // In the first row the number is five units but six bytes, so width 7 needs two spaces;
        // counting bytes would add only one.
        const Case cases[] = {
            {"cs-CZ", 1234.0, "[{0,7:N0}]", "[  1\u00A0234]"},  // right-aligned
            {"cs-CZ", 1234.0, "[{0,-7:N0}]", "[1\u00A0234  ]"}, // left-aligned
            {"cs-CZ", 0.5, "[{0,6:P0}]", "[  50\u00A0%]"},      // the percent pattern's space
            {"en-US", infinity, "[{0,3}]", "[  \u221E]"},       // right-aligned
            {"cs-CZ", -infinity, "[{0,-4}]", "[-\u221E  ]"},    // left-aligned
            {"en-US", infinity, "[{0,1}]", "[\u221E]"},         // exactly the width: no padding
        };
        for (const auto& c : cases)
            EXPECT_EQ(Format(Culture::Get(c.Culture), c.Format, {c.Value}), c.Expected) << c.Culture << " " << c.Format;
    }
} // namespace
