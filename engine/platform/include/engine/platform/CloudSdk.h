#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine::Platform
{
    // The cloud SDK's dependency check and analytics. The desktop has no SDK: the check passes
    // and events go to the log.
    namespace CloudSdk
    {
        bool CheckAndFixDependencies();
        // Parameter names with their values as text.
        void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);
    } // namespace CloudSdk
} // namespace Engine::Platform
