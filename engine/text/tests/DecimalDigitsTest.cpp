#include "DecimalDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
    using Engine::Text::detail::DecimalDigits;
    using Engine::Text::detail::ExactDigits;

    // m x 2^e worked out digit by digit on a decimal string: the exact value, nothing rounded.
    DecimalDigits Expand(uint64_t mantissa, int exponent)
    {
        std::string digits = std::to_string(mantissa);
        int scale = static_cast<int>(digits.size());
        for (; exponent > 0; --exponent)
        {
            int carry = 0;
            for (auto it = digits.rbegin(); it != digits.rend(); ++it)
            {
                const int d = (*it - '0') * 2 + carry;
                *it = static_cast<char>('0' + d % 10);
                carry = d / 10;
            }
            if (carry != 0)
            {
                digits.insert(digits.begin(), static_cast<char>('0' + carry));
                ++scale;
            }
        }
        for (; exponent < 0; ++exponent)
        {
            // Halving: each digit gives half of itself and five to the next place.
            std::string half;
            int rest = 0;
            for (char c : digits)
            {
                const int d = rest * 10 + (c - '0');
                half += static_cast<char>('0' + d / 2);
                rest = d % 2;
            }
            if (rest != 0)
                half += '5';
            digits = half;
        }
        DecimalDigits number;
        const size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos)
            return number;
        number.Digits = digits.substr(first, digits.find_last_not_of('0') + 1 - first);
        number.Scale = scale - static_cast<int>(first);
        return number;
    }

    // The digits are those of the binary value, however far they run: tiny and huge values,
    // values with a long odd mantissa, whole numbers past 2^53.
    TEST(DecimalDigits, ExactDigitsAreTheWholeBinaryExpansion)
    {
        struct Case
        {
            uint64_t Mantissa;
            int Exponent;
        };
        const Case cases[] = {
            {1, -1074},                     // the smallest subnormal: 751 digits
            {(1ULL << 52) - 1, -1074},      // the largest subnormal
            {(1ULL << 53) - 1, 971},        // the largest double
            {(1ULL << 53) - 1, -1074 + 52}, // just above the subnormals
            {1, 0},
            {3, -1},
            {13421773, -27},         // 0.1f
            {3602879701896397, -55}, // 0.1
            {(1ULL << 53) + 1, 1},   // past 2^53, even
            {5, 70},
            {16777215, -149}, // the largest float subnormal's neighbourhood
            {12345, -20},
        };
        for (const Case& c : cases)
        {
            const double value = std::ldexp(static_cast<double>(c.Mantissa), c.Exponent);
            ASSERT_TRUE(std::isfinite(value));
            // A mantissa past 2^53 is not kept whole by the double: expand what it holds.
            int exponent = 0;
            const double fraction = std::frexp(value, &exponent);
            const auto held = static_cast<uint64_t>(std::ldexp(fraction, 53));
            const DecimalDigits expected = Expand(held, exponent - 53);
            const DecimalDigits positive = ExactDigits(value);
            EXPECT_EQ(positive.Digits, expected.Digits) << c.Mantissa << " x 2^" << c.Exponent;
            EXPECT_EQ(positive.Scale, expected.Scale) << c.Mantissa << " x 2^" << c.Exponent;
            EXPECT_FALSE(positive.Negative);
            const DecimalDigits negative = ExactDigits(-value);
            EXPECT_EQ(negative.Digits, expected.Digits);
            EXPECT_TRUE(negative.Negative);
        }
        EXPECT_EQ(ExactDigits(std::numeric_limits<double>::denorm_min()).Digits.size(), 751u);
        EXPECT_TRUE(ExactDigits(0.0).IsZero());
        EXPECT_TRUE(ExactDigits(-0.0).Negative);
    }
} // namespace
