#pragma once

#include "framework/Core/IInitializable.h"
#include "game/Analytics/AnalyticsEvent.h"
#include "game/Analytics/IAnalyticsEventProvider.h"

#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Analytics
{
    class IAnalyticsRepository;

    // One event kind: it listens to game signals and sends its events itself.
    template <typename TContext> class IAnalyticsEvent : public Korvel::Framework::Core::IInitializable<TContext>
    {
    };

    // "Gold" -> "gold": the first character lower-cased, the rest as it is.
    inline std::string FirstCharToLower(const std::string& text)
    {
        if (text.empty())
            return text;
        std::string lowered = text;
        lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
        return lowered;
    }

    // The base of the event kinds: the parameters every one of its events carries, each read
    // from its getter when the event is sent.
    template <typename TContext> class AnalyticsEventBase : public IAnalyticsEvent<TContext>
    {
    public:
        using ParamGetter = std::function<AnalyticsValue()>;
        using ParamDefinitions = std::vector<std::pair<std::string, ParamGetter>>;

        // A name defined twice is refused (std::invalid_argument).
        AnalyticsEventBase(IAnalyticsEventProvider* eventProvider, const ParamDefinitions& definitions)
            : m_EventProvider(eventProvider)
        {
            for (const auto& [name, getter] : definitions)
                AddDefinition(name, getter);
        }
        virtual ~AnalyticsEventBase() = default;

        virtual std::string EventName() const = 0;
        void Initialize(TContext& context) override = 0;
        void DeInitialize() override {}

        // One parameter per definition, in the order they were defined.
        virtual void SetupEventParams(AnalyticsEvent& analyticEvent)
        {
            for (const auto& [name, getter] : m_ParameterDefinitions)
                analyticEvent.AddParam(FirstCharToLower(name), getter ? getter() : AnalyticsValue(nullptr));
        }

        // Sends the event with the defined parameters. Any failure on the way (a getter on
        // missing state, a backend) drops the event without a word: analytics never stop
        // the signal that raised them.
        void SendEvent()
        {
            try
            {
                AnalyticsEvent analyticEvent = m_EventProvider->Event(EventName());
                SetupEventParams(analyticEvent);
                analyticEvent.Track();
            }
            catch (...)
            {
            }
        }
        // The same, tracked as a purchase of the product.
        void SendInAppEvent(const AnalyticsProduct& product)
        {
            try
            {
                AnalyticsEvent analyticEvent = m_EventProvider->Event(EventName());
                SetupEventParams(analyticEvent);
                analyticEvent.Track(product);
            }
            catch (...)
            {
            }
        }

    protected:
        void AddDefinition(const std::string& name, ParamGetter getter)
        {
            std::string key = FirstCharToLower(name);
            for (const auto& defined : m_ParameterDefinitions)
                if (defined.first == key)
                    throw std::invalid_argument("The analytics parameter " + key + " is defined twice.");
            m_ParameterDefinitions.emplace_back(std::move(key), std::move(getter));
        }
        // An event by this kind's name with the defined parameters; the caller adds its own
        // and tracks it, and its failures reach the caller.
        AnalyticsEvent CreateEvent()
        {
            AnalyticsEvent analyticEvent = m_EventProvider->Event(EventName());
            SetupEventParams(analyticEvent);
            return analyticEvent;
        }

        ParamDefinitions m_ParameterDefinitions;
        IAnalyticsEventProvider* m_EventProvider;
    };

    // A kind that keeps a small record across runs, as text in the repository slot named
    // after the kind.
    template <typename TContext> class AnalyticsEventWithStorageBase : public AnalyticsEventBase<TContext>
    {
    public:
        using typename AnalyticsEventBase<TContext>::ParamDefinitions;

        AnalyticsEventWithStorageBase(IAnalyticsEventProvider* eventProvider, IAnalyticsRepository* storageRepo,
                                      const ParamDefinitions& definitions)
            : AnalyticsEventBase<TContext>(eventProvider, definitions), m_Repository(storageRepo)
        {
        }

    protected:
        void Save(const std::string& jsonData);
        // The slot's text; empty when nothing is stored.
        std::string Load() const;

        IAnalyticsRepository* m_Repository;
    };
} // namespace Scripts::Runtime::Analytics

#include "game/Analytics/AnalyticsRepository.h"

namespace Scripts::Runtime::Analytics
{
    template <typename TContext> void AnalyticsEventWithStorageBase<TContext>::Save(const std::string& jsonData)
    {
        if (m_Repository != nullptr)
            m_Repository->Update(AnalyticsEventData{this->EventName(), jsonData});
    }

    template <typename TContext> std::string AnalyticsEventWithStorageBase<TContext>::Load() const
    {
        return m_Repository != nullptr ? m_Repository->Load(this->EventName()) : std::string();
    }
} // namespace Scripts::Runtime::Analytics
