/*
 * Declares two handlers that follow a stay from entry to exit, one for dungeons and one for the
 * games of timed events. OnEnter and OnExit mark the ends of a stay, OnBattleFinished covers the
 * battles between them, and the open run sits in an optional record. Store and the repository let
 * that record outlive the application, so OnStart can meet a run that never got its exit. The two
 * handlers share no record and use different slots, and the Describe functions at the end name the
 * fields of both records.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "game/Analytics/AnalyticsEventBase.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Korvel::Framework::Currencies
{
    class CurrencyChange;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    // A forward declaration is enough to declare the OnBattleFinished methods, although they take
    // it by value. Defining or calling them needs the full type.
    struct CombatEndedArgs;
}

namespace Scripts::Runtime::Dungeons
{
    class IDungeonEvents;
    struct DungeonData;
} // namespace Scripts::Runtime::Dungeons

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;
    class ITimedEventsSystem;
} // namespace Scripts::Runtime::TimedEvents

namespace Scripts::Runtime::AnalyticsEvents
{
    // One stay inside a dungeon, kept while it lasts.
    struct DungeonRunData
    {
        std::string RunId;
        // A date rather than a reading of a running clock, so it keeps its meaning when the run is
        // picked up after a restart.
        Korvel::Framework::Core::Serialization::SerializableDateTime RunStarted;
        int32_t BattlesPlayed = 0;
        int32_t BattlesWon = 0;
        int32_t BattlesLost = 0;
        std::string DungeonName;
        // The dungeon state's number.
        int32_t DungeonState = 0;
        std::string DungeonClass;
        float Progress = 0;
    };

    // One stay inside a timed event's game, kept while it lasts.
    struct EventRunData
    {
        std::string RunId;
        Korvel::Framework::Core::Serialization::SerializableDateTime RunStarted;
        int32_t BattlesPlayed = 0;
        int32_t BattlesWon = 0;
        int32_t BattlesLost = 0;
        std::string EventName;
        // The game's progress when the run began.
        float Progress = 0;
    };

    // Follows a stay in a dungeon: "dungeon_enter", the battles inside, "dungeon_exit"; also
    // "dungeon_unlock". The open run sits in slot "dungeons", so a run the application left
    // open is reported at the next start.
    class DungeonAnalyticsEventsHandler final : public Analytics::IAnalyticsEvent<Boothstrap::IZelvanGameContext>,
                                                public Korvel::Framework::Core::IStarteable
    {
    public:
        // Changing this text leaves a run stored under the old slot unfound at the next start.
        static constexpr const char* DataRepoKey = "dungeons";

        DungeonAnalyticsEventsHandler(Analytics::IAnalyticsRepository* repository,
                                      Analytics::IAnalyticsEventProvider* provider);
        ~DungeonAnalyticsEventsHandler() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Comes with IStarteable and is separate from Initialize, which supplies the context. A
        // run left open by the last session is dealt with at the start.
        void OnStart() override;

        // Returns a reference to the live member, not a copy, so what it shows changes as runs
        // open and close. Copy the record if it is needed later.
        const std::optional<DungeonRunData>& OpenRun() const { return m_DungeonRun; }

    private:
        void OnEnter(Dungeons::DungeonData* dungeon);
        void OnExit(Dungeons::DungeonData* dungeon);
        void OnUnlocked(Dungeons::DungeonData* dungeon, const Korvel::Framework::Currencies::CurrencyChange& cost);
        void OnBattleFinished(External_Assets::HexCombat::Scripts::Core::CombatEndedArgs args);
        // Takes no progress, unlike its counterpart for timed events. After a restart there is no
        // OnExit call to supply a dungeon, so the report has to manage with the stored record.
        void ReportExit(bool afterRestart);
        void Store();

        Analytics::IAnalyticsRepository* m_DataRepository;
        Analytics::IAnalyticsEventProvider* m_Backend;
        Dungeons::IDungeonEvents* m_DungeonEvents = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        // Empty while no run is open, so test it before reading or counting.
        std::optional<DungeonRunData> m_DungeonRun;
        Korvel::Framework::Core::MessageSubscriptions m_Battles;
    };

    // The same for a timed event's game: "event_enter" and "event_exit", slot "timed_events".
    class TimedEventsAnalyticsHandler final : public Analytics::IAnalyticsEvent<Boothstrap::IZelvanGameContext>,
                                              public Korvel::Framework::Core::IStarteable
    {
    public:
        // Differs from the dungeon slot, so an open dungeon run and an open event run do not
        // overwrite each other.
        static constexpr const char* DataRepoKey = "timed_events";

        TimedEventsAnalyticsHandler(Analytics::IAnalyticsRepository* repository,
                                    Analytics::IAnalyticsEventProvider* provider);
        ~TimedEventsAnalyticsHandler() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;

        const std::optional<EventRunData>& OpenRun() const { return m_EventRun; }

    private:
        void OnEnter(TimedEvents::ITimedEvent* timedEvent);
        void OnExit(TimedEvents::ITimedEvent* timedEvent);
        void OnBattleFinished(External_Assets::HexCombat::Scripts::Core::CombatEndedArgs args);
        // The exit progress is a parameter because EventRunData::Progress holds the value from the
        // beginning of the run. With a run begun at 0.2 and left at 0.5, the record still says 0.2
        // and 0.5 has to be passed in.
        void ReportExit(float progress, bool afterRestart);
        void Store();

        Analytics::IAnalyticsRepository* m_DataRepository;
        Analytics::IAnalyticsEventProvider* m_Backend;
        TimedEvents::ITimedEventsSystem* m_TimedEvents = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        std::optional<EventRunData> m_EventRun;
        Korvel::Framework::Core::MessageSubscriptions m_Battles;
    };
} // namespace Scripts::Runtime::AnalyticsEvents

// A field added to DungeonRunData has to be added here as well, or the description does not know
// it.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::AnalyticsEvents::DungeonRunData>()
{
    using T = Scripts::Runtime::AnalyticsEvents::DungeonRunData;
    return Record<T>("DungeonRunData")
        .Field("RunId", &T::RunId)
        .Field("RunStarted", &T::RunStarted)
        .Field("BattlesPlayed", &T::BattlesPlayed)
        .Field("BattlesWon", &T::BattlesWon)
        .Field("BattlesLost", &T::BattlesLost)
        .Field("DungeonName", &T::DungeonName)
        .Field("DungeonState", &T::DungeonState)
        .Field("DungeonClass", &T::DungeonClass)
        .Field("Progress", &T::Progress);
}

// The list matches the dungeon record except that EventName replaces the dungeon's name, state and
// class. The two are described separately, so a change to one does not reach the other.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::AnalyticsEvents::EventRunData>()
{
    using T = Scripts::Runtime::AnalyticsEvents::EventRunData;
    return Record<T>("EventRunData")
        .Field("RunId", &T::RunId)
        .Field("RunStarted", &T::RunStarted)
        .Field("BattlesPlayed", &T::BattlesPlayed)
        .Field("BattlesWon", &T::BattlesWon)
        .Field("BattlesLost", &T::BattlesLost)
        .Field("EventName", &T::EventName)
        .Field("Progress", &T::Progress);
}
