#include "engine/platform/CloudSdk.h"

#include "engine/log/Log.h"

namespace Engine::Platform
{
    bool CloudSdk::CheckAndFixDependencies()
    {
        Log::Get("Engine.Platform.CloudSdk").Debug("cloud SDK: the dependency check passes (stand-in)");
        return true;
    }

    void CloudSdk::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters)
    {
        std::string text = name;
        for (size_t i = 0; i < parameters.size(); ++i)
            text += (i == 0 ? ": " : ", ") + parameters[i].first + "=" + parameters[i].second;
        Log::Get("Engine.Platform.CloudSdk").Debug("cloud analytics: {} (stand-in)", text);
    }
} // namespace Engine::Platform
