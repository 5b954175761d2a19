#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Scripts::Runtime::Analytics
{
    class IAnalyticsEventProvider;

    // One parameter value: none, a flag, a whole number, a number or a text.
    using AnalyticsValue = std::variant<std::nullptr_t, bool, int64_t, double, std::string>;

    // An event being put together; Track sends it. Parameters keep the order they were added in.
    class AnalyticsEvent
    {
    public:
        AnalyticsEvent(IAnalyticsEventProvider* service, std::string name) : m_Service(service), m_Name(std::move(name))
        {
        }

        AnalyticsEvent& AddParam(std::string name, AnalyticsValue value);
        // One exact form per kind, so no value is converted to another kind on the way.
        AnalyticsEvent& AddParam(std::string name, bool value)
        {
            return AddParam(std::move(name), AnalyticsValue(value));
        }
        AnalyticsEvent& AddParam(std::string name, int32_t value)
        {
            return AddParam(std::move(name), AnalyticsValue(int64_t{value}));
        }
        AnalyticsEvent& AddParam(std::string name, int64_t value)
        {
            return AddParam(std::move(name), AnalyticsValue(value));
        }
        AnalyticsEvent& AddParam(std::string name, float value)
        {
            return AddParam(std::move(name), AnalyticsValue(static_cast<double>(value)));
        }
        AnalyticsEvent& AddParam(std::string name, double value)
        {
            return AddParam(std::move(name), AnalyticsValue(value));
        }
        AnalyticsEvent& AddParam(std::string name, const char* value);
        AnalyticsEvent& AddParam(std::string name, std::string value)
        {
            return AddParam(std::move(name), AnalyticsValue(std::move(value)));
        }
        AnalyticsEvent& AddParam(std::string name, std::nullptr_t)
        {
            return AddParam(std::move(name), AnalyticsValue(nullptr));
        }
        void Track();

        const std::string& Name() const { return m_Name; }
        const std::vector<std::pair<std::string, AnalyticsValue>>& Params() const { return m_Params; }
        // "name: key=value, key=value" as the log shows it.
        std::string ToString() const;

    private:
        IAnalyticsEventProvider* m_Service;
        std::string m_Name;
        std::vector<std::pair<std::string, AnalyticsValue>> m_Params;
    };
} // namespace Scripts::Runtime::Analytics
