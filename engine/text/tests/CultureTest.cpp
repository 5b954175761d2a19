#include "engine/text/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace
{
    using Engine::Text::Culture;

    const Culture& Invariant()
    {
        return Culture::Invariant();
    }
    const Culture& EnUs()
    {
        return Culture::Get("en-US");
    }
    const Culture& CsCz()
    {
        return Culture::Get("cs-CZ");
    }

    TEST(Culture, CurrentIsEnUsUnlessSetAtStart)
    {
        EXPECT_EQ(Culture::Current().Name(), "en-US");
        Culture::SetCurrent("cs-CZ");
        EXPECT_EQ(Culture::Current().Name(), "cs-CZ");
        Culture::ResetCurrent();
        EXPECT_EQ(Culture::Current().Name(), "en-US");
        EXPECT_THROW(Culture::SetCurrent("xx-YY"), std::invalid_argument);
        EXPECT_EQ(Culture::Find("xx-YY"), nullptr);
        EXPECT_EQ(Culture::Find(""), &Culture::Invariant());
    }

    struct DoubleText
    {
        double Value;
        const char* Invariant;
        const char* Czech;
    };

    // The shortest text that reads back, switching to an exponent past 15 digits.
    TEST(Culture, FormatsDoublesAsShortestRoundTripText)
    {
        const DoubleText cases[] = {
            {1.5, "1.5", "1,5"},
            {0.1, "0.1", "0,1"},
            {-60.0, "-60", "-60"},
            {1.0 / 3.0, "0.3333333333333333", "0,3333333333333333"},
            {1e14, "100000000000000", "100000000000000"},
            {1e15, "1E+15", "1E+15"},
            {123456789012345680.0, "1.2345678901234568E+17", "1,2345678901234568E+17"},
            {0.0001, "0.0001", "0,0001"},
            {0.00001, "1E-05", "1E-05"},
            {-0.0, "-0", "-0"},
            {std::numeric_limits<double>::max(), "1.7976931348623157E+308", "1,7976931348623157E+308"},
        };
        for (const auto& c : cases)
        {
            EXPECT_EQ(Invariant().Format(c.Value), c.Invariant) << c.Invariant;
            EXPECT_EQ(CsCz().Format(c.Value), c.Czech) << c.Invariant;
        }
    }

    TEST(Culture, FormatsFloatsWithSinglePrecisionDigits)
    {
        EXPECT_EQ(EnUs().Format(0.1f), "0.1");
        EXPECT_EQ(EnUs().Format(16777216.0f), "16777216");
        EXPECT_EQ(EnUs().Format(123456789.0f), "1.2345679E+08");
        EXPECT_EQ(EnUs().Format(1e7f), "1E+07");
        EXPECT_EQ(EnUs().Format(std::numeric_limits<float>::max()), "3.4028235E+38");
        EXPECT_EQ(CsCz().Format(2.25f), "2,25");
    }

    TEST(Culture, FormatsSpecialValuesIntegersAndTruthValues)
    {
        const double inf = std::numeric_limits<double>::infinity();
        EXPECT_EQ(Invariant().Format(inf), "Infinity");
        EXPECT_EQ(Invariant().Format(-inf), "-Infinity");
        EXPECT_EQ(EnUs().Format(inf), "\u221E");
        EXPECT_EQ(EnUs().Format(std::nan("")), "NaN");
        EXPECT_EQ(CsCz().Format(-123), "-123");
        EXPECT_EQ(CsCz().Format(int64_t{9'000'000'000}), "9000000000");
        EXPECT_EQ(CsCz().Format(true), "True");
        EXPECT_EQ(Invariant().Format(false), "False");
    }

    TEST(Culture, FormattedDoublesReadBackExactly)
    {
        const double values[] = {0.1, 1.0 / 3.0, 2.0 / 3.0, 1e-300, 5e-324, 123.456, -9.87654321e21};
        for (const Culture* culture : {&Invariant(), &CsCz()})
            for (const double value : values)
            {
                double back = 0.0;
                ASSERT_TRUE(culture->TryParseDouble(culture->Format(value), back)) << culture->Format(value);
                EXPECT_EQ(back, value);
            }
    }

    struct ParseCase
    {
        const char* Culture;
        const char* Text;
        bool Ok;
        double Value;
    };

    TEST(Culture, ParsesDoublesInTheCulturesConventions)
    {
        const ParseCase cases[] = {
            {"", "1.5", true, 1.5},
            {"", "  -2.5e3 ", true, -2500.0},
            {"", "+4", true, 4.0},
            {"", "1,234.5", true, 1234.5},
            {"", "1,5", true, 15.0}, // a comma groups digits in the invariant culture
            {"", ".5", true, 0.5},
            {"", "5.", true, 5.0},
            {"", "1e400", true, std::numeric_limits<double>::infinity()},
            {"", "-1e-400", true, -0.0},
            {"", "Infinity", true, std::numeric_limits<double>::infinity()},
            {"", "", false, 0},
            {"", "abc", false, 0},
            {"", "1.5x", false, 0},
            {"", "1e", false, 0},
            {"", ",5", false, 0},
            {"", "1.2.3", false, 0},
            {"cs-CZ", "1,5", true, 1.5},
            {"cs-CZ", "1\u00A0234,5", true, 1234.5},
            {"cs-CZ", "1 234,5", true, 1234.5},
            {"cs-CZ", "-0,25", true, -0.25},
            {"cs-CZ", "1.5", false, 0},
            {"en-US", "\u221E", true, std::numeric_limits<double>::infinity()},
        };
        for (const auto& c : cases)
        {
            double value = 12345.0;
            const bool ok = Culture::Get(c.Culture).TryParseDouble(c.Text, value);
            EXPECT_EQ(ok, c.Ok) << c.Culture << " '" << c.Text << "'";
            if (c.Ok)
            {
                EXPECT_EQ(value, c.Value) << c.Text;
                EXPECT_EQ(std::signbit(value), std::signbit(c.Value)) << c.Text;
            }
            else
            {
                EXPECT_EQ(value, 12345.0) << "a failed parse leaves the result alone";
            }
        }
        double nan = 0.0;
        EXPECT_TRUE(Invariant().TryParseDouble("NaN", nan));
        EXPECT_TRUE(std::isnan(nan));
        EXPECT_THROW(Invariant().ParseDouble("x"), std::invalid_argument);
    }

    TEST(Culture, ParsesFloatsToTheNearestSingle)
    {
        float value = 0.0f;
        ASSERT_TRUE(CsCz().TryParseFloat("0,1", value));
        EXPECT_EQ(value, 0.1f);
        ASSERT_TRUE(Invariant().TryParseFloat("1e39", value));
        EXPECT_TRUE(std::isinf(value));
    }

    struct IntegerCase
    {
        const char* Text;
        bool Ok;
        int32_t Value;
    };

    TEST(Culture, ParsesIntegersWithSignAndWhiteSpaceOnly)
    {
        const IntegerCase cases[] = {
            {"42", true, 42},
            {" 42 \t", true, 42},
            {"+7", true, 7},
            {"-2147483648", true, INT32_MIN},
            {"2147483647", true, INT32_MAX},
            {"2147483648", false, 0},
            {"-2147483649", false, 0},
            {"1.0", false, 0},
            {"1 000", false, 0},
            {"", false, 0},
            {"-", false, 0},
            {"99999999999999999999999", false, 0},
        };
        for (const auto& c : cases)
        {
            int32_t value = -1;
            EXPECT_EQ(Invariant().TryParseInt32(c.Text, value), c.Ok) << "'" << c.Text << "'";
            if (c.Ok)
            {
                EXPECT_EQ(value, c.Value) << c.Text;
            }
        }
        int64_t wide = 0;
        EXPECT_TRUE(CsCz().TryParseInt64("-9223372036854775808", wide));
        EXPECT_EQ(wide, INT64_MIN);
        EXPECT_THROW(Invariant().ParseInt32("2147483648"), std::overflow_error);
        EXPECT_THROW(Invariant().ParseInt32("x"), std::invalid_argument);
    }

    TEST(Culture, ParsesTruthValuesInAnyLetterCase)
    {
        bool value = false;
        EXPECT_TRUE(Invariant().TryParseBool("true", value));
        EXPECT_TRUE(value);
        EXPECT_TRUE(CsCz().TryParseBool(" FALSE ", value));
        EXPECT_FALSE(value);
        EXPECT_FALSE(Invariant().TryParseBool("yes", value));
        EXPECT_FALSE(Invariant().TryParseBool("1", value));
        EXPECT_THROW(Invariant().ParseBool(""), std::invalid_argument);
    }
} // namespace
