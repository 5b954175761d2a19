#include "DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Engine::Text::detail
{
    namespace
    {
        // Reads "d.ddde[+-]xx" as written by to_chars in scientific form. The exact form pads
        // hundreds of zeros after the digits: they are cut before anything is copied.
        DecimalDigits FromScientific(const char* begin, const char* end)
        {
            DecimalDigits number;
            const char* p = begin;
            if (p < end && *p == '-')
            {
                number.Negative = true;
                ++p;
            }
            // The exponent is the last few characters.
            const char* mark = end;
            for (const char* c = end; c > p && end - c < 8;)
                if (*--c == 'e')
                {
                    mark = c;
                    break;
                }
            int exponent = 0;
            if (mark != end)
            {
                const char* digits = mark + 1;
                if (digits < end && *digits == '+')
                    ++digits;
                std::from_chars(digits, end, exponent);
            }
            const char* last = mark;
            while (last > p && (last[-1] == '0' || last[-1] == '.'))
                --last;
            const char* first = p;
            while (first < last && (*first == '0' || *first == '.'))
                ++first;
            if (first == last)
            {
                number.Scale = 0;
                return number;
            }
            // Scale: the first digit sits just before the point at exponent 0; each zero
            // skipped before the first digit moves it one place.
            const auto leading = static_cast<int>(std::count_if(p, first, [](char c) { return c != '.'; }));
            number.Scale = exponent + 1 - leading;
            number.Digits.reserve(static_cast<size_t>(last - first));
            for (const char* c = first; c < last; ++c)
                if (*c != '.')
                    number.Digits.push_back(*c);
            return number;
        }

        // Digits after the point that the exact scientific form of the value needs, with two
        // to spare: a value m x 2^e with m odd and e < 0 is m x 5^-e / 10^-e, whose digits are
        // those of m x 5^-e; with e >= 0 it is a whole number.
        int ExactPrecision(double value)
        {
            constexpr int most = 767;
            if (!std::isfinite(value) || value == 0.0)
                return 0;
            int exponent = 0;
            const double fraction = std::frexp(std::fabs(value), &exponent);
            auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
            exponent -= 53;
            const int zeros = std::countr_zero(mantissa);
            mantissa >>= zeros;
            exponent += zeros;
            const double digits = exponent >= 0
                                      ? std::log10(std::fabs(value))
                                      : std::log10(static_cast<double>(mantissa)) - exponent * std::log10(5.0);
            return std::min(most, static_cast<int>(digits) + 3);
        }

        // The fewest digits that read back to the same value of its own type.
        template <typename F> DecimalDigits Shortest(F value)
        {
            char buffer[64];
            auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
            DecimalDigits number = FromScientific(buffer, result.ptr);
            number.Negative = std::signbit(value);
            return number;
        }
    } // namespace

    DecimalDigits ExactDigits(double value)
    {
        // 767 significant digits cover the longest exact expansion of a double; most values
        // need far fewer, and asking for only those saves writing and reading the padding.
        char buffer[800];
        auto result =
            std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, ExactPrecision(value));
        if (result.ec != std::errc())
            throw std::logic_error("number text does not fit");
        DecimalDigits number = FromScientific(buffer, result.ptr);
        number.Negative = std::signbit(value);
        return number;
    }

    DecimalDigits ShortestDigits(double value)
    {
        return Shortest(value);
    }

    DecimalDigits ShortestDigits(float value)
    {
        return Shortest(value);
    }

    DecimalDigits IntegerDigits(int64_t value)
    {
        DecimalDigits number;
        number.Negative = value < 0;
        uint64_t magnitude = value < 0 ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
        number.Digits = std::to_string(magnitude);
        if (magnitude == 0)
        {
            number.Digits.clear();
            return number;
        }
        number.Scale = static_cast<int>(number.Digits.size());
        number.Digits.erase(number.Digits.find_last_not_of('0') + 1);
        return number;
    }

    void RoundToDigitCount(DecimalDigits& number, int count)
    {
        if (count >= static_cast<int>(number.Digits.size()))
            return;
        if (count < 0)
        {
            number.Digits.clear();
            number.Scale = 0;
            return;
        }
        const bool up = number.Digits[static_cast<size_t>(count)] >= '5';
        number.Digits.resize(static_cast<size_t>(count));
        if (up)
        {
            int i = count - 1;
            while (i >= 0 && number.Digits[static_cast<size_t>(i)] == '9')
            {
                number.Digits[static_cast<size_t>(i)] = '0';
                --i;
            }
            if (i < 0)
            {
                number.Digits.insert(number.Digits.begin(), '1');
                ++number.Scale;
            }
            else
            {
                ++number.Digits[static_cast<size_t>(i)];
            }
        }
        const size_t last = number.Digits.find_last_not_of('0');
        if (last == std::string::npos)
        {
            number.Digits.clear();
            number.Scale = 0;
        }
        else
        {
            number.Digits.erase(last + 1);
        }
    }
} // namespace Engine::Text::detail
