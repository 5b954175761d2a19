#pragma once

#include "engine/reflect/Enum.h"
#include "framework/Settings/Guid.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Text
{
    class Culture;
}

namespace Korvel::Framework::Core
{
    class IGameContext;
}

namespace Scripts::Runtime::Analytics
{
    class IAnalyticsBackend;
    // A bought product with its receipt, tracked with a purchase event.
    class AnalyticsProduct;

    // An enumeration value; the backends send its name.
    struct AnalyticsEnumValue
    {
        std::string Name;

        friend bool operator==(const AnalyticsEnumValue&, const AnalyticsEnumValue&) = default;
    };

    // One parameter value. Each kind stays as it was added up to the backends, which convert
    // by the exact kind (a 32-bit integer is not a 64-bit one there).
    using AnalyticsValue = std::variant<std::nullptr_t, int32_t, int64_t, uint64_t, float, double, bool, std::string,
                                        AnalyticsEnumValue, Korvel::Framework::Settings::Guid>;

    // The parameters of one event, in the order they were added.
    using AnalyticsProperties = std::vector<std::pair<std::string, AnalyticsValue>>;

    // The value's own text in a culture: numbers in its format, "True"/"False", an
    // enumeration's name, a GUID's hyphenated form; nothing for null.
    std::string ValueText(const AnalyticsValue& value, const Engine::Text::Culture& culture);

    // Doubles every brace, so the text passes a format routine unchanged.
    std::string EscapeBraces(const std::string& text);

    // An event being put together; Track hands it to the backend it was made for. It is built,
    // tracked once and dropped.
    class AnalyticsEvent
    {
    public:
        AnalyticsEvent(IAnalyticsBackend* backend, std::string eventName)
            : m_Backend(backend), m_EventName(std::move(eventName))
        {
        }

        // A name already present is refused (std::invalid_argument); the earlier value stays.
        AnalyticsEvent& AddParam(std::string name, AnalyticsValue value);
        AnalyticsEvent& AddParam(std::string name, bool value)
        {
            return AddParam(std::move(name), AnalyticsValue(value));
        }
        AnalyticsEvent& AddParam(std::string name, int32_t value)
        {
            return AddParam(std::move(name), AnalyticsValue(value));
        }
        AnalyticsEvent& AddParam(std::string name, int64_t value)
        {
            return AddParam(std::move(name), AnalyticsValue(value));
        }
        AnalyticsEvent& AddParam(std::string name, uint64_t value)
        {
            return AddParam(std::move(name), AnalyticsValue(value));
        }
        AnalyticsEvent& AddParam(std::string name, float value)
        {
            return AddParam(std::move(name), AnalyticsValue(value));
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
        AnalyticsEvent& AddParam(std::string name, const Korvel::Framework::Settings::Guid& value)
        {
            return AddParam(std::move(name), AnalyticsValue(value));
        }
        template <Engine::Reflect::DescribedEnum E> AnalyticsEvent& AddParam(std::string name, E value)
        {
            return AddParam(std::move(name), AnalyticsValue(AnalyticsEnumValue{Engine::Reflect::EnumToString(value)}));
        }

        // The backend's Track with the name and the parameters (none when nothing was added).
        void Track();
        // The backend's purchase tracking with the bought product.
        void Track(const AnalyticsProduct& product);

        const std::string& EventName() const { return m_EventName; }
        const std::string& Name() const { return m_EventName; }
        const AnalyticsProperties& Params() const { return m_Params; }
        // A value by name; null when there is none.
        const AnalyticsValue* Find(const std::string& name) const;
        // "name: key=value, key=value" with invariant texts, for tests and diagnostics.
        std::string ToString() const;

    private:
        IAnalyticsBackend* m_Backend;
        std::string m_EventName;
        AnalyticsProperties m_Params;
    };

    // Where events are sent. Operations are called by the analytics service's lifecycle.
    class IAnalyticsBackend
    {
    public:
        virtual ~IAnalyticsBackend() = default;

        virtual void Init(Korvel::Framework::Core::IGameContext& context) = 0;
        virtual void DeInit() = 0;
        // Forgets per-player state.
        virtual void Clear() = 0;
        // The session starts.
        virtual void Start() = 0;
        virtual void FirstRun() = 0;
        virtual void TrackInApBuy(const AnalyticsProduct& product, const std::string& eventName,
                                  const AnalyticsProperties* properties) = 0;
        // properties is null when the event has none.
        virtual void Track(const std::string& eventName, const AnalyticsProperties* properties) = 0;
    };
} // namespace Scripts::Runtime::Analytics
