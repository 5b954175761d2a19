#include "DecimalDigits.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Engine::Text::detail
{
    namespace
    {
        // Reads "d.ddde[+-]xx" as written by to_chars in scientific form.
        DecimalDigits FromScientific(const char* begin, const char* end)
        {
            DecimalDigits number;
            const char* p = begin;
            if (p < end && *p == '-')
            {
                number.Negative = true;
                ++p;
            }
            int exponent = 0;
            for (; p < end; ++p)
            {
                if (*p == 'e')
                {
                    exponent = std::atoi(std::string(p + 1, end).c_str());
                    break;
                }
                if (*p != '.')
                    number.Digits.push_back(*p);
            }
            // Scale: the first digit sits just before the point at exponent 0.
            number.Scale = exponent + 1;
            size_t first = number.Digits.find_first_not_of('0');
            if (first == std::string::npos)
            {
                number.Digits.clear();
                number.Scale = 0;
                return number;
            }
            number.Digits.erase(0, first);
            number.Scale -= static_cast<int>(first);
            number.Digits.erase(number.Digits.find_last_not_of('0') + 1);
            return number;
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
        // 767 significant digits cover the longest exact expansion of a double.
        char buffer[800];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, 767);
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
