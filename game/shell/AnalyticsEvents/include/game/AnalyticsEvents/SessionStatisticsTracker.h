#pragma once

#include "framework/Core/IService.h"
#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/Analytics/AnalyticsEvent.h"
#include "game/Analytics/SessionStatistics.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Events/ChannelTypes.h"
#include "game/Firebase/PersistentObjectBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Analytics
{
    class IAnalyticsService;
}

namespace Scripts::Runtime::AnalyticsEvents
{
    // One group of the session statistics: it counts into the record once it has it and adds its
    // parameters to the report.
    class IStatisticsTracker : public Boothstrap::IInitializableContext
    {
    public:
        virtual void SetData(Analytics::SessionStatistics* data) = 0;
    };

    class IAnalyticsTracker
    {
    public:
        virtual ~IAnalyticsTracker() = default;
        virtual void AppendEventData(Analytics::AnalyticsEvent& analyticsEvent,
                                     const Analytics::SessionStatistics& data) = 0;
    };

    class StatisticsTrackerBase : public IStatisticsTracker, public IAnalyticsTracker
    {
    public:
        void Initialize(Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override { m_Messages.Stop(); }
        void SetData(Analytics::SessionStatistics* data) override { m_Data = data; }

    protected:
        // Null until the start hands the record over: nothing is counted before.
        Analytics::SessionStatistics* m_Data = nullptr;
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    class ISessionStatisticsTracker : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ISessionStatisticsTracker, Korvel::Framework::Core::IService);
    };

    // The play statistics since the record was first made, saved under "LastSessionDetails" and
    // reported as "last_session_statistics" at every start after the first. It starts after the
    // services of the default priority.
    class SessionStatisticsTracker final
        : public ISessionStatisticsTracker,
          public Boothstrap::IInitializableContext,
          public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
          public Firebase::PersistentObjectBase<std::shared_ptr<Analytics::SessionStatistics>>
    {
    public:
        ENGINE_DECLARE_BASES(SessionStatisticsTracker, ISessionStatisticsTracker, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable);

        static constexpr const char* PersistenceKey = "LastSessionDetails";

        SessionStatisticsTracker();
        ~SessionStatisticsTracker() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void OnStart() override;
        void DeInitialize() override;
        int32_t Priority() const override { return -2; }

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<Analytics::SessionStatistics> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<Analytics::SessionStatistics> OnSave() override { return m_Data; }

        // Null before the start.
        const Analytics::SessionStatistics* Data() const { return m_Data.get(); }

    private:
        void SendEvent();

        std::shared_ptr<Analytics::SessionStatistics> m_Data;
        std::vector<std::unique_ptr<StatisticsTrackerBase>> m_Trackers;
        Analytics::IAnalyticsService* m_EventProvider = nullptr;
        bool m_LogSession = false;
    };
} // namespace Scripts::Runtime::AnalyticsEvents
