#pragma once

#include <string>
#include <vector>

namespace Engine::Platform
{
    // The crash reporter: the user id its reports carry, breadcrumb lines and non-fatal errors.
    // The desktop has none: each call is a debug line saying what it would be given.
    namespace CrashReporter
    {
        void SetUserId(const std::string& id);
        void Log(const std::string& line);
        // A key and value its next reports carry.
        void SetCustomKey(const std::string& key, const std::string& value);
        void RecordException(const std::string& description);

        // While one lives, the calls are also kept in it (tests). One at a time.
        class Recording
        {
        public:
            Recording();
            ~Recording();
            Recording(const Recording&) = delete;
            Recording& operator=(const Recording&) = delete;

            std::vector<std::string> UserIds;
            std::vector<std::string> Lines;
            // "key = value".
            std::vector<std::string> CustomKeys;
            std::vector<std::string> Exceptions;
        };
    } // namespace CrashReporter
} // namespace Engine::Platform
