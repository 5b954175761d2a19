/*
 * Converts colours to and from hexadecimal text. Parsing strips the prefixes, checks the remaining
 * length, then reads two characters per channel and scales each from 0..255 to 0..1. Writing works
 * on byte channels and leaves alpha out. The functions keep no state between calls.
 */
#include "framework/Helpers/ColorHelper.h"

#include "engine/text/Utf16.h"
#include "framework/Extensions/Errors.h"

#include <stdexcept>

namespace Korvel::Framework::Core::Helpers::ColorHelper
{
    namespace
    {
        void RemoveAll(std::u16string& text, std::u16string_view what)
        {
            // The search resumes where the text was cut, so a match formed by the join itself
            // stays: removing "0x" from "00xx" leaves "0x".
            for (size_t at = text.find(what); at != std::u16string::npos; at = text.find(what, at))
                text.erase(at, what.size());
        }

        bool IsWhite(char16_t c)
        {
            return c == u' ' || (c >= u'\t' && c <= u'\r');
        }

        int HexValue(char16_t c)
        {
            if (c >= u'0' && c <= u'9')
                return c - u'0';
            if (c >= u'a' && c <= u'f')
                return c - u'a' + 10;
            if (c >= u'A' && c <= u'F')
                return c - u'A' + 10;
            return -1;
        }

        // byte.Parse with hexadecimal digits, surrounding white space allowed.
        float ParseByte(std::u16string_view piece)
        {
            size_t begin = 0;
            size_t end = piece.size();
            while (begin < end && IsWhite(piece[begin]))
                ++begin;
            while (end > begin && IsWhite(piece[end - 1]))
                --end;
            // A piece of white space alone is an error, while " 7" reads as 7.
            if (begin == end)
                throw Extensions::FormatError("Could not find any recognizable digits.");
            int value = 0;
            for (size_t i = begin; i < end; ++i)
            {
                const int digit = HexValue(piece[i]);
                if (digit < 0)
                    throw Extensions::FormatError("Could not find any recognizable digits.");
                // HexToColor passes at most two characters, so the value ends at 255 at most: "c8"
                // gives 12 * 16 + 8 = 200.
                value = value * 16 + digit;
            }
            return static_cast<float>(value) / 255.0f;
        }
    } // namespace

    Engine::Color HexToColor(std::string_view hex)
    {
        // Positions count UTF-16 code units, as the game's strings do.
        std::u16string text = Engine::Text::Utf16::FromUtf8(hex);
        RemoveAll(text, u"0x");
        RemoveAll(text, u"#");
        // Checked after the prefixes are gone and before any slicing, so the three pieces below
        // always have both characters.
        if (text.size() < 6)
            throw std::invalid_argument("A colour needs at least six hexadecimal digits: '" + std::string(hex) + "'");
        const std::u16string_view view(text);
        const float r = ParseByte(view.substr(0, 2));
        const float g = ParseByte(view.substr(2, 2));
        const float b = ParseByte(view.substr(4, 2));
        const float a = text.size() == 8 ? ParseByte(view.substr(6, 2)) : 1.0f;
        return {r, g, b, a};
    }

    std::string ColorToHex(Engine::Color32 color)
    {
        static constexpr char Digits[] = "0123456789ABCDEF";
        std::string text;
        for (uint8_t channel : {color.r, color.g, color.b})
        {
            // The high half comes first and zeros are kept, so 10 becomes "0A".
            text.push_back(Digits[channel >> 4]);
            text.push_back(Digits[channel & 0xF]);
        }
        return text;
    }

    Engine::Color Copy(Engine::Color color, float aplpha)
    {
        color.a = aplpha;
        return color;
    }
} // namespace Korvel::Framework::Core::Helpers::ColorHelper
