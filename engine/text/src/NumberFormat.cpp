/*
 * Turns integers, doubles and floats into culture-dependent text and fills the placeholders of
 * composite format strings. Each number is first broken into decimal digits with a scale, and
 * rounding works on those digits before any text is laid out. FormatSource then picks the route: a
 * letter with an optional precision goes to FormatStandard, other text is treated as a custom
 * pattern by FormatCustom. Custom patterns are split, measured and laid out through the same
 * walker, so the three steps agree on what is quoted. Composite hands each argument to
 * FormatArg::ToString, which leads back to the Format overloads for numbers.
 */
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf16.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Engine::Text
{
    using detail::DecimalDigits;

    namespace
    {
        // The exception type matters: Composite catches std::invalid_argument and prints the
        // placeholder as written, while a direct call to Format lets it through to the caller.
        [[noreturn]] void ThrowBadFormat()
        {
            throw std::invalid_argument("Format specifier was invalid.");
        }

        struct StandardFormat
        {
            char Letter = 0;    // as written
            int Precision = -1; // -1: none given
        };

        // No text shows more digits than this; a larger precision would only ask for up to a
        // billion of them.
        constexpr int MaxPrecision = 99;

        // "F2", "n0", "X": a letter and at most nine digits. A precision over MaxPrecision throws
        // std::invalid_argument.
        bool ParseStandard(std::string_view format, StandardFormat& out)
        {
            // The length limit leaves at most nine digits, so the largest precision read is
            // 999999999 and the int below cannot overflow. Returning false is not an error:
            // FormatSource then takes the text as a custom pattern.
            if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 10)
                return false;
            int precision = -1;
            for (size_t i = 1; i < format.size(); ++i)
            {
                if (!std::isdigit(static_cast<unsigned char>(format[i])))
                    return false;
                // The first digit replaces the -1 that stands for no precision: "F12" goes from -1
                // to 1 to 12, while "F0" ends at 0 and stays distinct from "F".
                precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
            }
            if (precision > MaxPrecision)
                throw std::invalid_argument("The format precision " + std::to_string(precision) + " is over " +
                                            std::to_string(MaxPrecision) + ".");
            out.Letter = format[0];
            out.Precision = precision;
            return true;
        }

        // The integer part with group separators when asked for.
        void AppendIntegerPart(std::string& out, const DecimalDigits& number, bool grouped, const Culture& culture)
        {
            // A scale of zero or less means the value is below one, so the integer part is a
            // single 0.
            if (number.Scale <= 0)
            {
                out.push_back('0');
                return;
            }
            const int length = number.Scale;
            for (int i = 0; i < length; ++i)
            {
                const size_t index = static_cast<size_t>(i);
                // Trailing zeros are not stored, so places past the end of Digits are zeros: 1200
                // is held as "12" with scale 4 and the last two places are filled here.
                out.push_back(index < number.Digits.size() ? number.Digits[index] : '0');
                const int remaining = length - 1 - i;
                // Groups of three are counted from the right. For 1234567 a separator follows the
                // 1, with 6 digits remaining, and the 4, with 3 remaining. The `remaining > 0`
                // test keeps one from following the last digit.
                if (grouped && remaining > 0 && remaining % 3 == 0)
                    out += culture.NumberGroupSeparator();
            }
        }

        // Prints exactly `decimals` places and cuts whatever lies beyond, so the caller must have
        // rounded the number first.
        void AppendFraction(std::string& out, const DecimalDigits& number, int decimals, const Culture& culture)
        {
            if (decimals <= 0)
                return;
            out += culture.NumberDecimalSeparator();
            for (int i = 0; i < decimals; ++i)
            {
                // The index is negative for zeros between the point and the first digit. 0.05 is
                // "5" with scale -1, so place 0 has index -1 and prints 0, and place 1 has index 0
                // and prints 5.
                const int index = number.Scale + i;
                out.push_back(index >= 0 && index < static_cast<int>(number.Digits.size())
                                  ? number.Digits[static_cast<size_t>(index)]
                                  : '0');
            }
        }

        void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign)
        {
            out.push_back(letter);
            if (exponent < 0)
                out.push_back('-');
            else if (plusSign)
                out.push_back('+');
            std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
            // This is a minimum width only: exponent 5 with three digits becomes "005", and a
            // longer exponent is never cut.
            if (static_cast<int>(digits.size()) < minDigits)
                digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
            out += digits;
        }

        // d.dddE+xxx with `decimals` digits after the point.
        std::string LayoutScientific(DecimalDigits number, int decimals, char letter, int minExponentDigits,
                                     bool trimmed, const Culture& culture)
        {
            // Rounding must come before the exponent is taken because a carry can change it: 9.96
            // with one decimal rounds to digits "1" with scale 2, which gives 1.0E+001.
            RoundToDigitCount(number, decimals + 1);
            std::string out;
            // Scale counts from a point before the first digit, while scientific form puts one
            // digit ahead of the point, hence the minus one: 1234 has scale 4 and exponent 3.
            const int exponent = number.IsZero() ? 0 : number.Scale - 1;
            out.push_back(number.IsZero() ? '0' : number.Digits[0]);
            const int available = static_cast<int>(number.Digits.size()) - 1;
            // Trimmed output shows just the stored digits; otherwise missing places are filled
            // with zeros. For zero `available` is -1, which the max turns into no fraction.
            const int shown = trimmed ? std::max(0, available) : decimals;
            if (shown > 0)
            {
                out += culture.NumberDecimalSeparator();
                for (int i = 0; i < shown; ++i)
                {
                    const size_t index = static_cast<size_t>(i + 1);
                    out.push_back(index < number.Digits.size() ? number.Digits[index] : '0');
                }
            }
            AppendExponent(out, exponent, letter, minExponentDigits, true);
            return out;
        }

        // The general form: plain digits, or scientific when the exponent is out of reach.
        std::string LayoutGeneral(const DecimalDigits& number, int maxDigits, char exponentLetter,
                                  const Culture& culture)
        {
            if (number.IsZero())
                return "0";
            // The lower limit keeps 0.0001 (scale -3) plain and turns 0.00001 (scale -4) into
            // 1E-05. Passing one less than the digit count means no digit is rounded away.
            if (number.Scale > maxDigits || number.Scale < -3)
                return LayoutScientific(number, static_cast<int>(number.Digits.size()) - 1, exponentLetter, 2, true,
                                        culture);
            std::string out;
            if (number.Scale <= 0)
            {
                out.push_back('0');
                out += culture.NumberDecimalSeparator();
                // The scale gives the number of zeros after the point directly: 0.05 has scale -1
                // and gets one zero before its 5.
                out.append(static_cast<size_t>(-number.Scale), '0');
                out += number.Digits;
                return out;
            }
            for (int i = 0; i < number.Scale; ++i)
                out.push_back(i < static_cast<int>(number.Digits.size()) ? number.Digits[static_cast<size_t>(i)] : '0');
            if (number.Scale < static_cast<int>(number.Digits.size()))
            {
                out += culture.NumberDecimalSeparator();
                out += number.Digits.substr(static_cast<size_t>(number.Scale));
            }
            return out;
        }

        // Fills the culture's pattern, where 'n' stands for the digits and '%' for the percent
        // symbol. The minus sign goes in front of the whole pattern, so `body` must come without
        // one.
        std::string WithPercent(std::string body, bool negative, const Culture& culture)
        {
            std::string out = negative ? culture.NegativeSign() : std::string();
            for (const char c : culture.PercentPositivePattern())
            {
                if (c == 'n')
                    out += body;
                else if (c == '%')
                    out += culture.PercentSymbol();
                else
                    out.push_back(c);
            }
            return out;
        }

        // The kind decides which letters are allowed (D and X need an integer) and how many digits
        // a double or float may show.
        enum class Source
        {
            Integer,
            Double,
            Float,
        };

        // What a format works from: the exact digits, and for a double or float also the
        // shortest digits that read back to the same value.
        struct NumberSource
        {
            Source Kind;
            DecimalDigits Exact;
            DecimalDigits Shortest;
            // Read only by the X format, which needs the raw bits rather than decimal digits.
            int64_t Integer = 0;
            // A value of 32 makes the X format drop the upper half of the 64-bit pattern.
            int Bits = 64;
        };

        // Works from the exact digits, except for R and for G without a positive precision on a
        // double or float, which use the shortest digits.
        std::string FormatStandard(const NumberSource& source, const StandardFormat& format, const Culture& culture)
        {
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(format.Letter)));
            const bool isInteger = source.Kind == Source::Integer;
            DecimalDigits number = source.Exact;
            // The sign is taken before rounding, so a double that rounds to zero still shows it:
            // -0.001 with F2 gives "-0.00".
            std::string sign = number.Negative ? culture.NegativeSign() : std::string();

            switch (upper)
            {
            case 'D':
            {
                if (!isInteger)
                    ThrowBadFormat();
                std::string digits = number.IsZero() ? "0" : number.Digits;
                // Puts back the trailing zeros that Digits leaves out: 1200 is "12" with scale 4
                // and gets two.
                digits.append(static_cast<size_t>(std::max(0, number.Scale - static_cast<int>(number.Digits.size()))),
                              '0');
                // The precision counts digits without the sign: -5 with D3 gives "-005".
                if (format.Precision > static_cast<int>(digits.size()))
                    digits.insert(0, static_cast<size_t>(format.Precision) - digits.size(), '0');
                return sign + digits;
            }
            case 'X':
            {
                if (!isInteger)
                    ThrowBadFormat();
                uint64_t bits = static_cast<uint64_t>(source.Integer);
                // The value was widened to 64 bits with its sign. Without the mask a 32-bit -1
                // would print sixteen F digits instead of eight.
                if (source.Bits == 32)
                    bits &= 0xFFFFFFFFull;
                const char* alphabet = format.Letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
                std::string digits;
                // The loop runs at least once so that zero prints as "0". Negative values appear
                // as two's complement bits, which is why no sign is added.
                do
                {
                    digits.insert(digits.begin(), alphabet[bits & 0xF]);
                    bits >>= 4;
                } while (bits != 0);
                if (format.Precision > static_cast<int>(digits.size()))
                    digits.insert(0, static_cast<size_t>(format.Precision) - digits.size(), '0');
                return digits;
            }
            case 'F':
            case 'N':
            {
                const int decimals = format.Precision >= 0 ? format.Precision : culture.NumberDecimalDigits();
                RoundToDecimals(number, decimals);
                if (number.IsZero() && isInteger)
                    sign.clear();
                std::string out = sign;
                AppendIntegerPart(out, number, upper == 'N', culture);
                AppendFraction(out, number, decimals, culture);
                return out;
            }
            case 'P':
            {
                const int decimals = format.Precision >= 0 ? format.Precision : culture.PercentDecimalDigits();
                // Adding 2 to the scale multiplies by 100: 0.256 goes from scale 0 to 2 and reads
                // 25.6. Zero must keep scale 0, or the integer part would print "00".
                if (!number.IsZero())
                    number.Scale += 2;
                RoundToDecimals(number, decimals);
                std::string body;
                AppendIntegerPart(body, number, true, culture);
                AppendFraction(body, number, decimals, culture);
                return WithPercent(body, number.Negative && !(number.IsZero() && isInteger), culture);
            }
            case 'E':
            {
                const int decimals = format.Precision >= 0 ? format.Precision : 6;
                return sign + LayoutScientific(number, decimals, format.Letter, 3, false, culture);
            }
            case 'G':
            case 'R':
            {
                const char exponentLetter = format.Letter == 'g' || format.Letter == 'r' ? 'e' : 'E';
                if (isInteger)
                {
                    if (format.Precision > 0)
                        RoundToDigitCount(number, format.Precision);
                    // An int64 has at most 19 digits, so without a positive precision an integer
                    // never turns to scientific form.
                    const int maxDigits = format.Precision > 0 ? format.Precision : 19;
                    return sign + LayoutGeneral(number, maxDigits, exponentLetter, culture);
                }
                // A precision of 0 counts as none here, and R ignores its precision; both go on to
                // the shortest digits.
                if (upper == 'G' && format.Precision > 0)
                {
                    RoundToDigitCount(number, format.Precision);
                    return sign + LayoutGeneral(number, format.Precision, exponentLetter, culture);
                }
                // The shortest text that reads back to the same value.
                const DecimalDigits& shortest = source.Shortest;
                // Short numbers stay plain up to this many integer digits. A double of 1e14 has
                // scale 15 and prints in full, while 1e15 has scale 16 and prints as 1E+15. A
                // value with more shortest digits than this raises the limit to its own digit
                // count.
                const int floor = source.Kind == Source::Double ? 15 : 7;
                const int maxDigits = std::max(static_cast<int>(shortest.Digits.size()), floor);
                return sign + LayoutGeneral(shortest, maxDigits, exponentLetter, culture);
            }
            default:
                ThrowBadFormat();
            }
        }

        // --- custom formats ---

        // Walks a custom format: the characters of quoted text and of backslash escapes go to
        // `literal`, every other character (with its index) to `symbol`. An unclosed quote runs
        // to the end.
        template <typename Literal, typename Symbol>
        void WalkCustom(std::string_view format, Literal&& literal, Symbol&& symbol)
        {
            // Holds the character that opened the quote, so the other kind of quote inside it is
            // plain text. A backslash inside quotes is plain text too, since the quote test comes
            // first.
            char quote = 0;
            for (size_t i = 0; i < format.size(); ++i)
            {
                const char c = format[i];
                if (quote != 0)
                {
                    if (c == quote)
                        quote = 0;
                    else
                        literal(c);
                }
                else if (c == '\\')
                {
                    // Skips ahead so the escaped character is never seen as a symbol. A backslash
                    // at the very end has nothing to escape and is dropped.
                    if (i + 1 < format.size())
                        literal(format[++i]);
                }
                else if (c == '\'' || c == '"')
                    quote = c;
                else
                    symbol(c, i);
            }
        }

        // Splits at unquoted, unescaped ';' (at most three sections are used).
        std::vector<std::string_view> SplitSections(std::string_view format)
        {
            // The result always has at least one section, possibly an empty one. The views point
            // into `format`, which must outlive them.
            std::vector<std::string_view> sections;
            size_t start = 0;
            WalkCustom(
                format, [](char) {},
                [&](char c, size_t i)
                {
                    if (c == ';')
                    {
                        sections.push_back(format.substr(start, i - start));
                        start = i + 1;
                    }
                });
            sections.push_back(format.substr(start));
            return sections;
        }

        // What one section of a custom format asks for. Analyse fills it, FormatCustom scales and
        // rounds the number by it, and LayoutCustom uses it to place the digits.
        struct CustomLayout
        {
            int IntegerPlaces = 0;
            int FirstZero = -1; // index among the integer places of the first '0'
            int FractionPlaces = 0;
            int FractionZeros = 0; // minimum fraction digits
            bool Grouping = false;
            int ThousandsDivisor = 0; // number of scaling commas
            // How many unquoted percent signs there are; each one multiplies the value by 100.
            int Percent = 0;
        };

        // Measures a section before anything is printed, because scaling, rounding and the
        // alignment of the integer digits depend on the whole pattern.
        CustomLayout Analyse(std::string_view section)
        {
            CustomLayout layout;
            bool afterPoint = false;
            int pendingCommas = 0;
            WalkCustom(
                section, [](char) {},
                [&](char c, size_t)
                {
                    switch (c)
                    {
                    case '0':
                    case '#':
                        if (afterPoint)
                        {
                            ++layout.FractionPlaces;
                            // The last '0' sets the minimum, so a '#' ahead of it is forced as
                            // well: "0.#0" has two required places, "0.0##" one.
                            if (c == '0')
                                layout.FractionZeros = layout.FractionPlaces;
                        }
                        else
                        {
                            // A comma's meaning depends on what follows. With another digit place
                            // after it, as in "#,##0", it asks for grouping; at the end of the
                            // integer places, as in "0,,", each comma divides by a thousand.
                            if (pendingCommas > 0 && layout.IntegerPlaces > 0)
                                layout.Grouping = true;
                            pendingCommas = 0;
                            if (c == '0' && layout.FirstZero < 0)
                                layout.FirstZero = layout.IntegerPlaces;
                            ++layout.IntegerPlaces;
                        }
                        break;
                    case ',':
                        // Commas before the first integer place or after the point have no effect.
                        if (!afterPoint && layout.IntegerPlaces > 0)
                            ++pendingCommas;
                        break;
                    case '.':
                        if (!afterPoint)
                        {
                            afterPoint = true;
                            layout.ThousandsDivisor += pendingCommas;
                            pendingCommas = 0;
                        }
                        break;
                    case '%':
                        ++layout.Percent;
                        break;
                    default:
                        break;
                    }
                });
            // Without a point nothing has closed the integer places yet, so the commas left over
            // at the end are counted as scaling here.
            if (!afterPoint)
                layout.ThousandsDivisor += pendingCommas;
            return layout;
        }

        // Expects a number already scaled and rounded for this layout. It prepares the integer and
        // fraction digits first, then walks the section again and drops them into their places
        // among the literal text.
        std::string LayoutCustom(std::string_view section, const CustomLayout& layout, const DecimalDigits& number,
                                 bool withSign, const Culture& culture)
        {
            // The integer digits, at least as many as the places from the first '0' on.
            std::string integerDigits;
            // A value below one yields no integer digits here, so "#.##" shows 0.5 as ".5"; only a
            // '0' place forces a leading zero.
            for (int i = 0; i < number.Scale; ++i)
                integerDigits.push_back(
                    i < static_cast<int>(number.Digits.size()) ? number.Digits[static_cast<size_t>(i)] : '0');
            // From the first '0' on every integer place must be filled: "#,#00" has 4 places with
            // the first '0' at index 2, so at least 2 digits are shown.
            const int minInteger = layout.FirstZero >= 0 ? layout.IntegerPlaces - layout.FirstZero : 0;
            if (static_cast<int>(integerDigits.size()) < minInteger)
                integerDigits.insert(0, static_cast<size_t>(minInteger) - integerDigits.size(), '0');

            std::string fractionDigits;
            for (int i = 0; i < layout.FractionPlaces; ++i)
            {
                const int index = number.Scale + i;
                fractionDigits.push_back(index >= 0 && index < static_cast<int>(number.Digits.size())
                                             ? number.Digits[static_cast<size_t>(index)]
                                             : '0');
            }
            int fractionShown = static_cast<int>(fractionDigits.size());
            // Drops trailing zeros that only '#' places asked for. 1.5 under "0.0##" starts as
            // "500" and stops at the one required place, giving "1.5".
            while (fractionShown > layout.FractionZeros &&
                   fractionDigits[static_cast<size_t>(fractionShown) - 1] == '0')
                --fractionShown;

            const int length = static_cast<int>(integerDigits.size());
            std::string out = withSign ? culture.NegativeSign() : std::string();
            auto emitDigit = [&](int position)
            {
                out.push_back(integerDigits[static_cast<size_t>(position)]);
                const int remaining = length - 1 - position;
                if (layout.Grouping && remaining > 0 && remaining % 3 == 0)
                    out += culture.NumberGroupSeparator();
            };

            int integerPlace = 0;
            int fractionPlace = 0;
            bool afterPoint = false;
            WalkCustom(
                section, [&](char c) { out.push_back(c); },
                [&](char c, size_t)
                {
                    switch (c)
                    {
                    case '0':
                    case '#':
                        if (afterPoint)
                        {
                            if (fractionPlace < fractionShown)
                                out.push_back(fractionDigits[static_cast<size_t>(fractionPlace)]);
                            ++fractionPlace;
                        }
                        else
                        {
                            // Digits line up with the places from the right. A 5 under "###" gives
                            // positions -2, -1 and 0, so only the last place prints.
                            const int position = length - layout.IntegerPlaces + integerPlace;
                            if (integerPlace == 0)
                            {
                                // The first place also takes all digits that have no place of
                                // their own: 12345 under "000" prints 123 here, then 4 and 5 at
                                // the next two places.
                                for (int p = 0; p <= position; ++p)
                                    emitDigit(p);
                            }
                            else if (position >= 0)
                            {
                                emitDigit(position);
                            }
                            ++integerPlace;
                        }
                        break;
                    // Analyse has already turned commas into grouping or scaling, so they print
                    // nothing.
                    case ',':
                        break;
                    case '.':
                        if (!afterPoint)
                        {
                            afterPoint = true;
                            // The separator is left out when no fraction digit remains: 3 under
                            // "0.##" is "3".
                            if (fractionShown > 0)
                                out += culture.NumberDecimalSeparator();
                        }
                        break;
                    case '%':
                        out += culture.PercentSymbol();
                        break;
                    default:
                        out.push_back(c);
                        break;
                    }
                });
            return out;
        }

        std::string FormatCustom(const NumberSource& source, std::string_view format, const Culture& culture)
        {
            DecimalDigits number = source.Exact;
            // Cuts off the tail of the exact binary value. The double 0.1 is really
            // 0.1000000000000000055..., and without this a pattern with many places would show
            // those digits.
            if (source.Kind == Source::Double)
                RoundToDigitCount(number, 15);
            else if (source.Kind == Source::Float)
                RoundToDigitCount(number, 7);

            const std::vector<std::string_view> sections = SplitSections(format);
            size_t chosen = 0;
            // An empty second or third section counts as absent, and the first section is used in
            // its place.
            if (number.Negative && !number.IsZero() && sections.size() >= 2 && !sections[1].empty())
                chosen = 1;
            else if (number.IsZero() && sections.size() >= 3 && !sections[2].empty())
                chosen = 2;

            // Returns the layout together with the number scaled and rounded for it, since both
            // belong to the same section and must change together. `value` is a copy, so `number`
            // keeps its unrounded digits.
            auto render = [&](size_t index, DecimalDigits value)
            {
                const CustomLayout layout = Analyse(sections[index]);
                // Percent signs and scaling commas only move the point: 1500 under "0,.0" goes
                // from scale 4 to 1 and reads 1.5. Zero is left alone to keep its scale at 0.
                if (!value.IsZero())
                    value.Scale += 2 * layout.Percent - 3 * layout.ThousandsDivisor;
                RoundToDecimals(value, layout.FractionPlaces);
                return std::make_pair(layout, value);
            };

            auto [layout, rounded] = render(chosen, number);
            // A value may become zero only through rounding, and then the zero section takes over:
            // 0.001 under "0.00;-0.00;none" prints "none".
            if (rounded.IsZero() && chosen != 2 && sections.size() >= 3 && !sections[2].empty())
            {
                chosen = 2;
                std::tie(layout, rounded) = render(chosen, rounded);
            }
            // Only the first section shows a sign, and only for what did not round to zero.
            const bool withSign = chosen == 0 && number.Negative && !rounded.IsZero();
            return LayoutCustom(sections[chosen], layout, rounded, withSign, culture);
        }

        // An empty format means G without a precision. A single letter always counts as standard,
        // so an unknown one throws rather than being printed as custom text.
        std::string FormatSource(const NumberSource& source, std::string_view format, const Culture& culture)
        {
            StandardFormat standard;
            if (format.empty())
                standard = StandardFormat{'G', -1};
            else if (!ParseStandard(format, standard))
                return FormatCustom(source, format, culture);
            return FormatStandard(source, standard, culture);
        }

        template <typename F> std::string FormatFloating(F value, std::string_view format, const Culture& culture)
        {
            // NaN and the infinities have no decimal digits, so they return before any are made,
            // and the format is not even checked for them.
            if (std::isnan(value))
                return culture.NaNSymbol();
            if (std::isinf(value))
                return value > 0 ? culture.PositiveInfinitySymbol() : culture.NegativeInfinitySymbol();
            NumberSource source;
            source.Kind = std::is_same_v<F, float> ? Source::Float : Source::Double;
            // Every float is exactly a double, so widening it loses nothing here.
            source.Exact = detail::ExactDigits(static_cast<double>(value));
            // This call must keep the value's own type: 0.1f needs just the digit 1 to read back
            // as a float, but as a double it would need 0.10000000149011612.
            source.Shortest = detail::ShortestDigits(value);
            return FormatSource(source, format, culture);
        }
    } // namespace

    std::string NumberFormat::Format(int64_t value, std::string_view format, const Culture& culture, int bits)
    {
        NumberSource source;
        source.Kind = Source::Integer;
        source.Exact = detail::IntegerDigits(value);
        // Integer digits are exact already, so one set serves as both.
        source.Shortest = source.Exact;
        source.Integer = value;
        source.Bits = bits;
        return FormatSource(source, format, culture);
    }

    std::string NumberFormat::Format(double value, std::string_view format, const Culture& culture)
    {
        return FormatFloating(value, format, culture);
    }

    std::string NumberFormat::Format(float value, std::string_view format, const Culture& culture)
    {
        return FormatFloating(value, format, culture);
    }

    std::string FormatArg::ToString(std::string_view format, const Culture& culture) const
    {
        // Each stored type is formatted in its own way: bool and string ignore the format,
        // DateTime takes an empty one as "G", and numbers go through NumberFormat.
        return std::visit(
            [&](const auto& value) -> std::string
            {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, Integer>)
                    return NumberFormat::Format(value.Value, format, culture, value.Bits);
                else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                    return NumberFormat::Format(value, format, culture);
                else if constexpr (std::is_same_v<T, bool>)
                    return value ? "True" : "False";
                else if constexpr (std::is_same_v<T, std::string>)
                    return value;
                else if constexpr (std::is_same_v<T, Engine::DateTime>)
                    return format.empty() ? value.ToString("G", culture) : value.ToString(format, culture);
                else
                    return format.empty() ? value.ToString() : value.ToString(format, culture);
            },
            m_Value);
    }

    // Copies plain text and replaces each placeholder by its argument. A placeholder that cannot
    // be read or has no argument is copied as written instead of throwing.
    std::string NumberFormat::Composite(const Culture& culture, std::string_view format,
                                        std::span<const FormatArg> args)
    {
        std::string out;
        out.reserve(format.size() + 16);
        size_t i = 0;
        while (i < format.size())
        {
            const char c = format[i];
            // A doubled closing brace gives one brace, and so does a single one outside a
            // placeholder.
            if (c == '}')
            {
                out.push_back('}');
                i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
                continue;
            }
            if (c != '{')
            {
                out.push_back(c);
                ++i;
                continue;
            }
            if (i + 1 < format.size() && format[i + 1] == '{')
            {
                out.push_back('{');
                i += 2;
                continue;
            }

            // A placeholder: {index[,alignment][:format]}. An alignment over MaxAlignment cannot
            // be filled: a few such placeholders would make a text of gigabytes.
            constexpr int MaxAlignment = 1000;
            // The first closing brace ends the placeholder, so an item format cannot contain one.
            // With none left, the rest of the text is copied and the loop ends.
            const size_t close = format.find('}', i + 1);
            if (close == std::string_view::npos)
            {
                out.append(format.substr(i));
                break;
            }
            const std::string_view whole = format.substr(i, close - i + 1);
            const std::string_view inner = format.substr(i + 1, close - i - 1);
            // Moves past the placeholder before it is parsed, so every `continue` below resumes
            // after it.
            i = close + 1;

            size_t p = 0;
            auto skipSpaces = [&]
            {
                while (p < inner.size() && inner[p] == ' ')
                    ++p;
            };
            auto readNumber = [&](int& value)
            {
                const size_t start = p;
                value = 0;
                // Seven digits fit an int without overflow. An eighth stays unread, and since it
                // is neither a comma nor a colon the placeholder is rejected.
                while (p < inner.size() && std::isdigit(static_cast<unsigned char>(inner[p])) && p - start < 7)
                    value = value * 10 + (inner[p++] - '0');
                return p > start;
            };

            int index = 0;
            bool ok = readNumber(index);
            skipSpaces();
            int alignment = 0;
            if (ok && p < inner.size() && inner[p] == ',')
            {
                ++p;
                skipSpaces();
                const bool left = p < inner.size() && inner[p] == '-';
                if (left)
                    ++p;
                // The limit is checked before the sign is applied, so it holds for left and right
                // alignment alike.
                ok = readNumber(alignment) && alignment <= MaxAlignment;
                if (left)
                    alignment = -alignment;
                skipSpaces();
            }
            std::string_view itemFormat;
            if (ok && p < inner.size())
            {
                // Everything after the colon belongs to the item format, spaces included.
                if (inner[p] == ':')
                    itemFormat = inner.substr(p + 1);
                else
                    ok = false;
            }
            if (!ok || index < 0 || static_cast<size_t>(index) >= args.size())
            {
                out.append(whole);
                continue;
            }

            std::string text;
            // Only a bad format is handled here, by copying the placeholder; other exceptions
            // reach the caller.
            try
            {
                text = args[static_cast<size_t>(index)].ToString(itemFormat, culture);
            }
            catch (const std::invalid_argument&)
            {
                out.append(whole);
                continue;
            }
            // The width counts UTF-16 units, as .NET strings do.
            const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
            // The text is measured in UTF-16 units rather than bytes: "é" takes two bytes in UTF-8
            // but one unit, and counting bytes would pad it one space short.
            const size_t length = static_cast<size_t>(Utf16::Length(text));
            // A positive alignment pads in front and a negative one behind: 2.5 under "{0,6:F1}"
            // gets three spaces before it, under "{0,-6:F1}" three after. Text longer than the
            // width is kept whole.
            if (length < width && alignment > 0)
                out.append(width - length, ' ');
            out += text;
            if (length < width && alignment < 0)
                out.append(width - length, ' ');
        }
        return out;
    }
} // namespace Engine::Text
