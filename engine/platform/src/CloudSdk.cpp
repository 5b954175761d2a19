/*
 * Holds the cloud base address and a presettable dependency check result, and writes analytics
 * events to the debug log. The default authentication and database are built over the address, so
 * changing it drops them as well. Both values are function-local statics shared by the whole
 * process.
 */
#include "engine/platform/CloudSdk.h"

#include "CloudConnection.h"
#include "engine/log/Log.h"

#include <stdexcept>

namespace Engine::Platform
{
    namespace
    {
        struct DependencyCheck
        {
            CloudSdk::DependencyStatus Status = CloudSdk::DependencyStatus::Available;
            bool Throws = false;
        };

        DependencyCheck& Check()
        {
            static DependencyCheck check;
            return check;
        }

        std::string& StoredAddress()
        {
            static std::string address;
            return address;
        }
    } // namespace

    CloudSdk::DependencyStatus CloudSdk::CheckAndFixDependencies()
    {
        const DependencyCheck& check = Check();
        // Throwing takes precedence: the status is then neither logged nor returned.
        if (check.Throws)
            throw std::runtime_error("cloud SDK: the dependency check cannot run");
        Log::Get("Engine.Platform.CloudSdk")
            .Debug("cloud SDK: the dependency check ends {}",
                   check.Status == DependencyStatus::Available ? "available" : "unavailable");
        return check.Status;
    }

    void CloudSdk::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters)
    {
        std::string text = name;
        for (size_t i = 0; i < parameters.size(); ++i)
            text += (i == 0 ? ": " : ", ") + parameters[i].first + "=" + parameters[i].second;
        Log::Get("Engine.Platform.CloudSdk").Debug("cloud analytics: {} (stand-in)", text);
    }

    void CloudSdk::SetAddress(std::string baseUrl)
    {
        // Setting the same address again keeps the default instances, and with them the signed-in
        // user.
        if (baseUrl == StoredAddress())
            return;
        StoredAddress() = std::move(baseUrl);
        detail::DropDefaultInstances();
    }

    const std::string& CloudSdk::Address()
    {
        return StoredAddress();
    }

    void CloudSdk::SetDependencyCheck(DependencyStatus status, bool throws)
    {
        Check() = {status, throws};
    }

    void CloudSdk::Reset()
    {
        Check() = {};
        StoredAddress().clear();
        // Dropped even if the address was already empty, unlike in SetAddress, so no signed-in
        // user of the default authentication survives a reset.
        detail::DropDefaultInstances();
    }
} // namespace Engine::Platform
