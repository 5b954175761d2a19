#pragma once

#include <string>

namespace Scripts::Runtime::Backend
{
    // Told when the backend switches a feature flag.
    class IFeatureFlagsChangeListener
    {
    public:
        virtual ~IFeatureFlagsChangeListener() = default;
        virtual void HandleFeatureFlagChanged(const std::string& flagKey, bool newValue) = 0;
    };
} // namespace Scripts::Runtime::Backend
