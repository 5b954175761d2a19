#pragma once

#include "engine/text/TimeSpan.h"

#include <string>

namespace Packages::Miskana::Core
{
    // Readable texts of a time span.
    class TimeExtension
    {
    public:
        // Whole years of the span's days (365.25 per year), halves away from zero.
        static std::string ToReadableAgeString(const Engine::TimeSpan& span);
        // "1d : 2h : 3m : 4s" with the parts that are at least 1; "0s" when none is.
        static std::string ToReadableString(const Engine::TimeSpan& span);
        // "1d : 2h : 3m" likewise, without seconds.
        static std::string ToReadableStringWithoutSeconds(const Engine::TimeSpan& span);
    };
} // namespace Packages::Miskana::Core
