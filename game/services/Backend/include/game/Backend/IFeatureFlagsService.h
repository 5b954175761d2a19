#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <string>

namespace Scripts::Runtime::Backend
{
    class IFeatureFlagsChangeListener;

    // Named on/off switches the backend can change at any time.
    class IFeatureFlagsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IFeatureFlagsService, Korvel::Framework::Core::IService);

        // A flag never set in this run is read from the saved game state; false when absent.
        virtual bool IsFeatureEnabled(const std::string& flagKey) = 0;
        virtual void SetFeatureFlag(const std::string& flagKey, bool isEnabled) = 0;
        // The same listener registered twice is told twice.
        virtual void RegisterListener(IFeatureFlagsChangeListener* listener) = 0;
        // Removes its first registration.
        virtual void UnregisterListener(IFeatureFlagsChangeListener* listener) = 0;
    };
} // namespace Scripts::Runtime::Backend
