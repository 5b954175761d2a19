/*
 * Holds the built-in cultures and converts between text and numbers or booleans by their rules.
 * One static table of plain strings feeds three Culture objects, built on first use and then
 * shared by reference, and an atomic pointer selects the current one. Formatting of numbers goes
 * on to NumberFormat with the culture attached. Parsing happens here: integers pass through
 * ParseInteger and ParseSigned, floats through NormaliseFloat and std::from_chars. The Try methods
 * report failure as false and leave the result untouched, while the Parse methods run the same
 * code and throw.
 */
#include "engine/text/Culture.h"

#include "engine/text/NumberFormat.h"

#include <atomic>
#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Engine::Text
{
    // The raw strings of one culture. Rows are filled by position, so a new field must go into the
    // same place in every row of the table below. The signs, the percent and NaN symbols and the
    // time separator are absent because the constructor gives them one fixed value for all
    // cultures.
    struct Culture::Definition
    {
        const char* Name;
        const char* DecimalSeparator;
        const char* GroupSeparator;
        const char* PositiveInfinity;
        const char* NegativeInfinity;
        const char* PercentPattern;
        // January sits at index 0, so DateTime reads the name of month M at M - 1.
        std::array<const char*, 12> Months;
        std::array<const char*, 12> AbbreviatedMonths;
        // Sunday has to come first: DateTime uses its DayOfWeek value, where 0 is Sunday, as the
        // index into the day names.
        std::array<const char*, 7> Days;
        std::array<const char*, 7> AbbreviatedDays;
        const char* AM;
        const char* PM;
        const char* DateSeparator;
        const char* ShortDate;
        const char* LongDate;
        const char* ShortTime;
        const char* LongTime;
        const char* MonthDay;
        const char* YearMonth;
    };

    namespace
    {
        constexpr std::array<const char*, 12> EnglishMonths = {"January",   "February", "March",    "April",
                                                               "May",       "June",     "July",     "August",
                                                               "September", "October",  "November", "December"};
        constexpr std::array<const char*, 12> EnglishMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        constexpr std::array<const char*, 7> EnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                            "Thursday", "Friday", "Saturday"};
        constexpr std::array<const char*, 7> EnglishDaysShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    } // namespace

    struct CultureTable
    {
        static const Culture::Definition* Definitions()
        {
            // The order of the rows is a contract, since Invariant, EnUs and CsCz pick rows 0, 1
            // and 2 by index. A further culture belongs at the end and also needs an accessor here
            // and a branch in Culture::Find.
            static const Culture::Definition table[] = {
                {"", ".", ",", "Infinity", "-Infinity", "n %", EnglishMonths, EnglishMonthsShort, EnglishDays,
                 EnglishDaysShort, "AM", "PM", "/", "MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss", "MMMM dd",
                 "yyyy MMMM"},
                {"en-US", ".", ",", "\u221E", "-\u221E", "n%", EnglishMonths, EnglishMonthsShort, EnglishDays,
                 EnglishDaysShort, "AM", "PM", "/", "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "MMMM d",
                 "MMMM yyyy"},
                {"cs-CZ",
                 ",",
                 "\u00A0",
                 "\u221E",
                 "-\u221E",
                 "n\u00A0%",
                 {"leden", "\u00FAnor", "b\u0159ezen", "duben", "kv\u011Bten", "\u010Derven", "\u010Dervenec", "srpen",
                  "z\u00E1\u0159\u00ED", "\u0159\u00EDjen", "listopad", "prosinec"},
                 {"led", "\u00FAno", "b\u0159e", "dub", "kv\u011B", "\u010Dvn", "\u010Dvc", "srp", "z\u00E1\u0159",
                  "\u0159\u00EDj", "lis", "pro"},
                 {"ned\u011Ble", "pond\u011Bl\u00ED", "\u00FAter\u00FD", "st\u0159eda", "\u010Dtvrtek", "p\u00E1tek",
                  "sobota"},
                 {"ne", "po", "\u00FAt", "st", "\u010Dt", "p\u00E1", "so"},
                 "dop.",
                 "odp.",
                 ".",
                 "dd.MM.yyyy",
                 "dddd d. MMMM yyyy",
                 "H:mm",
                 "H:mm:ss",
                 "d. MMMM",
                 "MMMM yyyy"},
            };
            return table;
        }
        // A function-local static is built once, on the first call, even when several threads
        // arrive together, and it lives until the program ends. That is why callers can hold
        // references and pointers to a culture without owning it.
        static const Culture& Invariant()
        {
            static const Culture culture(Definitions()[0]);
            return culture;
        }
        static const Culture& EnUs()
        {
            static const Culture culture(Definitions()[1]);
            return culture;
        }
        static const Culture& CsCz()
        {
            static const Culture culture(Definitions()[2]);
            return culture;
        }
        // The slot starts at en-US, not at the invariant culture or the locale of the machine.
        // Being a function-local static, it is also ready for static initialisers in other files
        // that ask for the current culture.
        static std::atomic<const Culture*>& CurrentSlot()
        {
            static std::atomic<const Culture*> current{&EnUs()};
            return current;
        }
    };

    namespace
    {

        // Covers the space and the bytes 0x09 to 0x0D, tested by value so that the C locale has no
        // influence. A no-break space is two bytes in UTF-8 and does not count.
        bool IsWhite(char c)
        {
            return c == ' ' || (c >= '\t' && c <= '\r');
        }

        std::string_view Trim(std::string_view text)
        {
            while (!text.empty() && IsWhite(text.front()))
                text.remove_prefix(1);
            // NUL bytes are dropped at the end too, in whatever mix with white space, but not at
            // the front; TryParseBool removes leading ones itself.
            while (!text.empty() && (IsWhite(text.back()) || text.back() == '\0'))
                text.remove_suffix(1);
            return text;
        }

        // Works byte by byte, so in the default C locale only ASCII letters fold. Multi-byte
        // characters such as the infinity sign must match exactly.
        bool EqualsIgnoreCase(std::string_view a, std::string_view b)
        {
            if (a.size() != b.size())
                return false;
            for (size_t i = 0; i < a.size(); ++i)
            {
                // Bytes of multi-byte characters can be negative as plain char, and std::tolower
                // is undefined for negative values other than EOF, hence the casts.
                const auto x = static_cast<unsigned char>(a[i]);
                const auto y = static_cast<unsigned char>(b[i]);
                if (std::tolower(x) != std::tolower(y))
                    return false;
            }
            return true;
        }

        // An empty prefix never matches. NormaliseFloat depends on this: an empty group separator
        // would otherwise match without consuming anything, and its loop would not end.
        bool StartsWith(std::string_view text, std::string_view prefix)
        {
            return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
        }

        // [ws][sign]digits[ws] into a sign and a magnitude; false when the text is not that.
        bool ParseInteger(std::string_view text, const Culture& culture, bool& negative, uint64_t& magnitude,
                          bool& overflow)
        {
            text = Trim(text);
            negative = false;
            overflow = false;
            if (StartsWith(text, culture.NegativeSign()))
            {
                negative = true;
                text.remove_prefix(culture.NegativeSign().size());
            }
            else if (StartsWith(text, culture.PositiveSign()))
            {
                text.remove_prefix(culture.PositiveSign().size());
            }
            // A sign with nothing behind it ends here, as does text that was only white space.
            if (text.empty())
                return false;
            magnitude = 0;
            // The scan goes on after an overflow so that a bad character further along still makes
            // the text malformed. Thus a thirty-digit number is too large, but the same digits
            // followed by "x" are not a number.
            for (const char c : text)
            {
                if (c < '0' || c > '9')
                    return false;
                // The limit works out at 1844674407370955160. Up to there, ten times the magnitude
                // plus a 9 still fits in 64 bits. Above it another digit would pass the range of
                // int64_t anyway, so no representable value is refused.
                if (magnitude > (std::numeric_limits<uint64_t>::max() - 9) / 10)
                    overflow = true;
                else
                    magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
            }
            return true;
        }

        // Returns 0 on success, 1 when the text is not an integer and 2 when it is one but does
        // not fit into I. The result is written only on success.
        template <typename I> int ParseSigned(std::string_view text, const Culture& culture, I& result)
        {
            bool negative = false;
            bool overflow = false;
            uint64_t magnitude = 0;
            if (!ParseInteger(text, culture, negative, magnitude, overflow))
                return 1;
            const uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<I>::max());
            // The negative side reaches one further than the positive. For int32_t, 2147483648 is
            // refused as it stands but accepted with a minus sign.
            if (overflow || magnitude > maxPositive + (negative ? 1 : 0))
                return 2;
            // Negating in unsigned arithmetic avoids signed overflow at the minimum. For
            // "-2147483648" the subtraction wraps around, and the cast to int32_t yields the
            // minimum, whose magnitude int32_t could not hold as a positive number.
            result = negative ? static_cast<I>(0 - magnitude) : static_cast<I>(magnitude);
            return 0;
        }

        // The number part of a float text in a plain "C" form ("-123.45e-6"), or false.
        // Group separators are taken (and dropped) only among the integer digits.
        enum class FloatText
        {
            Number,
            PositiveInfinity,
            NegativeInfinity,
            NaN,
            Invalid,
        };

        // Rewrites the text without any trace of the culture, so that from_chars can read it: in
        // cs-CZ "-1 234,5E+3" becomes "-1234.5e3". The out text is meaningful only when Number is
        // returned; the symbol results leave it as it was.
        FloatText NormaliseFloat(std::string_view text, const Culture& culture, std::string& out)
        {
            text = Trim(text);
            const auto matches = [&](std::string_view symbol) { return EqualsIgnoreCase(text, symbol); };
            // Symbols are compared with the whole trimmed text before a sign is taken off, which
            // is why the signed spellings are listed one by one. The English words and the
            // infinity sign are accepted in every culture, next to its own symbols.
            if (matches(culture.PositiveInfinitySymbol()) || matches("Infinity") || matches("+Infinity") ||
                matches("\u221E") || matches("+\u221E"))
                return FloatText::PositiveInfinity;
            if (matches(culture.NegativeInfinitySymbol()) || matches("-Infinity") || matches("-\u221E"))
                return FloatText::NegativeInfinity;
            if (matches(culture.NaNSymbol()) || matches("NaN") || matches("-NaN") || matches("+NaN"))
                return FloatText::NaN;

            out.clear();
            if (StartsWith(text, culture.NegativeSign()))
            {
                out.push_back('-');
                text.remove_prefix(culture.NegativeSign().size());
            }
            else if (StartsWith(text, culture.PositiveSign()))
            {
                // The plus sign is dropped and not copied, because from_chars does not accept one
                // at the start.
                text.remove_prefix(culture.PositiveSign().size());
            }

            const std::string& decimal = culture.NumberDecimalSeparator();
            const std::string& group = culture.NumberGroupSeparator();
            // A culture that groups with a no-break space also takes a plain space there.
            const bool spaceGroups = group == "\u00A0";
            // Set by a digit on either side of the point, so in en-US ".5" is a number while "."
            // is not.
            bool digits = false;
            bool point = false;
            while (!text.empty())
            {
                const char c = text.front();
                if (c >= '0' && c <= '9')
                {
                    out.push_back(c);
                    digits = true;
                    // Each branch that stays in the loop removes at least one byte from the text,
                    // which is what makes the loop end.
                    text.remove_prefix(1);
                }
                else if (!point && StartsWith(text, decimal))
                {
                    out.push_back('.');
                    point = true;
                    text.remove_prefix(decimal.size());
                }
                else if (!point && digits && StartsWith(text, group))
                {
                    // Group sizes are not checked, so in en-US "1,2,34" reads as 1234. A separator
                    // before the first digit or after the point reaches the break below and makes
                    // the text invalid.
                    text.remove_prefix(group.size());
                }
                else if (!point && digits && spaceGroups && c == ' ')
                {
                    text.remove_prefix(1);
                }
                else
                {
                    break;
                }
            }
            if (!digits)
                return FloatText::Invalid;
            if (!text.empty() && (text.front() == 'e' || text.front() == 'E'))
            {
                // The exponent is built apart and joined to the output only after a digit was
                // seen, so "1e" and "1e+" are invalid.
                std::string exponent = "e";
                std::string_view rest = text.substr(1);
                if (StartsWith(rest, culture.NegativeSign()))
                {
                    exponent.push_back('-');
                    rest.remove_prefix(culture.NegativeSign().size());
                }
                else if (StartsWith(rest, culture.PositiveSign()))
                {
                    rest.remove_prefix(culture.PositiveSign().size());
                }
                bool exponentDigits = false;
                while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9')
                {
                    exponent.push_back(rest.front());
                    rest.remove_prefix(1);
                    exponentDigits = true;
                }
                if (!exponentDigits)
                    return FloatText::Invalid;
                out += exponent;
                text = rest;
            }
            // Whatever is left over invalidates the whole text, so "12abc" does not read as 12.
            return text.empty() ? FloatText::Number : FloatText::Invalid;
        }

        // Whether a plain number text that from_chars could not hold is too large (true) or
        // too small (false).
        bool IsOverflow(std::string_view plain)
        {
            if (!plain.empty() && plain.front() == '-')
                plain.remove_prefix(1);
            // Only the rough decimal order is needed, since from_chars has already found the value
            // to be beyond one end of the range. The sum of the exponent and the position of the
            // first significant digit tells which end.
            long long exponent = 0;
            const size_t e = plain.find('e');
            if (e != std::string_view::npos)
            {
                std::string_view digits = plain.substr(e + 1);
                const bool negative = !digits.empty() && digits.front() == '-';
                if (negative)
                    digits.remove_prefix(1);
                // The cap keeps an absurdly long exponent from overflowing long long, and it is
                // still far beyond the range of float and double.
                for (const char c : digits)
                    exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
                if (negative)
                    exponent = -exponent;
                plain = plain.substr(0, e);
            }
            // The position of the first significant digit relative to the point.
            long long magnitude = 0;
            const size_t point = plain.find('.');
            const std::string_view integer = plain.substr(0, point);
            const size_t first = integer.find_first_not_of('0');
            if (first != std::string_view::npos)
            {
                // Leading zeros do not count: "123.4" gives 3 and "007" gives 1.
                magnitude = static_cast<long long>(integer.size() - first);
            }
            else if (point != std::string_view::npos)
            {
                const std::string_view fraction = plain.substr(point + 1);
                const size_t nonZero = fraction.find_first_not_of('0');
                // Zeros behind the point lower the order, so "0.001" gives -2. An all-zero
                // fraction gets the negative of the exponent cap, so the sum below cannot rise
                // above zero.
                magnitude = nonZero == std::string_view::npos ? -1'000'000'000'000LL : -static_cast<long long>(nonZero);
            }
            // "1e400" gives 1 + 400, which is too large; "0.001e-400" gives -2 - 400, which is too
            // small.
            return magnitude + exponent > 0;
        }

        // Returns false only for malformed text. Unlike the integer parser it has no failure for
        // range: a value too large becomes an infinity and one too small becomes zero.
        template <typename F> bool ParseFloating(std::string_view text, const Culture& culture, F& result)
        {
            std::string plain;
            switch (NormaliseFloat(text, culture, plain))
            {
            case FloatText::PositiveInfinity:
                result = std::numeric_limits<F>::infinity();
                return true;
            case FloatText::NegativeInfinity:
                result = -std::numeric_limits<F>::infinity();
                return true;
            case FloatText::NaN:
                result = std::numeric_limits<F>::quiet_NaN();
                return true;
            case FloatText::Invalid:
                return false;
            case FloatText::Number:
                break;
            }
            F value{};
            const auto parsed = std::from_chars(plain.data(), plain.data() + plain.size(), value);
            // from_chars leaves the value unchanged when it is out of range, so the replacement is
            // chosen here and the sign put back. As a double, "-1e400" gives negative infinity and
            // "-1e-400" gives negative zero.
            if (parsed.ec == std::errc::result_out_of_range)
            {
                const bool negative = plain.front() == '-';
                value = IsOverflow(plain) ? std::numeric_limits<F>::infinity() : F(0);
                if (negative)
                    value = -value;
            }
            else if (parsed.ec != std::errc() || parsed.ptr != plain.data() + plain.size())
            {
                return false;
            }
            // Assigned last, so a failed parse leaves the caller's variable as it was.
            result = value;
            return true;
        }

        [[noreturn]] void ThrowNotANumber()
        {
            throw std::invalid_argument("Input string was not in a correct format.");
        }
    } // namespace

    // Expects a complete definition, with twelve names in each month list and seven in each day
    // list. The symbols written out here are those that do not vary between the cultures.
    Culture::Culture(const Definition& d)
        : m_Name(d.Name), m_DecimalSeparator(d.DecimalSeparator), m_GroupSeparator(d.GroupSeparator),
          m_NegativeSign("-"), m_PositiveSign("+"), m_PercentSymbol("%"), m_PositiveInfinity(d.PositiveInfinity),
          m_NegativeInfinity(d.NegativeInfinity), m_NaN("NaN"), m_PercentPattern(d.PercentPattern), m_AM(d.AM),
          m_PM(d.PM), m_DateSeparator(d.DateSeparator), m_TimeSeparator(":"), m_ShortDatePattern(d.ShortDate),
          m_LongDatePattern(d.LongDate), m_ShortTimePattern(d.ShortTime), m_LongTimePattern(d.LongTime),
          m_MonthDayPattern(d.MonthDay), m_YearMonthPattern(d.YearMonth)
    {
        for (size_t i = 0; i < 12; ++i)
        {
            m_MonthNames[i] = d.Months[i];
            m_AbbreviatedMonthNames[i] = d.AbbreviatedMonths[i];
        }
        for (size_t i = 0; i < 7; ++i)
        {
            m_DayNames[i] = d.Days[i];
            m_AbbreviatedDayNames[i] = d.AbbreviatedDays[i];
        }
    }

    const Culture& Culture::Invariant()
    {
        return CultureTable::Invariant();
    }

    // The acquire load pairs with the release stores in SetCurrent and ResetCurrent, so a thread
    // that sees a newly selected culture also sees it fully built. The reference stays valid after
    // another thread switches cultures, but it does not follow the switch.
    const Culture& Culture::Current()
    {
        return *CultureTable::CurrentSlot().load(std::memory_order_acquire);
    }

    // Returns nullptr for an unknown name, where Get throws. Letter case is ignored, but the full
    // name is required, so "en" alone finds nothing.
    const Culture* Culture::Find(std::string_view name)
    {
        if (name.empty())
            return &CultureTable::Invariant();
        if (EqualsIgnoreCase(name, "en-US"))
            return &CultureTable::EnUs();
        if (EqualsIgnoreCase(name, "cs-CZ"))
            return &CultureTable::CsCz();
        return nullptr;
    }

    const Culture& Culture::Get(std::string_view name)
    {
        const Culture* culture = Find(name);
        if (culture == nullptr)
            throw std::invalid_argument("Culture is not supported. (Parameter 'name') " + std::string(name) +
                                        " is an invalid culture identifier.");
        return *culture;
    }

    void Culture::SetCurrent(std::string_view name)
    {
        // Get runs before the store, so an unknown name throws and leaves the current culture in
        // place. The setting is shared by all threads.
        CultureTable::CurrentSlot().store(&Get(name), std::memory_order_release);
    }

    void Culture::ResetCurrent()
    {
        CultureTable::CurrentSlot().store(&CultureTable::EnUs(), std::memory_order_release);
    }

    std::string Culture::Format(int32_t value, std::string_view format) const
    {
        // Widening to int64_t hides the original width, so it is passed along as 32; the int64_t
        // overload passes 64.
        return NumberFormat::Format(static_cast<int64_t>(value), format, *this, 32);
    }

    std::string Culture::Format(int64_t value, std::string_view format) const
    {
        return NumberFormat::Format(value, format, *this, 64);
    }

    std::string Culture::Format(float value, std::string_view format) const
    {
        return NumberFormat::Format(value, format, *this);
    }

    std::string Culture::Format(double value, std::string_view format) const
    {
        return NumberFormat::Format(value, format, *this);
    }

    // The words are the same in every culture, and TryParseBool reads them back.
    std::string Culture::Format(bool value) const
    {
        return value ? "True" : "False";
    }

    // Malformed text and a number out of range both come back as false. ParseInt32 is the one to
    // call when the difference matters.
    bool Culture::TryParseInt32(std::string_view text, int32_t& result) const
    {
        return ParseSigned(text, *this, result) == 0;
    }

    bool Culture::TryParseInt64(std::string_view text, int64_t& result) const
    {
        return ParseSigned(text, *this, result) == 0;
    }

    bool Culture::TryParseFloat(std::string_view text, float& result) const
    {
        return ParseFloating(text, *this, result);
    }

    bool Culture::TryParseDouble(std::string_view text, double& result) const
    {
        return ParseFloating(text, *this, result);
    }

    bool Culture::TryParseBool(std::string_view text, bool& result) const
    {
        text = Trim(text);
        // Trim takes NUL bytes only from the end, so those at the front are removed here.
        while (!text.empty() && text.front() == '\0')
            text.remove_prefix(1);
        if (EqualsIgnoreCase(text, "True"))
        {
            result = true;
            return true;
        }
        if (EqualsIgnoreCase(text, "False"))
        {
            result = false;
            return true;
        }
        return false;
    }

    // The status becomes the type of the exception: std::invalid_argument for malformed text,
    // std::overflow_error for a number outside int32_t.
    int32_t Culture::ParseInt32(std::string_view text) const
    {
        int32_t value = 0;
        const int status = ParseSigned(text, *this, value);
        if (status == 1)
            ThrowNotANumber();
        if (status == 2)
            throw std::overflow_error("Value was either too large or too small for an Int32.");
        return value;
    }

    int64_t Culture::ParseInt64(std::string_view text) const
    {
        int64_t value = 0;
        const int status = ParseSigned(text, *this, value);
        if (status == 1)
            ThrowNotANumber();
        if (status == 2)
            throw std::overflow_error("Value was either too large or too small for an Int64.");
        return value;
    }

    // Throws only for malformed text; a number beyond the float range comes back as an infinity or
    // zero, as in TryParseFloat.
    float Culture::ParseFloat(std::string_view text) const
    {
        float value = 0;
        if (!TryParseFloat(text, value))
            ThrowNotANumber();
        return value;
    }

    double Culture::ParseDouble(std::string_view text) const
    {
        double value = 0;
        if (!TryParseDouble(text, value))
            ThrowNotANumber();
        return value;
    }

    bool Culture::ParseBool(std::string_view text) const
    {
        bool value = false;
        if (!TryParseBool(text, value))
            throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
        return value;
    }
} // namespace Engine::Text
