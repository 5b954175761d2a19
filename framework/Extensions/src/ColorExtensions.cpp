/*
 * Turns colours into "#RRGGBB" text and swaps their alpha.
 */
#include "framework/Extensions/ColorExtensions.h"

#include "engine/core/MathCs.h"

#include <cmath>

namespace Korvel::Framework::Core::Extensions::ColorExtensions
{
    namespace
    {
        int ChannelByte(float value)
        {
            // NaN becomes 0, and clamping keeps the result within 0 to 255, so two hex digits
            // suffice. The fraction is cut, not rounded: 0.5 gives 127.5, then 127.
            const float clamped = std::isnan(value) ? 0.0f : Engine::MathCs::Clamp01(value);
            return Engine::MathCs::TruncToInt(clamped * 255.0f);
        }

        void AppendHex(std::string& out, int byte)
        {
            static const char digits[] = "0123456789ABCDEF";
            out += digits[(byte >> 4) & 0xF];
            out += digits[byte & 0xF];
        }
    } // namespace

    // Alpha is left out: (1, 0.5, 0) with any alpha gives "#FF7F00".
    std::string ToHexString(const Engine::Color& color)
    {
        std::string hex = "#";
        AppendHex(hex, ChannelByte(color.r));
        AppendHex(hex, ChannelByte(color.g));
        AppendHex(hex, ChannelByte(color.b));
        return hex;
    }

    Engine::Color WithAlpha(const Engine::Color& color, float alpha)
    {
        return {color.r, color.g, color.b, alpha};
    }
} // namespace Korvel::Framework::Core::Extensions::ColorExtensions
