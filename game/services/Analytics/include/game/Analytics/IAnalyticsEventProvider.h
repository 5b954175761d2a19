#pragma once

#include "engine/core/TypeInfo.h"
#include "game/Analytics/AnalyticsEvent.h"

#include <string>

namespace Scripts::Runtime::Analytics
{
    // Where an event is started and where Track sends it.
    class IAnalyticsEventProvider
    {
    public:
        ENGINE_DECLARE_BASES(IAnalyticsEventProvider);

        virtual ~IAnalyticsEventProvider() = default;
        virtual AnalyticsEvent Event(std::string name) = 0;
        virtual void Send(const AnalyticsEvent& analyticsEvent) = 0;
    };
} // namespace Scripts::Runtime::Analytics
