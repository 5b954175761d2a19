/*
 * Reports dungeon and timed event runs as enter and exit events, with the battles fought in
 * between. Entering creates a run record with a new id, saves it and starts listening for finished
 * battles; each battle updates the saved record, and leaving reports and erases it. A record still
 * stored at OnStart belongs to a run that never reached its exit, and it is reported then with the
 * restart flag. Initialize must come before OnStart, because the exit report needs the time
 * service. The two handlers work alike but keep separate records.
 */
#include "game/AnalyticsEvents/RunAnalyticsHandlers.h"

#include "engine/reflect/FieldJson.h"
#include "framework/Core/IContext.h"
#include "framework/Core/ITimeService.h"
#include "framework/Settings/Guid.h"
#include "game/Analytics/AnalyticsRepository.h"
#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Dungeons/DungeonData.h"
#include "game/Dungeons/IDungeonEvents.h"
#include "game/Events/ChannelId.h"
#include "game/Settings/DungeonSettings.h"
#include "game/TimedEvents/ITimedEvent.h"
#include "game/TimedEvents/ITimedEventsSystem.h"

#include <array>
#include <stdexcept>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsEvent;
    using Events::ChannelId;
    using External_Assets::HexCombat::Scripts::Core::CombatEndedArgs;
    using Korvel::Framework::Core::ITimeService;

    namespace
    {
        std::string LowerClassName(Map::DungeonClass dungeonClass)
        {
            static const std::array<const char*, 7> names{"bronze",    "silver",   "gold",  "platinum",
                                                          "rudoridad", "pantheon", "avalon"};
            // The enum value is used as an index, so the names must stay in the order of the enum.
            // Values 0 to 6 are valid: 2 gives "gold" and 7 throws. A negative value becomes a
            // very large size_t and throws as well.
            const auto index = static_cast<size_t>(dungeonClass);
            if (index >= names.size())
                throw std::out_of_range("dungeonClass");
            return names[index];
        }

        // Returns a reference to the settings the dungeon points to, not a copy. Callers use it as
        // their first step, so a dungeon without settings throws before a run is changed or an
        // event is created.
        const Miskana::Settings::DungeonSettings& SettingsOf(const Dungeons::DungeonData* dungeon)
        {
            if (dungeon == nullptr || dungeon->Settings == nullptr)
                throw std::invalid_argument("The dungeon has no settings.");
            return *dungeon->Settings;
        }

        // Gives seconds with their fraction. A run may have been recorded without a time service,
        // with a default start time; the throw keeps such a run from reporting a meaningless
        // duration.
        double SecondsSince(const ITimeService* time, const Engine::DateTime& started)
        {
            if (time == nullptr)
                throw std::logic_error("There is no time service.");
            return (time->Now() - started).TotalSeconds();
        }

        // Raises exactly one of won and lost for each battle played, so the two add up to
        // BattlesPlayed as long as the counters start at zero.
        template <typename Run> void CountBattle(Run& run, bool won)
        {
            ++run.BattlesPlayed;
            if (won)
                ++run.BattlesWon;
            else
                ++run.BattlesLost;
        }

        // An empty slot and a missing repository both read as no run, which is how WriteRun stores
        // an empty optional. The pair must keep this convention, or a closed run would come back
        // at the next start.
        template <typename Run>
        std::optional<Run> ReadRun(Analytics::IAnalyticsRepository* repository, const char* slot)
        {
            const std::string text = repository != nullptr ? repository->Load(slot) : std::string();
            if (text.empty())
                return std::nullopt;
            return Engine::Reflect::FieldJson::FromJson<Run>(text);
        }

        template <typename Run>
        void WriteRun(Analytics::IAnalyticsRepository* repository, const char* slot, const std::optional<Run>& run)
        {
            if (repository != nullptr)
                repository->Update({slot, run.has_value() ? Engine::Reflect::FieldJson::ToJson(*run) : std::string()});
        }
    } // namespace

    DungeonAnalyticsEventsHandler::DungeonAnalyticsEventsHandler(Analytics::IAnalyticsRepository* repository,
                                                                 Analytics::IAnalyticsEventProvider* provider)
        : m_DataRepository(repository), m_Backend(provider)
    {
    }

    // The services hold callbacks to this object, so they are removed before it goes away. An
    // earlier DeInitialize does no harm, since it leaves the events pointer null.
    DungeonAnalyticsEventsHandler::~DungeonAnalyticsEventsHandler()
    {
        DeInitialize();
    }

    void DungeonAnalyticsEventsHandler::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_DungeonEvents = context.ServiceLocator().Get<Dungeons::IDungeonEvents>();
        // Fetched before the early return, because OnStart may still have a stored run to report
        // even when there are no dungeon events to listen to.
        m_TimeService = context.ServiceLocator().Get<ITimeService>();
        if (m_DungeonEvents == nullptr)
            return;
        m_DungeonEvents->OnDungeonEnter().Add({this, &DungeonAnalyticsEventsHandler::OnEnter});
        m_DungeonEvents->OnDungeonExit().Add({this, &DungeonAnalyticsEventsHandler::OnExit});
        m_DungeonEvents->OnDungeonUnlocked().Add({this, &DungeonAnalyticsEventsHandler::OnUnlocked});
    }

    void DungeonAnalyticsEventsHandler::DeInitialize()
    {
        // The saved run is left alone here. If the handler is shut down in the middle of a run,
        // the record stays in the slot and OnStart reports it the next time.
        m_Battles.Stop();
        if (m_DungeonEvents == nullptr)
            return;
        m_DungeonEvents->OnDungeonEnter().Remove({this, &DungeonAnalyticsEventsHandler::OnEnter});
        m_DungeonEvents->OnDungeonExit().Remove({this, &DungeonAnalyticsEventsHandler::OnExit});
        m_DungeonEvents->OnDungeonUnlocked().Remove({this, &DungeonAnalyticsEventsHandler::OnUnlocked});
        m_DungeonEvents = nullptr;
    }

    void DungeonAnalyticsEventsHandler::OnStart()
    {
        SendLogged("dungeon_exit",
                   [&]
                   {
                       // A value here means the last run was entered but not closed. Its time
                       // spent is measured up to now, so a run entered at 10:00 and found at 10:30
                       // reports 1800 seconds.
                       m_DungeonRun = ReadRun<DungeonRunData>(m_DataRepository, DataRepoKey);
                       if (m_DungeonRun.has_value())
                           ReportExit(true);
                   });
    }

    void DungeonAnalyticsEventsHandler::OnUnlocked(Dungeons::DungeonData* dungeon,
                                                   const Korvel::Framework::Currencies::CurrencyChange& cost)
    {
        SendLogged("dungeon_unlock",
                   [&]
                   {
                       // An unlock does not start a run, so m_DungeonRun is untouched. The
                       // settings and the class name come from the dungeon, the price from the
                       // currency change.
                       const auto& settings = SettingsOf(dungeon);
                       AnalyticsEvent analyticsEvent = m_Backend->Event("dungeon_unlock");
                       analyticsEvent.AddParam("dungeon_name", settings.Name());
                       analyticsEvent.AddParam("dungeon_category", LowerClassName(settings.DungeonClass));
                       analyticsEvent.AddParam("dungeon_cost_in_keys", cost.Value);
                       analyticsEvent.Track();
                   });
    }

    void DungeonAnalyticsEventsHandler::OnEnter(Dungeons::DungeonData* dungeon)
    {
        SendLogged("dungeon_enter",
                   [&]
                   {
                       const auto& settings = SettingsOf(dungeon);
                       // The record is filled as a local and assigned in one step. If the class
                       // name throws, m_DungeonRun still holds what it held before, and no
                       // half-filled run is saved.
                       DungeonRunData run;
                       run.RunId = Korvel::Framework::Settings::Guid::NewGuid().ToString();
                       run.RunStarted = m_TimeService != nullptr ? m_TimeService->Now() : Engine::DateTime();
                       run.DungeonName = settings.Name();
                       run.DungeonState = static_cast<int32_t>(dungeon->State);
                       run.DungeonClass = LowerClassName(settings.DungeonClass);
                       run.Progress = dungeon->Progress;
                       m_DungeonRun = run;
                       // Stopping first drops a subscription left from an earlier entry; with two
                       // of them, one battle would be counted twice.
                       m_Battles.Stop();
                       m_Battles.Add(ChannelId::Combat::BATTLE_FINISHED,
                                     {this, &DungeonAnalyticsEventsHandler::OnBattleFinished});
                       // Saved before the event is built, so the run is already on record if
                       // building or tracking the event fails.
                       Store();

                       AnalyticsEvent analyticsEvent = m_Backend->Event("dungeon_enter");
                       analyticsEvent.AddParam("dungeon_run_uid", run.RunId);
                       analyticsEvent.AddParam("dungeon_name", run.DungeonName);
                       analyticsEvent.AddParam("dungeon_category", run.DungeonClass);
                       analyticsEvent.AddParam("dungeon_progress", dungeon->Progress);
                       analyticsEvent.Track();
                   });
    }

    void DungeonAnalyticsEventsHandler::OnBattleFinished(CombatEndedArgs args)
    {
        // Saving after each battle lets a run that is cut short still report its counts at the
        // next start.
        if (!m_DungeonRun.has_value())
            return;
        CountBattle(*m_DungeonRun, args.PlayerWin);
        Store();
    }

    void DungeonAnalyticsEventsHandler::OnExit(Dungeons::DungeonData* dungeon)
    {
        // Battles stop counting as soon as the dungeon is left, even when there is no run to
        // report.
        m_Battles.Stop();
        if (!m_DungeonRun.has_value())
            return;
        SendLogged("dungeon_exit",
                   [&]
                   {
                       // Brings the record up to date with the state and progress at the exit.
                       // Without a dungeon the values from the entry are reported.
                       if (dungeon != nullptr)
                       {
                           m_DungeonRun->DungeonState = static_cast<int32_t>(dungeon->State);
                           m_DungeonRun->Progress = dungeon->Progress;
                       }
                       ReportExit(false);
                   });
    }

    // Needs m_DungeonRun to hold a value, which both callers check. The record is copied out first
    // because the reset destroys it, and Store then writes the empty slot.
    void DungeonAnalyticsEventsHandler::ReportExit(bool afterRestart)
    {
        // The run closes even when the report cannot be built, so it is not sent again.
        const DungeonRunData run = *m_DungeonRun;
        m_DungeonRun.reset();
        Store();
        AnalyticsEvent analyticsEvent = m_Backend->Event("dungeon_exit");
        analyticsEvent.AddParam("dungeon_run_uid", run.RunId);
        analyticsEvent.AddParam("dungeon_name", run.DungeonName);
        analyticsEvent.AddParam("dungeon_category", run.DungeonClass);
        analyticsEvent.AddParam("dungeon_progress", run.Progress);
        analyticsEvent.AddParam("dungeon_time_spent", SecondsSince(m_TimeService, run.RunStarted));
        analyticsEvent.AddParam("dungeon_battles_played", run.BattlesPlayed);
        analyticsEvent.AddParam("dungeon_battles_won", run.BattlesWon);
        analyticsEvent.AddParam("dungeon_battles_lost", run.BattlesLost);
        // Decided by the dungeon's state, not by its progress value. The state is kept as a number
        // in the record, so the enum is converted for the comparison.
        analyticsEvent.AddParam("dungeon_finished",
                                run.DungeonState == static_cast<int32_t>(Map::DungeonState::Finished));
        analyticsEvent.AddParam("dungeon_exit_after_restart", afterRestart);
        analyticsEvent.Track();
    }

    void DungeonAnalyticsEventsHandler::Store()
    {
        WriteRun(m_DataRepository, DataRepoKey, m_DungeonRun);
    }

    TimedEventsAnalyticsHandler::TimedEventsAnalyticsHandler(Analytics::IAnalyticsRepository* repository,
                                                             Analytics::IAnalyticsEventProvider* provider)
        : m_DataRepository(repository), m_Backend(provider)
    {
    }

    TimedEventsAnalyticsHandler::~TimedEventsAnalyticsHandler()
    {
        DeInitialize();
    }

    void TimedEventsAnalyticsHandler::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_TimedEvents = context.ServiceLocator().Get<TimedEvents::ITimedEventsSystem>();
        // Fetched even when there is no timed events system, since a stored run reported by
        // OnStart needs the clock.
        m_TimeService = context.ServiceLocator().Get<ITimeService>();
        if (m_TimedEvents == nullptr)
            return;
        m_TimedEvents->OnEventEnter.Add({this, &TimedEventsAnalyticsHandler::OnEnter});
        m_TimedEvents->OnEventExit.Add({this, &TimedEventsAnalyticsHandler::OnExit});
    }

    void TimedEventsAnalyticsHandler::DeInitialize()
    {
        m_Battles.Stop();
        if (m_TimedEvents == nullptr)
            return;
        m_TimedEvents->OnEventEnter.Remove({this, &TimedEventsAnalyticsHandler::OnEnter});
        m_TimedEvents->OnEventExit.Remove({this, &TimedEventsAnalyticsHandler::OnExit});
        m_TimedEvents = nullptr;
    }

    void TimedEventsAnalyticsHandler::OnStart()
    {
        SendLogged("event_exit",
                   [&]
                   {
                       m_EventRun = ReadRun<EventRunData>(m_DataRepository, DataRepoKey);
                       // No live event is at hand after a restart, so the progress kept in the
                       // record is used. It is passed by value and therefore survives the reset of
                       // the record inside ReportExit.
                       if (m_EventRun.has_value())
                           ReportExit(m_EventRun->Progress, true);
                   });
    }

    void TimedEventsAnalyticsHandler::OnEnter(TimedEvents::ITimedEvent* timedEvent)
    {
        // Only timed events that are also game events have the id and progress a run needs.
        // Others, and null, give a null pointer and are ignored.
        auto* gameEvent = dynamic_cast<TimedEvents::IGameEvent*>(timedEvent);
        if (gameEvent == nullptr)
            return;
        SendLogged("event_enter",
                   [&]
                   {
                       EventRunData run;
                       run.RunId = Korvel::Framework::Settings::Guid::NewGuid().ToString();
                       run.RunStarted = m_TimeService != nullptr ? m_TimeService->Now() : Engine::DateTime();
                       run.EventName = gameEvent->EventId();
                       run.Progress = gameEvent->GameProgress();
                       m_EventRun = run;
                       // The old subscription is dropped before a new one is added, so entering
                       // twice does not count a battle twice. The listener and the saved record
                       // are both in place before the enter event is built.
                       m_Battles.Stop();
                       m_Battles.Add(ChannelId::Combat::BATTLE_FINISHED,
                                     {this, &TimedEventsAnalyticsHandler::OnBattleFinished});
                       Store();

                       AnalyticsEvent analyticsEvent = m_Backend->Event("event_enter");
                       analyticsEvent.AddParam("event_run_uid", run.RunId);
                       analyticsEvent.AddParam("event_name", run.EventName);
                       analyticsEvent.AddParam("event_progress", run.Progress);
                       analyticsEvent.Track();
                   });
    }

    void TimedEventsAnalyticsHandler::OnBattleFinished(CombatEndedArgs args)
    {
        if (!m_EventRun.has_value())
            return;
        // Changes only the battle counters; the progress in the record stays as it was on entry.
        CountBattle(*m_EventRun, args.PlayerWin);
        Store();
    }

    void TimedEventsAnalyticsHandler::OnExit(TimedEvents::ITimedEvent* timedEvent)
    {
        m_Battles.Stop();
        auto* gameEvent = dynamic_cast<TimedEvents::IGameEvent*>(timedEvent);
        if (gameEvent == nullptr)
            return;
        // The progress is read from the event at the moment of leaving, and the record supplies
        // the id, name, start time and battle counts.
        SendLogged("event_exit", [&] { ReportExit(gameEvent->GameProgress(), false); });
    }

    void TimedEventsAnalyticsHandler::ReportExit(float progress, bool afterRestart)
    {
        // OnExit does not check for a run, so the check is made here. An exit without a matching
        // entry, or a second exit, sends nothing.
        if (!m_EventRun.has_value())
            return;
        const EventRunData run = *m_EventRun;
        // The run is closed and the empty slot saved before the report is built. A missing time
        // service makes SecondsSince throw further down, and the run must not be found again at
        // the next start.
        m_EventRun.reset();
        Store();
        AnalyticsEvent analyticsEvent = m_Backend->Event("event_exit");
        analyticsEvent.AddParam("event_run_uid", run.RunId);
        analyticsEvent.AddParam("event_name", run.EventName);
        analyticsEvent.AddParam("event_progress", progress);
        analyticsEvent.AddParam("event_time_spent", SecondsSince(m_TimeService, run.RunStarted));
        analyticsEvent.AddParam("event_battles_played", run.BattlesPlayed);
        analyticsEvent.AddParam("event_battles_won", run.BattlesWon);
        analyticsEvent.AddParam("event_battles_lost", run.BattlesLost);
        // Finished by how far the player got, not by where the run began.
        analyticsEvent.AddParam("event_finished", progress >= 1.0f);
        // True only when the call comes from OnStart, which separates runs closed late from runs
        // the player left normally.
        analyticsEvent.AddParam("event_exit_after_restart", afterRestart);
        analyticsEvent.Track();
    }

    void TimedEventsAnalyticsHandler::Store()
    {
        // Writes an empty text once the run is closed, which ReadRun takes as no run.
        WriteRun(m_DataRepository, DataRepoKey, m_EventRun);
    }
} // namespace Scripts::Runtime::AnalyticsEvents
