#pragma once

#include <cstddef>
#include <exception>
#include <string>

namespace Engine
{
    // Failures of tasks nobody awaited: a faulted task that was Forget()-ed, or one that
    // was dropped without its error being read. Each is logged as an error; tests may
    // make them fatal. Cancellation is never reported.
    class UnobservedErrors
    {
    public:
        static void Report(std::exception_ptr error);

        // Fatal: after logging, the process aborts.
        static void SetFatal(bool fatal);
        static bool IsFatal();

        static size_t Count();
        // The message of the last reported error.
        static std::string LastMessage();

        // Clears the count and the fatal flag (test fixtures).
        static void Reset();
    };
} // namespace Engine
