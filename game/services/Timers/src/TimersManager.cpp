/*
 * Keeps named timers in a table, saves them through the persistence manager and tells them when
 * they expire or are cancelled. Timers can be requested once a load has finished, whether it
 * succeeded or not, and they tick only after StartTimer. OnUpdate runs a pass at intervals: it
 * refreshes the running timers, then reports the expired ones, then the cancelled ones. The
 * running, expired and cancelled lists hold ids only, while the table holds the timers themselves.
 */
#include "game/Timers/TimersManager.h"

#include "framework/Core/Helpers/StringHelper.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Timers/BasicManagedTimer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Timers
{
    namespace
    {
        // The two texts tell the caller which kind of request came too early; the check behind
        // them is the same.
        constexpr const char* LoadGuard = "Trying to load timer before manger was initialised";
        constexpr const char* AddGuard = "Trying to add timer before manger was initialised";
        // Timers that expired longer ago than this are not saved any more.
        constexpr double KeptDaysAfterExpiry = 30.0;

        // Removes every occurrence, and does nothing if the id is not listed.
        void Remove(std::vector<int32_t>& list, int32_t id)
        {
            list.erase(std::remove(list.begin(), list.end(), id), list.end());
        }
        bool Contains(const std::vector<int32_t>& list, int32_t id)
        {
            return std::find(list.begin(), list.end(), id) != list.end();
        }
        void AppendOnce(std::vector<int32_t>& list, int32_t id)
        {
            if (!Contains(list, id))
                list.push_back(id);
        }
    } // namespace

    TimersManager::TimersManager(Korvel::Framework::Core::ITimeService* timeService,
                                 Korvel::Framework::Persistence::IPersistenceManager* persistenceManager,
                                 std::string key)
        : m_timeService(timeService), m_Key(std::move(key))
    {
        m_PresistenceManager = persistenceManager;
    }

    void TimersManager::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        // Services given to the constructor win; the locator fills only the gaps.
        if (m_PresistenceManager == nullptr)
            m_PresistenceManager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (m_timeService == nullptr)
            m_timeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        Initialize();
    }

    void TimersManager::Initialize()
    {
        if (m_PresistenceManager == nullptr || m_timeService == nullptr)
            throw std::invalid_argument("The timers manager needs the persistence manager and the time service.");
        RegisterToManager(*m_PresistenceManager);
    }

    void TimersManager::Load()
    {
        if (m_PresistenceManager != nullptr && m_PresistenceManager->IsLoaded(*this))
        {
            // The manager already has this object's data, so loading again would replace timers
            // that may have changed since.
            m_Initialised = true;
            return;
        }
        PersistentObjectBase::Load();
    }

    void TimersManager::OnLoadSuccessful(Record loadedData)
    {
        if (loadedData != nullptr)
        {
            for (const TimeComponentData& data : loadedData->TimeComponents)
            {
                std::shared_ptr<IManagedTimer> timer = CreateTimerFromData(data);
                // Stored under the id worked out again from the name, not the saved UniqueId.
                // Loaded timers are not put on the running list: their times are restored, but
                // they report nothing until StartTimer is called. Of two records with the same id
                // the later one wins.
                m_ActiveTimers[timer->Id()] = std::move(timer);
            }
        }
        m_Initialised = true;
    }

    void TimersManager::OnLoadUnSuccessful()
    {
        // A failed load, such as on a first run, still opens the manager for new timers.
        m_Initialised = true;
    }

    TimersManager::Record TimersManager::OnSave()
    {
        auto collection = std::make_shared<TimeComponentsCollection>();
        const Engine::DateTime now = Now();
        for (const auto& [id, timer] : m_ActiveTimers)
        {
            // A timer that expired 31 days ago is left out, while one due in two days gives -2 and
            // is kept. Only the saved record is filtered; the table stays as it is.
            if ((now - timer->ExpireIn()).TotalDays() <= KeptDaysAfterExpiry)
                collection->TimeComponents.push_back(ToData(*timer));
        }
        return collection;
    }

    std::shared_ptr<IManagedTimer> TimersManager::CreateTimerInstance(const std::string& identification)
    {
        // The hash has to give the same id for a name in each run, because GetTimer and
        // GetOrCreate look timers up by it and saved timers get their ids back through it.
        return std::make_shared<BasicManagedTimer>(
            identification, Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode(identification),
            this);
    }

    std::shared_ptr<IManagedTimer> TimersManager::CreateTimerFromData(const TimeComponentData& data)
    {
        std::shared_ptr<IManagedTimer> timer = CreateTimerInstance(data.Id);
        timer->SetExpireIn(data.ExpireIn);
        timer->SetStartedTime(data.StartedTime);
        timer->SetLastRefreshed(data.LastRefreshed);
        timer->SetPaused(data.Paused);
        timer->SetPauseTime(data.PausedTime);
        return timer;
    }

    TimeComponentData TimersManager::ToData(const IManagedTimer& timer) const
    {
        TimeComponentData data;
        data.Id = timer.Identification();
        data.UniqueId = timer.Id();
        data.ExpireIn = timer.ExpireIn();
        data.LastRefreshed = timer.LastRefreshed();
        data.StartedTime = timer.StartedTime();
        data.PausedTime = timer.PauseTime();
        data.Paused = timer.Paused();
        return data;
    }

    Engine::DateTime TimersManager::Now() const
    {
        // OnUpdate tests for the service beforehand, so this throws only for calls made from
        // outside a pass.
        if (m_timeService == nullptr)
            throw std::logic_error("The timers manager has no time service.");
        return m_timeService->Now();
    }

    void TimersManager::Guard(const char* message) const
    {
        if (!m_Initialised)
            throw std::logic_error(message);
    }

    // The table keeps ownership: the pointer is good only as long as the entry stays in it.
    IManagedTimer* TimersManager::Find(int32_t id) const
    {
        auto found = m_ActiveTimers.find(id);
        return found == m_ActiveTimers.end() ? nullptr : found->second.get();
    }

    bool TimersManager::IsRunning(const ITimer& timer) const
    {
        // A paused timer stays on the running list, so it counts as running here.
        return Contains(m_RunningTimers, timer.Id());
    }

    std::shared_ptr<ITimer> TimersManager::GetTimer(const std::string& identification)
    {
        Guard(LoadGuard);
        auto found = m_ActiveTimers.find(
            Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode(identification));
        return found == m_ActiveTimers.end() ? nullptr : found->second;
    }

    std::shared_ptr<ITimer> TimersManager::GetOrCreate(const std::string& identification, Engine::TimeSpan interval,
                                                       const char* guardMessage)
    {
        Guard(guardMessage);
        auto found = m_ActiveTimers.find(
            Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode(identification));
        // An existing timer comes back with its own expiry and the interval is ignored. Asking for
        // ten minutes when the timer has three left returns the one with three left.
        if (found != m_ActiveTimers.end())
            return found->second;
        std::shared_ptr<IManagedTimer> timer = CreateTimerInstance(identification);
        AddTimer(timer, interval);
        return timer;
    }

    std::shared_ptr<ITimer> TimersManager::GetOrCreateTimer(const std::string& identification,
                                                            Engine::TimeSpan interval)
    {
        return GetOrCreate(identification, interval, LoadGuard);
    }

    std::shared_ptr<ITimer> TimersManager::CreateTimer(const std::string& identification, Engine::TimeSpan interval)
    {
        // Despite its name this also returns an existing timer; it differs from GetOrCreateTimer
        // only in the guard text.
        return GetOrCreate(identification, interval, AddGuard);
    }

    void TimersManager::AddCustomTimer(std::shared_ptr<IManagedTimer> timer, Engine::TimeSpan interval)
    {
        Guard(AddGuard);
        if (timer == nullptr)
            throw std::invalid_argument("The timers manager cannot add a missing timer.");
        AddTimer(timer, interval);
    }

    void TimersManager::AddTimer(const std::shared_ptr<IManagedTimer>& timer, Engine::TimeSpan interval)
    {
        const int32_t id = timer->Id();
        // A cancel still waiting for the next pass was meant for the old timer and must not strike
        // the new one. Leaving the running list means that a replaced timer needs StartTimer
        // again.
        Remove(m_CanceledTimers, id);
        Remove(m_RunningTimers, id);
        // The caller may hold the only other reference: keep the old entry alive until the
        // new one is in.
        std::shared_ptr<IManagedTimer> previous;
        if (auto found = m_ActiveTimers.find(id); found != m_ActiveTimers.end())
        {
            previous = std::move(found->second);
            m_ActiveTimers.erase(found);
        }
        const Engine::DateTime now = Now();
        // Both times come from one reading, so they lie exactly one interval apart.
        timer->SetStartedTime(now);
        timer->SetExpireIn(now + interval);
        m_ActiveTimers[id] = timer;
    }

    // Puts the caller's own timer object in place of the saved one with the same id and hands it
    // the saved times and pause state. On false the table is unchanged, and the caller has to add
    // the timer itself.
    bool TimersManager::LoadCustomTimer(std::shared_ptr<IManagedTimer> timer)
    {
        if (timer == nullptr)
            return false;
        auto found = m_ActiveTimers.find(timer->Id());
        if (found == m_ActiveTimers.end())
            return false;
        std::shared_ptr<IManagedTimer> saved = found->second;
        timer->SetStartedTime(saved->StartedTime());
        timer->SetExpireIn(saved->ExpireIn());
        timer->SetPaused(saved->Paused());
        timer->SetPauseTime(saved->PauseTime());
        found->second = std::move(timer);
        return true;
    }

    void TimersManager::StartTimer(const ITimer& timer)
    {
        IManagedTimer* managed = Find(timer.Id());
        if (managed == nullptr)
            throw std::logic_error("Trying to start non existing timer");
        AppendOnce(m_RunningTimers, timer.Id());
        // Refreshed at once, so the remaining time is right before the next pass. A timer already
        // due is only queued here; its OnExpired comes with the pass.
        UpdateTimer(*managed);
    }

    void TimersManager::PauseTimer(const ITimer& timer)
    {
        IManagedTimer* managed = Find(timer.Id());
        if (managed == nullptr)
            return;
        // The timer keeps its place on the running list; UpdateTimer stops short for it until
        // ResumeTimer clears the flag.
        managed->SetPaused(true);
        managed->SetPauseTime(Now());
        managed->OnPause();
    }

    bool TimersManager::ResumeTimer(const ITimer& timer)
    {
        IManagedTimer* managed = Find(timer.Id());
        if (managed == nullptr || !managed->Paused())
            return false;
        // Both ends move by the length of the pause. Started 12:00, due 12:10, paused 12:04 and
        // resumed 12:09 becomes started 12:05, due 12:15, with six minutes left as before.
        const Engine::TimeSpan paused = Now() - managed->PauseTime();
        managed->SetExpireIn(managed->ExpireIn() + paused);
        managed->SetStartedTime(managed->StartedTime() + paused);
        managed->SetPaused(false);
        managed->OnResume();
        return true;
    }

    void TimersManager::CancelTimer(const ITimer& timer)
    {
        if (Find(timer.Id()) == nullptr)
            return;
        // Only a request: the timer can still be found until the next pass calls OnCancel and
        // drops it. If it expires in that same pass, expiry comes first and OnCancel is not
        // called.
        AppendOnce(m_CanceledTimers, timer.Id());
    }

    void TimersManager::UpdateTimer(IManagedTimer& timer)
    {
        const Engine::DateTime now = Now();
        timer.SetLastRefreshed(Engine::DateTime(now.Ticks()));
        if (timer.Paused())
            return;
        // An id already queued is not queued twice. A timer restarted with a zero interval inside
        // its own OnExpired therefore falls through to the last line, stays on the running list
        // and expires in the next pass.
        if (now >= timer.ExpireIn() && !Contains(m_ExpiredTimers, timer.Id()))
        {
            timer.UpdateRemainingTime(Engine::TimeSpan::Zero());
            m_ExpiredTimers.push_back(timer.Id());
            return;
        }
        timer.UpdateRemainingTime(timer.ExpireIn() - now);
    }

    void TimersManager::OnUpdate()
    {
        if (!m_Initialised || m_timeService == nullptr)
            return;
        const float time = m_timeService->Time();
        if (time < m_NextUpdate)
            return;
        // Counted from the actual time, so missed passes are not made up: with a period of 1, a
        // pass at 10.3 sets the next one to 11.3.
        m_NextUpdate = time + m_UpdatePeriod;
        UpdateEveryXSecond();
    }

    void TimersManager::UpdateEveryXSecond()
    {
        // A listener may change the running list; walk a copy, skipping ids that left the table.
        const std::vector<int32_t> running = m_RunningTimers;
        for (int32_t id : running)
        {
            if (!Contains(m_RunningTimers, id))
                continue;
            if (auto found = m_ActiveTimers.find(id); found != m_ActiveTimers.end())
            {
                // Holds the timer while it is updated, in case a listener takes it out of the
                // table.
                std::shared_ptr<IManagedTimer> keep = found->second;
                UpdateTimer(*keep);
            }
        }

        while (!m_ExpiredTimers.empty())
        {
            // Taken from the front each time instead of by iterator, because callbacks may add ids
            // to the list while it is being emptied.
            const int32_t id = m_ExpiredTimers.front();
            // Done before the callback, so that a restart from inside it keeps its new place on
            // the running list.
            Remove(m_RunningTimers, id);
            if (auto found = m_ActiveTimers.find(id); found != m_ActiveTimers.end())
            {
                std::shared_ptr<IManagedTimer> timer = std::move(found->second);
                // With the entry gone, the callback can create a new timer under the same name.
                // The local pointer keeps the old one alive until OnExpired returns.
                m_ActiveTimers.erase(found);
                // The argument is how late the report is: due at 12:00:00 and handled at 12:00:03
                // gives three seconds.
                timer->OnExpired(Now() - timer->ExpireIn());
            }
            // Removed only after the callback, so a zero-interval restart inside it is not
            // queued again in this pass.
            Remove(m_ExpiredTimers, id);
        }

        while (!m_CanceledTimers.empty())
        {
            const int32_t id = m_CanceledTimers.front();
            if (auto found = m_ActiveTimers.find(id); found != m_ActiveTimers.end())
            {
                std::shared_ptr<IManagedTimer> timer = found->second;
                // Unlike on expiry, the entry is still in the table during this callback and is
                // removed after it.
                timer->OnCancel();
            }
            Remove(m_RunningTimers, id);
            m_ActiveTimers.erase(id);
            Remove(m_CanceledTimers, id);
        }
    }
} // namespace Scripts::Runtime::Timers
