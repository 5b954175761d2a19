#pragma once

#include "engine/core/TypeInfo.h"
#include "game/Analytics/AnalyticsEvent.h"

#include <string>

namespace Scripts::Runtime::Analytics
{
    // Where an event is started: it comes back carrying "session_guid" and goes to the
    // provider's backend when tracked.
    class IAnalyticsEventProvider
    {
    public:
        ENGINE_DECLARE_BASES(IAnalyticsEventProvider);

        virtual ~IAnalyticsEventProvider() = default;
        virtual AnalyticsEvent Event(std::string eventName) = 0;
    };
} // namespace Scripts::Runtime::Analytics
