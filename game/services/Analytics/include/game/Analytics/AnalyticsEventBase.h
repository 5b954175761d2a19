#pragma once

#include "game/Analytics/AnalyticsEvent.h"
#include "game/Analytics/IAnalyticsEventProvider.h"

#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Analytics
{
    // The base of the analytics events that listen to game messages: it keeps where they are
    // tracked and the parameters every one of its events carries.
    template <typename TContext> class AnalyticsEventBase
    {
    public:
        using ParamGetter = std::function<AnalyticsValue()>;
        // Parameter name to getter; the names are sent with their first letter in lower case.
        using ParamDefinitions = std::vector<std::pair<std::string, ParamGetter>>;

        AnalyticsEventBase(IAnalyticsEventProvider* eventProvider, const ParamDefinitions& definitions)
            : m_Provider(eventProvider)
        {
            for (const auto& [name, getter] : definitions)
            {
                std::string lowered = name;
                if (!lowered.empty())
                    lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
                m_SharedParams.emplace_back(std::move(lowered), getter);
            }
        }
        virtual ~AnalyticsEventBase() = default;

        virtual void Initialize(TContext& context) = 0;
        virtual void DeInitialize() {}

    protected:
        // One parameter per shared getter.
        void SetupEventParams(AnalyticsEvent& analyticsEvent) const
        {
            for (const auto& [name, getter] : m_SharedParams)
                analyticsEvent.AddParam(name, getter ? getter() : AnalyticsValue(nullptr));
        }

        IAnalyticsEventProvider* m_Provider;

    private:
        ParamDefinitions m_SharedParams;
    };
} // namespace Scripts::Runtime::Analytics
