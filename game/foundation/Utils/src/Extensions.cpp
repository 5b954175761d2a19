/*
 * Free helpers over engine values: path length, integer boxes, ISO dates and white-space removal.
 * They share no state and work on their arguments alone. The box form of Encapsulate rests on the
 * point form.
 */
#include "game/Utils/Extensions.h"

#include "engine/text/Culture.h"
#include "engine/text/Utf16.h"

#include <algorithm>

namespace Scripts::Runtime::Utils::Extensions
{
    namespace
    {
        // What "\s" matches: [\f\n\r\t\v\x85] and the categories Zs, Zl and Zp.
        bool IsWhiteSpace(char16_t c)
        {
            switch (c)
            {
            case u'\t':
            case u'\n':
            case u'\v':
            case u'\f':
            case u'\r':
            case u' ':
            case u'\u0085':
            case u'\u00A0':
            case u'\u1680':
            case u'\u2028':
            case u'\u2029':
            case u'\u202F':
            case u'\u205F':
            case u'\u3000':
                return true;
            default:
                // U+2000 to U+200A are the typographic spaces of Zs; U+200B lies outside the range
                // and is kept.
                return c >= u'\u2000' && c <= u'\u200A';
            }
        }
    } // namespace

    float GetTotalLenght(const std::vector<Engine::Vector3>& points)
    {
        float length = 0.0f;
        // Starting at 1 lets an empty list or a single point give 0 without size() - 1 wrapping
        // round.
        for (size_t i = 1; i < points.size(); ++i)
            length += Engine::Vector3::Distance(points[i - 1], points[i]);
        return length;
    }

    void Encapsulate(Engine::BoundsInt& bounds, const Engine::Vector3Int& point)
    {
        // Both corners are copied before the box changes, as the new size still needs the old
        // maximum.
        const Engine::Vector3Int min = bounds.Min();
        const Engine::Vector3Int max = bounds.Max();
        bounds.SetMin({std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)});
        // The position is read after SetMin has moved it: x from 0 to 2 with a point at -3 gives
        // position -3 and size 2 - (-3) = 5.
        bounds.size = Engine::Vector3Int(std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)) -
                      bounds.position;
    }

    void Encapsulate(Engine::BoundsInt& bounds, const Engine::BoundsInt& newBounds)
    {
        Encapsulate(bounds, newBounds.Min());
        Encapsulate(bounds, newBounds.Max());
    }

    std::string ToIsoString(const Engine::DateTime& dateTime)
    {
        // T and Z are quoted literals, so the Z is written whatever zone the value is in; callers
        // pass UTC.
        return dateTime.ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'", Engine::Text::Culture::Invariant());
    }

    std::string WithoutWhiteSpaces(std::string_view data)
    {
        // Comparing whole UTF-16 units matters because a space such as U+00A0 takes several bytes
        // in UTF-8.
        const std::u16string units = Engine::Text::Utf16::FromUtf8(data);
        std::u16string kept;
        kept.reserve(units.size());
        for (char16_t c : units)
            if (!IsWhiteSpace(c))
                kept.push_back(c);
        return Engine::Text::Utf16::ToUtf8(kept);
    }
} // namespace Scripts::Runtime::Utils::Extensions
