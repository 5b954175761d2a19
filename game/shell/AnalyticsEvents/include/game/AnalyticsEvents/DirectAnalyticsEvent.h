#pragma once

#include "framework/Core/Channel.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Analytics/AnalyticsEventBase.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <exception>
#include <string>
#include <utility>

namespace Scripts::Runtime::AnalyticsEvents
{
    using GameAnalyticsEventBase = Analytics::AnalyticsEventBase<Boothstrap::IZelvanGameContext>;

    class DirectAnalyticsEvent;

    // Runs send, which builds and tracks an event while a signal is being delivered. What
    // fails is logged and the event dropped: thrown into the publisher, it would keep the bus
    // (or the raising service) from the listeners after this one.
    template <typename Send> void SendLogged(const std::string& eventName, Send&& send)
    {
        try
        {
            send();
        }
        catch (const std::exception& error)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<DirectAnalyticsEvent>().Error(
                "The analytics event {} was dropped: {}", eventName, error.what());
        }
    }

    // An event kind that builds its events itself while the message is being delivered.
    class DirectAnalyticsEvent : public GameAnalyticsEventBase
    {
    public:
        DirectAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName)
            : GameAnalyticsEventBase(eventProvider, {}), m_EventName(std::move(eventName))
        {
        }

        std::string EventName() const override { return m_EventName; }
        void DeInitialize() override { m_Messages.Stop(); }

    protected:
        // fill adds the parameters in order; the event is tracked when it returns.
        template <typename Fill> void Send(Fill&& fill)
        {
            SendLogged(m_EventName,
                       [&]
                       {
                           Analytics::AnalyticsEvent analyticsEvent = CreateEvent();
                           fill(analyticsEvent);
                           analyticsEvent.Track();
                       });
        }

        // Ends at DeInitialize, or with the kind.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;

    private:
        std::string m_EventName;
    };
} // namespace Scripts::Runtime::AnalyticsEvents
