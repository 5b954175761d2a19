#pragma once

#include <string_view>

namespace Korvel::Framework::Core::Jobs
{
    // Marks a timed step by its label; it measures nothing.
    class TimeTracker
    {
    public:
        explicit TimeTracker(std::string_view label) { (void)label; }
        TimeTracker(const TimeTracker&) = delete;
        TimeTracker& operator=(const TimeTracker&) = delete;
        void Dispose() {}
    };
} // namespace Korvel::Framework::Core::Jobs
