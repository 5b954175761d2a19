#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine::Platform
{
    // The cloud SDK's dependency check, analytics and address. The desktop has no SDK of its
    // own: the check passes, events go to the log, and the authentication and database
    // (CloudAuth, CloudDatabase) talk HTTP to the address set here.
    namespace CloudSdk
    {
        // What the dependency check reports. Only Available lets the SDK be used.
        enum class DependencyStatus
        {
            Available,
            UnavailableOther,
        };

        DependencyStatus CheckAndFixDependencies();
        // Parameter names with their values as text.
        void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);

        // The base address of the cloud's authentication and database; empty until set,
        // and then every request fails as unreachable.
        void SetAddress(std::string baseUrl);
        const std::string& Address();

        // For trying the game's start without the SDK: the status the check reports from now
        // on, or that it throws.
        void SetDependencyCheck(DependencyStatus status, bool throws = false);
        // The address, the check and the default instances as at start (for tests).
        void Reset();
    } // namespace CloudSdk
} // namespace Engine::Platform
