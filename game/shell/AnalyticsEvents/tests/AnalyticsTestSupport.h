#pragma once

#include "game/Analytics/AnalyticsEvent.h"
#include "game/FoundationTesting/FakeGameContext.h"

#include <string>

namespace AnalyticsTesting
{
    using Params = Scripts::Runtime::Analytics::AnalyticsProperties;

    inline Scripts::Runtime::Analytics::AnalyticsValue Text(const std::string& text)
    {
        return Scripts::Runtime::Analytics::AnalyticsValue(text);
    }

    // Registers each service with the context's container by its own type, as the installers do.
    template <typename... Services> void Register(Scripts::Testing::FakeGameContext& context, Services*... services)
    {
        (context.DependencyManager().Register(services), ...);
    }
} // namespace AnalyticsTesting
