#pragma once

#include <string>

namespace Scripts::Runtime::Analytics
{
    // The platform's answer whether another app is installed. The desktop has no way to ask, so
    // every app counts as not installed (and the stand-in says so).
    class AppInstallDetector
    {
    public:
        static bool IsApplicationInstalled(const std::string& appId);
    };
} // namespace Scripts::Runtime::Analytics
