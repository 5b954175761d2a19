#include "engine/text/Utf16.h"

#include <stdexcept>

namespace Engine::Text::Utf16
{
    namespace
    {
        constexpr char32_t Replacement = 0xFFFD;

        // Reads one code point at `pos` and advances it. A bad sequence yields U+FFFD and
        // consumes its maximal valid prefix (at least one byte), as decoders are expected to.
        char32_t ReadCodePoint(std::string_view text, size_t& pos)
        {
            const auto lead = static_cast<unsigned char>(text[pos]);
            ++pos;
            if (lead < 0x80)
                return lead;

            int needed = 0;
            char32_t value = 0;
            unsigned char low = 0x80;
            unsigned char high = 0xBF;
            if (lead >= 0xC2 && lead <= 0xDF)
            {
                needed = 1;
                value = lead & 0x1F;
            }
            else if (lead >= 0xE0 && lead <= 0xEF)
            {
                needed = 2;
                value = lead & 0x0F;
                if (lead == 0xE0)
                    low = 0xA0;
                else if (lead == 0xED)
                    high = 0x9F; // no encoded surrogates
            }
            else if (lead >= 0xF0 && lead <= 0xF4)
            {
                needed = 3;
                value = lead & 0x07;
                if (lead == 0xF0)
                    low = 0x90;
                else if (lead == 0xF4)
                    high = 0x8F;
            }
            else
            {
                return Replacement;
            }

            for (int i = 0; i < needed; ++i)
            {
                if (pos >= text.size())
                    return Replacement;
                const auto next = static_cast<unsigned char>(text[pos]);
                if (next < low || next > high)
                    return Replacement;
                low = 0x80;
                high = 0xBF;
                value = (value << 6) | (next & 0x3F);
                ++pos;
            }
            return value;
        }

        void AppendUtf8(std::string& out, char32_t cp)
        {
            if (cp < 0x80)
            {
                out.push_back(static_cast<char>(cp));
            }
            else if (cp < 0x800)
            {
                out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
                out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            }
            else if (cp < 0x10000)
            {
                out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
                out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            }
            else
            {
                out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
                out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            }
        }
    } // namespace

    std::u16string FromUtf8(std::string_view text)
    {
        std::u16string out;
        out.reserve(text.size());
        size_t pos = 0;
        while (pos < text.size())
        {
            const char32_t cp = ReadCodePoint(text, pos);
            if (cp >= 0x10000)
            {
                const char32_t v = cp - 0x10000;
                out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
                out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
            }
            else
            {
                out.push_back(static_cast<char16_t>(cp));
            }
        }
        return out;
    }

    std::string ToUtf8(std::u16string_view text)
    {
        std::string out;
        out.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i)
        {
            const char16_t unit = text[i];
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF)
            {
                const char32_t cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                AppendUtf8(out, cp);
                ++i;
            }
            else if (unit >= 0xD800 && unit <= 0xDFFF)
            {
                AppendUtf8(out, Replacement);
            }
            else
            {
                AppendUtf8(out, unit);
            }
        }
        return out;
    }

    int32_t Length(std::string_view text)
    {
        int64_t units = 0;
        size_t pos = 0;
        while (pos < text.size())
            units += ReadCodePoint(text, pos) >= 0x10000 ? 2 : 1;
        return static_cast<int32_t>(units);
    }

    std::string Substring(std::string_view text, int32_t start)
    {
        const std::u16string units = FromUtf8(text);
        if (start < 0 || static_cast<size_t>(start) > units.size())
            throw std::out_of_range("startIndex cannot be larger than length of string.");
        return ToUtf8(std::u16string_view(units).substr(static_cast<size_t>(start)));
    }

    std::string Substring(std::string_view text, int32_t start, int32_t length)
    {
        const std::u16string units = FromUtf8(text);
        if (start < 0 || length < 0 || static_cast<int64_t>(start) + length > static_cast<int64_t>(units.size()))
            throw std::out_of_range("Index and length must refer to a location within the string.");
        return ToUtf8(std::u16string_view(units).substr(static_cast<size_t>(start), static_cast<size_t>(length)));
    }
} // namespace Engine::Text::Utf16
