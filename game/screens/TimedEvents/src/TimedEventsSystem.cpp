/*
 * Runs the game's timed events: it starts those that are due, updates and finishes the active
 * ones, saves and restores them, and shows their popup. Initialize must come first, as it fetches
 * the services and prepares the conditions; OnStart then loads the saved events. OnUpdate passes
 * each call on to the active events, and at every UpdateInterval DoUpdate finishes expired events
 * and starts at most one new one. m_ActiveEvents is the shared state behind nearly all of it, and
 * each start or finish is saved before listeners hear of it.
 */
#include "game/TimedEvents/TimedEventsSystem.h"

#include "engine/reflect/FormatError.h"
#include "framework/Core/Guard.h"
#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentService.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/TimedEvents/GameModes/GameModeDefinition.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedGameEvent.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Scripts::Runtime::TimedEvents
{
    using Korvel::Framework::Core::Guard;
    using Korvel::Framework::Logging::LoggingConfiguration;

    // Links that yield no setting are passed over, and with duplicate ids the first one wins.
    TimedEventSetting* DefaultTimedEventsSettingsCollection::Get(int32_t id) const
    {
        for (const auto& link : Events)
            if (TimedEventSetting* setting = link.Get(); setting != nullptr && setting->Id == id)
                return setting;
        return nullptr;
    }

    // A missing collection is rejected here, so the other methods use m_Settings without a null
    // test.
    TimedEventsSystem::TimedEventsSystem(std::shared_ptr<DefaultTimedEventsSettingsCollection> settingsCollection)
        : m_Settings(std::move(settingsCollection))
    {
        Guard::ThrowIfNull(m_Settings.get());
    }

    TimedEventsSystem::~TimedEventsSystem() = default;

    void TimedEventsSystem::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        m_PersistenceManager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        m_PersistentService = locator.Get<Korvel::Framework::Persistence::IPersistentService>();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        // Time and persistence are required. The other two services may be absent, and the code
        // that uses them tests for that.
        Guard::ThrowIfNull(m_TimeService);
        Guard::ThrowIfNull(m_PersistenceManager);
        m_Context = &context;

        // Clamped before use, as a negative limit would turn into a huge size_t and make reserve
        // throw.
        const size_t capacity = static_cast<size_t>(std::max(m_Settings->ConsucutiveEventsRunning, 0));
        m_ActiveEvents.reserve(capacity);
        // Emptied first so that a second Initialize does not list every event twice.
        m_Events.clear();
        for (const auto& link : m_Settings->Events)
        {
            const TimedEventSetting* setting = link.Get();
            if (setting == nullptr)
                continue;
            TimedEvent entry{setting, setting->Condition.Instantiate()};
            // Contexts are set before the entry is stored, so each condition in m_Events is ready
            // for IsTrue.
            entry.Condition.SetContexts(context.GeneralLocator());
            m_Events.push_back(std::move(entry));
        }
        RegisterToManager(*m_PersistenceManager);
    }

    std::string TimedEventsSystem::Key() const
    {
        return m_Settings->DatKey;
    }

    // The key names the saved record and also begins the names under which unreadable runs are
    // kept, so an empty one is refused before anything is registered.
    void TimedEventsSystem::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        if (Key().empty())
            throw std::invalid_argument("The timed events settings '" + m_Settings->Name() +
                                        "' name no DatKey to save the events under.");
        m_PersistenceManager = &manager;
        manager.Register<std::shared_ptr<TimedEventsData>>(*this);
    }

    void TimedEventsSystem::OnStart()
    {
        Load();
    }

    // An unreadable record leaves the system with no active events instead of stopping the game.
    // Only format errors are handled; others go on to the caller.
    void TimedEventsSystem::Load()
    {
        try
        {
            m_PersistenceManager->Load<std::shared_ptr<TimedEventsData>>(*this);
        }
        catch (const Engine::Reflect::FormatError&)
        {
            // The persistence core kept the text aside under the record's _corrupt key.
            OnLoadUnSuccessful();
        }
    }

    void TimedEventsSystem::Save()
    {
        m_PersistenceManager->Save<std::shared_ptr<TimedEventsData>>(*this);
    }

    // Rebuilds the active list from the saved records. A record is skipped if its setting is gone,
    // its id is already restored or its game cannot be made. Restored events are neither saved
    // again nor announced through OnEventStart, and the limit on running events is not applied
    // here.
    void TimedEventsSystem::OnLoadSuccessful(std::shared_ptr<TimedEventsData> loadedData)
    {
        if (loadedData == nullptr)
        {
            OnLoadUnSuccessful();
            return;
        }
        // Must come before the loop, whose duplicate test would otherwise find events from before
        // the load.
        m_ActiveEvents.clear();
        for (const TimedEventData& saved : loadedData->Events)
        {
            const TimedEventSetting* setting = m_Settings->Get(saved.Id);
            if (setting == nullptr || FindActive(saved.Id) != nullptr)
                continue;
            auto data = std::make_shared<TimedEventData>(saved);
            std::unique_ptr<TimedGameEvent> created = CreateEvent(data, *setting);
            if (created == nullptr)
                continue;
            std::shared_ptr<TimedGameEvent> timedEvent = std::move(created);
            m_ActiveEvents.push_back(timedEvent);
            // Read before StartEvent and put back after it, because data is the very record the
            // event works on and starting may alter its progress.
            const float progress = data->Progress;
            try
            {
                timedEvent->StartEvent(data->ScheduledIn);
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                // One unreadable mode record must not stop the other events' restore: this
                // event begins a new run and its text is kept aside.
                KeepUnreadableModeRecord(*data, error.what());
                // Cleared only after the text has been set aside above. With no text to parse, the
                // second StartEvent can begin a new run at the original scheduled time.
                data->EventData.clear();
                timedEvent->StartEvent(data->ScheduledIn);
            }
            timedEvent->SetProgress(progress);
            LoggingConfiguration::GetLogger<TimedEventsSystem>().Info("The timed event {} '{}' is restored.",
                                                                      timedEvent->Id(), timedEvent->EventId());
        }
    }

    // Saves the raw text under a key of its own: DatKey "events" and id 7 give "events_7_corrupt".
    // A failure to save is only logged, so it cannot break off the restore of the other events.
    void TimedEventsSystem::KeepUnreadableModeRecord(const TimedEventData& data, const std::string& error)
    {
        const std::string side = Key() + "_" + std::to_string(data.Id) + "_corrupt";
        const auto logger = LoggingConfiguration::GetLogger<TimedEventsSystem>();
        logger.Error("The saved run of timed event {} cannot be read ({}); the event begins a new run and the text "
                     "is kept under {}.",
                     data.Id, error, side);
        if (m_PersistentService == nullptr)
            return;
        try
        {
            m_PersistentService->SaveData(side, data.EventData);
        }
        catch (const std::exception& failure)
        {
            logger.Error("The unreadable run of timed event {} could not be kept: {}", data.Id, failure.what());
        }
    }

    // Starts from an empty list, which DoUpdate then fills with whatever is due.
    void TimedEventsSystem::OnLoadUnSuccessful()
    {
        m_ActiveEvents.clear();
    }

    // Collects the data of the active events only; a finished event leaves no record behind.
    std::shared_ptr<TimedEventsData> TimedEventsSystem::OnSave()
    {
        auto data = std::make_shared<TimedEventsData>();
        for (const auto& timedEvent : m_ActiveEvents)
            data->Events.push_back(timedEvent->GetData());
        return data;
    }

    // Returns null, after logging, when the setting's definition is missing or makes no game. It
    // dereferences m_Context and m_TimeService, so it works only after Initialize.
    std::unique_ptr<TimedGameEvent> TimedEventsSystem::CreateEvent(std::shared_ptr<TimedEventData> data,
                                                                   const TimedEventSetting& setting)
    {
        GameModes::GameModeDefinition* definition = setting.GetOrLoadGameDefinition();
        std::unique_ptr<IEventGame> game = definition != nullptr ? definition->GetEventGame(setting) : nullptr;
        if (game == nullptr)
        {
            LoggingConfiguration::GetLogger<TimedEventsSystem>().Error(
                "The timed event {} ('{}') has no game to play: its game definition '{}' is missing or makes none.",
                setting.Id, setting.Name(), setting.GameDefinition.Key());
            return nullptr;
        }
        // The game receives its context before it is wrapped, so that it is ready when StartEvent
        // reaches it.
        if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(game.get()))
            initializable->Initialize(*m_Context);
        return std::make_unique<TimedGameEvent>(std::move(data), setting, std::move(game), *m_TimeService);
    }

    void TimedEventsSystem::OnUpdate()
    {
        // Uses an index and checks the size each time, because an event's update may lead to
        // FinishEvent, which removes entries and would invalidate iterators.
        for (size_t i = 0; i < m_ActiveEvents.size(); ++i)
            m_ActiveEvents[i]->OnUpdate();
        const float elapsed = m_TimeService->Time() - m_LastRefreshed;
        // The check for due and expired events runs only once UpdateInterval has passed since the
        // last one, not on each update.
        if (m_Settings->UpdateInterval.TotalSeconds() <= static_cast<double>(elapsed))
        {
            DoUpdate();
            m_LastRefreshed = m_TimeService->Time();
        }
    }

    // Finishing comes first so that a freed place can be filled in the same pass: with a limit of
    // 1, an expired event makes way for the next one at once. At most one event starts per pass,
    // and the order of the settings decides which. If two are due, the second waits for the next
    // refresh.
    void TimedEventsSystem::DoUpdate()
    {
        ProcessFinishingEvents();
        if (static_cast<int32_t>(m_ActiveEvents.size()) >= m_Settings->ConsucutiveEventsRunning)
            return;
        const Engine::DateTime now = Now();
        for (const TimedEvent& entry : m_Events)
        {
            const TimedEventSetting& setting = *entry.Setting;
            // An event already active is left out, so its id cannot appear twice in the list.
            if (!entry.Condition.IsTrue() || FindActive(setting.Id) != nullptr || setting.Schedule == nullptr)
                continue;
            const auto [run, start] = setting.Schedule->ShouldRun(setting, now);
            if (!run)
                continue;
            auto data = std::make_shared<TimedEventData>();
            data->Id = setting.Id;
            data->ChoosableDifficulty = Map::MapDifficulty::Undefined;
            std::unique_ptr<TimedGameEvent> timedEvent = CreateEvent(std::move(data), setting);
            // A setting that cannot be played does not hold back the ones after it.
            if (timedEvent == nullptr)
                continue;
            StartTimedEvent(std::move(timedEvent), start);
            return;
        }
    }

    // The order matters: the event is listed and started before Save, so the record includes it,
    // and listeners are told last, when the state is already stored. The local pointer keeps the
    // event alive even if a listener finishes it.
    void TimedEventsSystem::StartTimedEvent(std::unique_ptr<TimedGameEvent> timedEvent, Engine::DateTime scheduleTime)
    {
        std::shared_ptr<TimedGameEvent> started = std::move(timedEvent);
        m_ActiveEvents.push_back(started);
        started->StartEvent(scheduleTime);
        LoggingConfiguration::GetLogger<TimedEventsSystem>().Info("The timed event {} '{}' started, scheduled in {}.",
                                                                  started->Id(), started->EventId(),
                                                                  scheduleTime.ToString());
        Save();
        OnEventStart.Invoke(started.get());
    }

    void TimedEventsSystem::ProcessFinishingEvents()
    {
        // Expired events are gathered first because Finish erases from m_ActiveEvents, which must
        // not happen while looping over it. Exactly zero time left already counts as expired.
        std::vector<std::shared_ptr<TimedGameEvent>> toFinish;
        for (const auto& timedEvent : m_ActiveEvents)
            if (timedEvent->TimeRemaining().Ticks() <= 0)
                toFinish.push_back(timedEvent);
        for (const auto& timedEvent : toFinish)
            Finish(timedEvent);
    }

    // Compares addresses, so a pointer that is not on the active list, null included, does
    // nothing.
    void TimedEventsSystem::FinishEvent(ITimedEvent* timedEvent)
    {
        for (const auto& active : m_ActiveEvents)
            if (active.get() == timedEvent)
            {
                // A copy: finishing takes the event off the list the reference lives in.
                const std::shared_ptr<TimedGameEvent> finishing = active;
                Finish(finishing);
                return;
            }
    }

    void TimedEventsSystem::Finish(const std::shared_ptr<TimedGameEvent>& timedEvent)
    {
        // Taken off the list before anything else, so FindActive no longer returns it during
        // EventFinished and Save writes the list without it. The caller's pointer keeps it alive
        // until listeners have been told.
        std::erase(m_ActiveEvents, timedEvent);
        timedEvent->EventFinished();
        LoggingConfiguration::GetLogger<TimedEventsSystem>().Info("The timed event {} '{}' finished.", timedEvent->Id(),
                                                                  timedEvent->EventId());
        Save();
        OnEventFinished.Invoke(timedEvent.get());
    }

    // Returns a shared pointer, so the caller can go on using the event even if it finishes in the
    // meantime.
    std::shared_ptr<TimedGameEvent> TimedEventsSystem::FindActive(int32_t eventId) const
    {
        for (const auto& timedEvent : m_ActiveEvents)
            if (timedEvent->Id() == eventId)
                return timedEvent;
        return nullptr;
    }

    // These are plain pointers that do not keep the events alive, so they should be used at once
    // and not stored.
    std::vector<ITimedEvent*> TimedEventsSystem::ActiveEvents() const
    {
        std::vector<ITimedEvent*> active;
        active.reserve(m_ActiveEvents.size());
        for (const auto& timedEvent : m_ActiveEvents)
            active.push_back(timedEvent.get());
        return active;
    }

    const TimedEventSetting* TimedEventsSystem::GetSettings(int32_t eventId) const
    {
        return m_Settings->Get(eventId);
    }

    // Lists the unlocked events that are not active. Some may have no schedule, so callers must
    // test for that.
    std::vector<const TimedEventSetting*> TimedEventsSystem::EventsToSchedule() const
    {
        std::vector<const TimedEventSetting*> candidates;
        for (const TimedEvent& entry : m_Events)
            if (entry.Condition.IsTrue() && FindActive(entry.Setting->Id) == nullptr)
                candidates.push_back(entry.Setting);
        return candidates;
    }

    // Finds the neighbours of the active event: Previous is the candidate whose last slot is the
    // most recent, and Next the one whose coming slot is nearest. If two candidates last ran 3 and
    // 10 days ago, the first becomes Previous. Without an active event the calendar comes back
    // empty.
    TimedEventCalendar TimedEventsSystem::GetCalendar(ITimedEvent* activeEvent) const
    {
        TimedEventCalendar calendar;
        calendar.Active = activeEvent;
        if (!m_ActiveEvents.empty() && activeEvent != nullptr)
            for (const TimedEvent& entry : m_Events)
                if (entry.Setting->Id == activeEvent->Id())
                {
                    calendar.ActiveSetting = entry.Setting;
                    break;
                }
        if (activeEvent == nullptr)
            return calendar;

        const Engine::DateTime now = Now();
        double closestPrevious = 0;
        for (const TimedEventSetting* setting : EventsToSchedule())
        {
            if (setting->Schedule == nullptr)
                continue;
            const double since = (now - setting->Schedule->GetLastTimeScheduled(*setting, now)).TotalSeconds();
            // The null test takes the first candidate whatever its time, since the starting value
            // of 0 would otherwise beat any positive one.
            if (calendar.Previous == nullptr || since < closestPrevious)
            {
                calendar.Previous = setting;
                closestPrevious = since;
            }
        }
        double closestNext = 0;
        for (const TimedEventSetting* setting : EventsToSchedule())
        {
            if (setting->Schedule == nullptr)
                continue;
            const double until = (setting->Schedule->GetClosestScheduleTime(*setting, now) - now).TotalSeconds();
            if (calendar.Next == nullptr || until < closestNext)
            {
                calendar.Next = setting;
                closestNext = until;
            }
        }
        return calendar;
    }

    // Does nothing for an event that is not active. The popup runs as a detached task, so this
    // returns without waiting for it to close.
    void TimedEventsSystem::EnterEvent(int32_t eventId)
    {
        std::shared_ptr<TimedGameEvent> timedEvent = FindActive(eventId);
        if (timedEvent == nullptr)
            return;
        EnterEventAsync(std::move(timedEvent)).Forget();
    }

    // The event is passed by value so that the coroutine holds its own share across each co_await;
    // a reference could dangle once EnterEvent has returned. Listeners hear of the entry before
    // the popup is requested and of the exit after it is left.
    Engine::Task<> TimedEventsSystem::EnterEventAsync(std::shared_ptr<TimedGameEvent> timedEvent)
    {
        // The event is held until the popup is left, even when it finishes meanwhile.
        OnEventEnter.Invoke(timedEvent.get());
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("The timed event popup cannot be shown: there is no screen holder.");
        ITimedEvent* shownEvent = timedEvent.get();
        auto operation = holder->Show(TimedEventPopup::ID, shownEvent, true);
        TimedEventPopup* popup = co_await operation->WaitForShow();
        if (popup == nullptr)
            throw std::runtime_error("The timed event popup could not be shown.");
        co_await popup->WaitForExit();
        OnEventExit.Invoke(timedEvent.get());
    }

    // Answered from the settings, so it also holds for events that are not running; an unknown id
    // gives false.
    bool TimedEventsSystem::HasChoosableDifficulty(int32_t eventId) const
    {
        for (const TimedEvent& entry : m_Events)
            if (entry.Setting->Id == eventId)
                return entry.Setting->HasChoosableDifficulty;
        return false;
    }

    // Needs the event to be active, unlike HasChoosableDifficulty, as the choice belongs to the
    // run and not to the setting.
    bool TimedEventsSystem::HasChosenDifficulty(int32_t eventId) const
    {
        const auto timedEvent = FindActive(eventId);
        return timedEvent != nullptr && timedEvent->HasChosenDifficulty();
    }

    // An event that is not active gives Undefined.
    Map::MapDifficulty TimedEventsSystem::GetChosenDifficulty(int32_t eventId) const
    {
        const auto timedEvent = FindActive(eventId);
        return timedEvent != nullptr ? timedEvent->ChosenDifficulty() : Map::MapDifficulty::Undefined;
    }

    Engine::DateTime TimedEventsSystem::Now() const
    {
        return m_TimeService->Now();
    }
} // namespace Scripts::Runtime::TimedEvents
