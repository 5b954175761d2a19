#pragma once

namespace Korvel
{
    // Three level switches. Nothing reads them yet; they are kept for the code that will.
    class Log
    {
    public:
        static inline bool InfoEnabled = true;
        static inline bool WarningEnabled = true;
        static inline bool ErrorEnabled = true;

        // All three back on (test fixtures).
        static void Reset()
        {
            InfoEnabled = true;
            WarningEnabled = true;
            ErrorEnabled = true;
        }
    };
} // namespace Korvel
