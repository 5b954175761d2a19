#pragma once

#include <cstdint>
#include <string>

namespace Engine::Text::detail
{
    // A number as decimal digits: value = 0.Digits x 10^Scale, with no leading or trailing
    // zeros in Digits (empty for zero). The formatters round and lay out this form.
    struct DecimalDigits
    {
        bool Negative = false;
        std::string Digits;
        int Scale = 0;

        bool IsZero() const { return Digits.empty(); }
    };

    DecimalDigits ExactDigits(double value);
    DecimalDigits ShortestDigits(double value);
    DecimalDigits ShortestDigits(float value);
    DecimalDigits IntegerDigits(int64_t value);

    // Keeps `count` leading digits, rounding half away from zero on what is dropped.
    void RoundToDigitCount(DecimalDigits& number, int count);
    // Keeps `decimals` digits after the decimal point.
    inline void RoundToDecimals(DecimalDigits& number, int decimals)
    {
        RoundToDigitCount(number, number.Scale + decimals);
    }
} // namespace Engine::Text::detail
