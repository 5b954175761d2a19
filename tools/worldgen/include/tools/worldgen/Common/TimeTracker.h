#pragma once

#include <string_view>

namespace Geodrift::Common
{
    // A timing scope around a unit of work, closed on every exit; it records nothing.
    class TimeTracker
    {
    public:
        explicit TimeTracker(std::string_view label) { (void)label; }
        TimeTracker(const TimeTracker&) = delete;
        TimeTracker& operator=(const TimeTracker&) = delete;
        void Dispose() {}
    };
} // namespace Geodrift::Common
