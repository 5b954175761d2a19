/*
 * Pulls numbers out of free text, fills numbered placeholders in patterns, and answers small
 * questions about UTF-8 strings. The number readers first strip the text to its digits and give
 * zero when no usable value is left. The functions that look at whole characters go through
 * Decode, which moves a byte position forward, so padding widths and white space are judged by
 * code point rather than by byte. Format is the one function here that throws; no state is kept
 * between calls, apart from errno.
 */
#include "framework/Extensions/StringExtensions.h"

#include "framework/Extensions/Errors.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Korvel::Framework::Core::Extensions::StringExtensions
{
    namespace
    {
        // Digits on either side of other characters run together: "a1b2" gives "12", and "-1,500"
        // gives "1500" with the sign gone.
        std::string JoinedDigits(std::string_view text)
        {
            std::string digits;
            for (const char c : text)
                if (c >= '0' && c <= '9')
                    digits += c;
            return digits;
        }

        // Reads a digit string as an unsigned value no larger than `limit`; false when empty
        // or too large.
        bool ReadDigits(const std::string& digits, uint64_t limit, uint64_t& value)
        {
            if (digits.empty())
                return false;
            value = 0;
            for (const char c : digits)
            {
                const uint64_t digit = static_cast<uint64_t>(c - '0');
                // Tests before multiplying, so value never passes limit or wraps. With limit
                // 2147483647 and value 214748364, a digit 7 gives (2147483640) / 10 = 214748364
                // and passes, while 8 gives 214748363 and is refused.
                if (value > (limit - digit) / 10)
                    return false;
                value = value * 10 + digit;
            }
            return true;
        }

        // Decodes one UTF-8 sequence at `pos`; an invalid byte decodes as U+FFFD, one byte long.
        char32_t Decode(std::string_view text, size_t& pos)
        {
            // Plain char may be signed, and then bytes from 0x80 up would be negative and fail the
            // range tests below.
            const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
            const unsigned char lead = byte(pos);
            size_t length = 1;
            char32_t cp = lead;
            if (lead >= 0xF0 && lead <= 0xF4)
            {
                length = 4;
                cp = lead & 0x07;
            }
            else if (lead >= 0xE0)
            {
                length = 3;
                cp = lead & 0x0F;
            }
            else if (lead >= 0xC2 && lead < 0xE0)
            {
                length = 2;
                cp = lead & 0x1F;
            }
            else if (lead >= 0x80)
            {
                // Leads from 0x80 to 0xC1 get here: stray continuation bytes, and 0xC0 and 0xC1,
                // which could only begin overlong forms of ASCII.
                ++pos;
                return U'\uFFFD';
            }
            if (length > 1)
            {
                // A sequence cut off by the end of the text must be caught before the loop reads
                // its later bytes.
                if (pos + length > text.size())
                {
                    ++pos;
                    return U'\uFFFD';
                }
                for (size_t i = 1; i < length; ++i)
                {
                    // Continuation bytes have the top bits 10. On a mismatch only the lead is
                    // skipped, so the byte that broke the sequence is decoded afresh on the next
                    // call.
                    if ((byte(pos + i) & 0xC0) != 0x80)
                    {
                        ++pos;
                        return U'\uFFFD';
                    }
                    // Each continuation byte adds six bits: C3 A9 starts with 3, then (3 << 6) |
                    // 0x29 gives 0xE9.
                    cp = (cp << 6) | (byte(pos + i) & 0x3F);
                }
            }
            pos += length;
            return cp;
        }

        // Appends the shortest UTF-8 form, the reverse of Decode: 0xE9 becomes C3 A9. The value is
        // not range checked, so the caller must pass a real code point.
        void Encode(char32_t cp, std::string& out)
        {
            if (cp < 0x80)
            {
                out += static_cast<char>(cp);
            }
            else if (cp < 0x800)
            {
                out += static_cast<char>(0xC0 | (cp >> 6));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            }
            else if (cp < 0x10000)
            {
                out += static_cast<char>(0xE0 | (cp >> 12));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            }
            else
            {
                out += static_cast<char>(0xF0 | (cp >> 18));
                out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            }
        }

        // Length in UTF-16 code units, as the game measures text.
        int32_t Utf16Length(std::string_view text)
        {
            int32_t length = 0;
            // The loop has no step of its own: Decode moves pos on by at least one byte, which is
            // what ends it. Code points from 0x10000 up take a surrogate pair and count as two.
            for (size_t pos = 0; pos < text.size();)
                length += Decode(text, pos) >= 0x10000 ? 2 : 1;
            return length;
        }

        // White space as char.IsWhiteSpace counts it.
        bool IsWhiteSpace(char32_t cp)
        {
            // The 0x2000 range stops at 0x200A, so the zero width space 0x200B does not count as
            // white space.
            return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
                   (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
                   cp == 0x3000;
        }

        // The culture-independent lower case of the Latin, Greek and Cyrillic capitals.
        char32_t ToLowerInvariant(char32_t cp)
        {
            if (cp >= U'A' && cp <= U'Z')
                return cp + 0x20;
            // 0xD7 is the multiplication sign, which sits among the capitals but has no lower
            // case.
            if ((cp >= 0xC0 && cp <= 0xDE && cp != 0xD7))
                return cp + 0x20;
            // Here capitals are even and the small letter follows directly. 0x130, the dotted
            // capital I, is left as it is.
            if (cp >= 0x100 && cp <= 0x137 && cp != 0x130 && cp % 2 == 0)
                return cp + 1;
            // From 0x139 the pairing flips: capitals are odd, so the parity test must flip too. It
            // returns to even at 0x14A and to odd again at 0x179.
            if (cp >= 0x139 && cp <= 0x148 && cp % 2 == 1)
                return cp + 1;
            if (cp >= 0x14A && cp <= 0x177 && cp % 2 == 0)
                return cp + 1;
            // The small form of this capital lies back in the Latin-1 block, so no offset rule
            // covers it.
            if (cp == 0x178)
                return 0xFF;
            if (cp >= 0x179 && cp <= 0x17E && cp % 2 == 1)
                return cp + 1;
            // The accented Greek capitals are scattered, so they need their own offsets before the
            // regular block at 0x391; for example 0x38E + 0x3F gives 0x3CD.
            if (cp == 0x386)
                return 0x3AC;
            if (cp >= 0x388 && cp <= 0x38A)
                return cp + 0x25;
            if (cp == 0x38C)
                return 0x3CC;
            if (cp == 0x38E || cp == 0x38F)
                return cp + 0x3F;
            // 0x3A2 is an unassigned gap in the Greek capitals.
            if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2)
                return cp + 0x20;
            if (cp >= 0x400 && cp <= 0x40F)
                return cp + 0x50;
            if (cp >= 0x410 && cp <= 0x42F)
                return cp + 0x20;
            return cp;
        }

        // Marked noreturn because Format calls it in the middle of parsing and relies on control
        // not coming back.
        [[noreturn]] void BadFormat()
        {
            throw FormatError("Input string was not in a correct format.");
        }
    } // namespace

    // Zero stands for no digits and for a value above the int32_t maximum as well as for a real
    // zero, so callers cannot tell these apart. The result is never negative.
    int32_t ExtractNumber(std::string_view text)
    {
        uint64_t value = 0;
        if (!ReadDigits(JoinedDigits(text), static_cast<uint64_t>(std::numeric_limits<int32_t>::max()), value))
            return 0;
        return static_cast<int32_t>(value);
    }

    int64_t ExtractBigNumber(std::string_view text)
    {
        uint64_t value = 0;
        if (!ReadDigits(JoinedDigits(text), static_cast<uint64_t>(std::numeric_limits<int64_t>::max()), value))
            return 0;
        return static_cast<int64_t>(value);
    }

    float ExtractDecimalNumber(std::string_view text)
    {
        const std::string digits = JoinedDigits(text);
        if (digits.empty())
            return 0.0f;
        // strtof sets errno only on failure, so an old ERANGE left by another call would otherwise
        // reject a good number.
        errno = 0;
        const float value = std::strtof(digits.c_str(), nullptr);
        // Beyond the float range the text is not a float: the parse fails.
        if (errno == ERANGE || std::isinf(value))
            return 0.0f;
        return value;
    }

    // Alternates between copying literal text and parsing one placeholder of the form
    // {index,width:format}. Copying bytes is enough for UTF-8 literals, since brace bytes never
    // occur inside a multi-byte sequence.
    std::string Format(std::string_view pattern, std::span<const std::string> args)
    {
        std::string out;
        const size_t len = pattern.size();
        size_t pos = 0;
        char ch = '\0';
        while (true)
        {
            while (pos < len)
            {
                ch = pattern[pos];
                ++pos;
                if (ch == '}')
                {
                    // A doubled brace yields one literal brace; a closing brace alone is an error.
                    if (pos < len && pattern[pos] == '}')
                        ++pos;
                    else
                        BadFormat();
                }
                if (ch == '{')
                {
                    if (pos < len && pattern[pos] == '{')
                    {
                        ++pos;
                    }
                    else
                    {
                        // Steps back so that pos is on the opening brace. This also keeps pos
                        // below len, so a pattern ending in a lone brace goes on to the
                        // placeholder parser and fails there instead of ending normally.
                        --pos;
                        break;
                    }
                }
                out += ch;
            }
            if (pos == len)
                break;

            ++pos;
            if (pos == len || (ch = pattern[pos]) < '0' || ch > '9')
                BadFormat();
            size_t index = 0;
            do
            {
                // The cap of 1000000 in the loop condition keeps the index from overflowing,
                // however many digits follow.
                index = index * 10 + static_cast<size_t>(ch - '0');
                ++pos;
                if (pos == len)
                    BadFormat();
                ch = pattern[pos];
            } while (ch >= '0' && ch <= '9' && index < 1000000);
            if (index >= args.size())
                throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of "
                                  "the argument list.");

            // If the pattern ends within these spaces, ch stays a space and the closing brace test
            // further down rejects it.
            while (pos < len && (ch = pattern[pos]) == ' ')
                ++pos;
            bool leftJustify = false;
            int32_t width = 0;
            if (ch == ',')
            {
                ++pos;
                while (pos < len && pattern[pos] == ' ')
                    ++pos;
                if (pos == len)
                    BadFormat();
                ch = pattern[pos];
                if (ch == '-')
                {
                    leftJustify = true;
                    ++pos;
                    if (pos == len)
                        BadFormat();
                    ch = pattern[pos];
                }
                if (ch < '0' || ch > '9')
                    BadFormat();
                do
                {
                    // Width stops growing at seven digits at most, well inside int32_t. A digit
                    // left over after that is neither a colon nor a closing brace, so it ends in
                    // BadFormat.
                    width = width * 10 + (ch - '0');
                    ++pos;
                    if (pos == len)
                        BadFormat();
                    ch = pattern[pos];
                } while (ch >= '0' && ch <= '9' && width < 1000000);
            }

            while (pos < len && (ch = pattern[pos]) == ' ')
                ++pos;
            if (ch == ':')
            {
                // A format for a string argument is read and ignored.
                ++pos;
                while (true)
                {
                    if (pos == len)
                        BadFormat();
                    ch = pattern[pos];
                    ++pos;
                    if (ch == '{')
                    {
                        if (pos < len && pattern[pos] == '{')
                            ++pos;
                        else
                            BadFormat();
                    }
                    else if (ch == '}')
                    {
                        if (pos < len && pattern[pos] == '}')
                        {
                            ++pos;
                        }
                        else
                        {
                            // Leaves pos on the closing brace, as in the case without a format, so
                            // the shared step after the check passes it once.
                            --pos;
                            break;
                        }
                    }
                }
            }
            if (ch != '}')
                BadFormat();
            ++pos;

            const std::string& text = args[index];
            // Width is a minimum and never cuts text: "ab" with width 5 gets three spaces, in
            // front for {0,5} and behind for {0,-5}. Longer text makes pad negative and goes out
            // whole.
            const int32_t pad = width - Utf16Length(text);
            if (!leftJustify && pad > 0)
                out.append(static_cast<size_t>(pad), ' ');
            out += text;
            if (leftJustify && pad > 0)
                out.append(static_cast<size_t>(pad), ' ');
        }
        return out;
    }

    // Equal components collapse to one number: (3, 3) gives "3", while (2, 5) with separator "x"
    // gives "2 x 5".
    std::string AsText(const Engine::Vector2Int& vector, std::string_view separator)
    {
        if (vector.x == vector.y)
            return std::to_string(vector.x);
        return std::to_string(vector.x) + " " + std::string(separator) + " " + std::to_string(vector.y);
    }

    std::string FirstCharToLower(std::string_view str)
    {
        if (str.empty())
            return std::string(str);
        size_t pos = 0;
        const char32_t first = Decode(str, pos);
        // Encoding the replacement character would turn one bad byte into three. A genuine U+FFFD
        // in the text takes three bytes, so pos == 1 tells the two apart.
        if (first == U'\uFFFD' && pos == 1 && static_cast<unsigned char>(str[0]) >= 0x80)
            return std::string(str); // not a character we can lower; keep the bytes
        std::string lowered;
        Encode(ToLowerInvariant(first), lowered);
        lowered.append(str.substr(pos));
        return lowered;
    }

    // Empty text never enters the loop and so counts as white space.
    bool IsNullOrWhiteSpace(std::string_view str)
    {
        for (size_t pos = 0; pos < str.size();)
            if (!IsWhiteSpace(Decode(str, pos)))
                return false;
        return true;
    }

    bool IsNullOrWhiteSpace(const std::string* str)
    {
        return str == nullptr || IsNullOrWhiteSpace(std::string_view(*str));
    }

    bool IsNullOrEmpty(std::string_view str)
    {
        return str.empty();
    }

    bool IsNullOrEmpty(const std::string* str)
    {
        return str == nullptr || str->empty();
    }
} // namespace Korvel::Framework::Core::Extensions::StringExtensions
