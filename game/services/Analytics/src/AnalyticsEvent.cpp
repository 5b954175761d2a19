/*
 * Holds one analytics event while it is being filled and hands it to the backend. Parameters are
 * appended under unique names and keep their order, which the backends rely on when they build
 * their output. Track then passes the list on, or a null pointer when it is empty, and drops the
 * event with a warning if there is no backend. ValueText is the shared conversion from a parameter
 * value to text.
 */
#include "game/Analytics/AnalyticsEvent.h"

#include "engine/text/Culture.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <stdexcept>

namespace Scripts::Runtime::Analytics
{
    // Selects the text form by the type the variant holds. Null gives an empty text, an
    // enumeration gives its name, and text passes unchanged. The culture affects int32_t, int64_t,
    // float, double and bool values; uint64_t is written as plain digits. A type added to
    // AnalyticsValue needs its own overload here.
    std::string ValueText(const AnalyticsValue& value, const Engine::Text::Culture& culture)
    {
        struct Visitor
        {
            const Engine::Text::Culture& Culture;
            std::string operator()(std::nullptr_t) const { return {}; }
            std::string operator()(int32_t number) const { return Culture.Format(number); }
            std::string operator()(int64_t number) const { return Culture.Format(number); }
            std::string operator()(uint64_t number) const { return std::to_string(number); }
            std::string operator()(float number) const { return Culture.Format(number); }
            std::string operator()(double number) const { return Culture.Format(number); }
            std::string operator()(bool flag) const { return Culture.Format(flag); }
            std::string operator()(const std::string& text) const { return text; }
            std::string operator()(const AnalyticsEnumValue& enumeration) const { return enumeration.Name; }
            std::string operator()(const Korvel::Framework::Settings::Guid& guid) const { return guid.ToString(); }
        };
        return std::visit(Visitor{culture}, value);
    }

    // Doubles the braces, which is how format strings spell a literal brace: "a{b}" becomes
    // "a{{b}}".
    std::string EscapeBraces(const std::string& text)
    {
        std::string escaped;
        escaped.reserve(text.size());
        for (const char c : text)
        {
            escaped += c;
            if (c == '{' || c == '}')
                escaped += c;
        }
        return escaped;
    }

    AnalyticsEvent& AnalyticsEvent::AddParam(std::string name, AnalyticsValue value)
    {
        // Names are unique within an event, so a repeat throws instead of replacing the value. An
        // event from AnalyticsService::Event already has session_guid, and adding that again ends
        // here.
        if (Find(name) != nullptr)
            throw std::invalid_argument("The analytics event " + m_EventName + " has the parameter " + name +
                                        " already.");
        m_Params.emplace_back(std::move(name), std::move(value));
        return *this;
    }

    AnalyticsEvent& AnalyticsEvent::AddParam(std::string name, const char* value)
    {
        // A std::string must not be built from a null pointer, so null becomes the variant's own
        // null value.
        if (value == nullptr)
            return AddParam(std::move(name), AnalyticsValue(nullptr));
        return AddParam(std::move(name), AnalyticsValue(std::string(value)));
    }

    const AnalyticsValue* AnalyticsEvent::Find(const std::string& name) const
    {
        // A linear search, which keeps the parameters in the order they were added. The returned
        // pointer is into the list and may dangle after the next AddParam.
        for (const auto& [key, value] : m_Params)
            if (key == name)
                return &value;
        return nullptr;
    }

    void AnalyticsEvent::Track()
    {
        if (m_Backend == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AnalyticsEvent>().Warning(
                "The analytics event {} is tracked before the analytics backends exist; it is dropped.", m_EventName);
            return;
        }
        m_Backend->Track(m_EventName, m_Params.empty() ? nullptr : &m_Params);
    }

    void AnalyticsEvent::Track(const AnalyticsProduct& product)
    {
        if (m_Backend == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AnalyticsEvent>().Warning(
                "The analytics event {} is tracked before the analytics backends exist; it is dropped.", m_EventName);
            return;
        }
        m_Backend->TrackInApBuy(product, m_EventName, m_Params.empty() ? nullptr : &m_Params);
    }

    std::string AnalyticsEvent::ToString() const
    {
        std::string text = m_EventName;
        for (size_t i = 0; i < m_Params.size(); ++i)
        {
            // Yields "win: level=3, map=none"; an event without parameters gives just its name.
            text += i == 0 ? ": " : ", ";
            text += m_Params[i].first + "=" + ValueText(m_Params[i].second, Engine::Text::Culture::Invariant());
        }
        return text;
    }
} // namespace Scripts::Runtime::Analytics
