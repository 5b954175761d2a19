/*
 * Turns time spans into short display text, either an age in years or a list of components. The
 * component forms split the span into signed values and magnitudes, append the parts that are not
 * zero, and trim what is left over at the end.
 */
#include "framework/Core/TimeExtension.h"

#include "engine/core/MathCs.h"
#include "engine/text/NumberFormat.h"

#include <string_view>

namespace Packages::Miskana::Core
{
    namespace
    {
        using Engine::Text::Format;

        std::string TrimSeparator(std::string text)
        {
            // Cuts one separator at the end, so "1d : 2h : " becomes "1d : 2h". Text with no
            // component at all becomes "0s".
            constexpr std::string_view separator = " : ";
            if (text.size() >= separator.size() && text.ends_with(separator))
                text.erase(text.size() - separator.size());
            return text.empty() ? "0s" : text;
        }

        // The span's components, with the span's sign, and their magnitudes.
        struct Parts
        {
            int32_t Days, Hours, Minutes, Seconds;
            int32_t AbsDays, AbsHours, AbsMinutes, AbsSeconds;
        };

        Parts Split(const Engine::TimeSpan& span)
        {
            const int64_t ticks = span.Ticks();
            // The lowest tick count has no positive counterpart, so its magnitude is taken one
            // tick short instead of overflowing.
            const Engine::TimeSpan magnitude(ticks == INT64_MIN ? INT64_MAX : (ticks < 0 ? -ticks : ticks));
            return Parts{span.Days(),      span.Hours(),      span.Minutes(),      span.Seconds(),
                         magnitude.Days(), magnitude.Hours(), magnitude.Minutes(), magnitude.Seconds()};
        }

        // The non-zero components, "1d : 2h : 3m : 4s"; the trailing separator goes.
        std::string Readable(const Engine::TimeSpan& span, bool withSeconds)
        {
            const Parts p = Split(span);
            std::string text;
            // Magnitudes decide what is shown while signed values are printed: minus 90 minutes
            // gives "-1h : -30m".
            if (p.AbsDays >= 1)
                text += Format("{0:0}d : ", {p.Days});
            if (p.AbsHours >= 1)
                text += Format("{0:0}h : ", {p.Hours});
            if (p.AbsMinutes >= 1)
                text += Format("{0:0}m : ", {p.Minutes});
            if (withSeconds && p.AbsSeconds >= 1)
                text += Format("{0:0}s", {p.Seconds});
            return TrimSeparator(std::move(text));
        }
    } // namespace

    // Counts whole days only, so a span shorter than a day has age 0.
    std::string TimeExtension::ToReadableAgeString(const Engine::TimeSpan& span)
    {
        // Adding zero turns a negative zero into "0".
        const double years = Engine::MathCs::RoundAwayFromZero(span.Days() / 365.25) + 0.0;
        return Engine::Text::Culture::Current().Format(years);
    }

    std::string TimeExtension::ToReadableString(const Engine::TimeSpan& span)
    {
        return Readable(span, true);
    }

    std::string TimeExtension::ToReadableStringWithoutSeconds(const Engine::TimeSpan& span)
    {
        // A span of 45 seconds therefore reads "0s".
        return Readable(span, false);
    }
} // namespace Packages::Miskana::Core
