#pragma once

#include "game/Analytics/IAnalyticsEventProvider.h"

#include <string>
#include <vector>

namespace CommandsTesting
{
    // Keeps every tracked event as "name: key=value, ...".
    class RecordingAnalytics final : public Scripts::Runtime::Analytics::IAnalyticsEventProvider
    {
    public:
        Scripts::Runtime::Analytics::AnalyticsEvent Event(std::string name) override
        {
            return Scripts::Runtime::Analytics::AnalyticsEvent(this, std::move(name));
        }
        void Send(const Scripts::Runtime::Analytics::AnalyticsEvent& analyticsEvent) override
        {
            Tracked.push_back(analyticsEvent.ToString());
        }

        std::vector<std::string> Tracked;
    };
} // namespace CommandsTesting
