/*
 * Runs timed challenges: schedules and conditions decide when a challenge starts, and it is closed
 * when its window ends. Initialize builds one entry per schedule setting, OnStart brings back the
 * challenges saved in the repository, and OnUpdate then polls the schedulers at an interval. Ids
 * of ended challenges gather in m_Expired, which OnUpdate drains through FinishChallenge. A null
 * m_DataRepository marks the service as closed, and OnStart and OnUpdate then return at once. The
 * calls belong in the order Initialize, OnStart, OnUpdate, since the later two rely on the entries
 * and the loaded data.
 */
#include "game/Challenges/ChallengesService.h"

#include "engine/text/NumberFormat.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Challenges/ChallengeSettings.h"
#include "game/Challenges/Data/ChallengeSimpleJsonRepository.h"
#include "game/Challenges/IChallenge.h"
#include "game/Challenges/Schedulers/TimeSchedulerSettings.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Notifications/ILocalNotificationService.h"
#include "game/Settings/SettingsManager.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        using Korvel::Framework::Logging::LoggingConfiguration;

        // Two ids are equal when GetID matches; the text in I, used for messages, plays no part.
        // FindEntry, FindRunning and FinishChallenge share this rule, so they agree on which
        // challenge an id means.
        bool SameId(const Settings::ChallengeSettingId& a, const Settings::ChallengeSettingId& b)
        {
            return a.GetID() == b.GetID();
        }
    } // namespace

    ChallengesService::ChallengesService() = default;
    ChallengesService::~ChallengesService() = default;

    // A missing clock, persistence manager or settings part leaves the service closed with a
    // warning, while a faulty schedule entry throws std::invalid_argument. The timers manager and
    // the notification service are optional: SetNotificationsForNextChallenge checks both for null
    // before use.
    void ChallengesService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        auto& locator = context.ServiceLocator();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        m_Settings =
            dynamic_cast<Settings::ChallengesSettingsCollection*>(Settings::SettingsManager::ChallengeSettings());
        // Runs ahead of the check below, so Challenges and Schedulers are tested as they stand
        // after this call.
        if (m_Settings != nullptr)
            m_Settings->ConstructParts();
        if (m_TimeService == nullptr || persistence == nullptr || m_Settings == nullptr ||
            m_Settings->Challenges == nullptr || m_Settings->Schedulers == nullptr)
        {
            LoggingConfiguration::GetLogger<ChallengesService>().Warning(
                "The challenges stay closed: they need a clock, the persistence manager and their settings with "
                "challenges and schedulers.");
            // Leaving before the repository and m_Condition are created keeps the closed state
            // consistent: Active gives false, and GetChallenges finds no entries and returns an
            // empty list.
            m_Settings = nullptr;
            return;
        }
        m_DataRepository = std::make_unique<ChallengeSimpleJsonRepository>(
            Key, locator.Get<Korvel::Framework::Persistence::IPersistentService>());
        m_DataRepository->RegisterToManager(*persistence);

        m_Condition = m_Settings->Challenges->UnlockCondition.Instantiate();
        m_Condition->SetContexts(context.GeneralLocator());

        m_TimersManager = locator.Get<Timers::ITimersManager>();
        m_LocalNotificationService = locator.Get<Notifications::ILocalNotificationService>();

        // Clearing first lets a repeated call rebuild the list; otherwise the duplicate check
        // below would throw on the entries of the earlier call.
        m_ChallengeSchedulers.clear();
        for (Settings::ChallengeScheduleCondition& schedule : m_Settings->ChallengeSchedules)
        {
            // FindEntry sees the entries built so far, so the second schedule for an id is the one
            // that throws. One schedule per challenge is what lets the other methods find an entry
            // by challenge id alone.
            if (FindEntry(schedule.Challenge) != nullptr)
                throw std::invalid_argument("The challenge " + schedule.Challenge.I +
                                            " has a second schedule entry; a challenge runs on one schedule.");
            auto* schedulerSettings = schedule.Scheduler.GetSettings<TimeSchedulerSettings>();
            if (schedulerSettings == nullptr)
                throw std::invalid_argument("The schedule of challenge " + schedule.Challenge.I +
                                            " names no scheduler settings (" + schedule.Scheduler.I + ").");
            ScheduleEntry entry;
            // The entry points into m_Settings->ChallengeSchedules, so that collection must not be
            // resized or freed while the entries are in use.
            entry.Schedule = &schedule;
            entry.Scheduler = schedulerSettings->GetScheduler();
            // A schedule without conditions keeps an empty optional, which IsViable and
            // GetChallenges both read as allowed.
            if (!schedule.Condition.Entries().empty())
            {
                ConditionValue value;
                value.Condition = schedule.Condition.Instantiate();
                value.Condition.SetContexts(context.GeneralLocator());
                value.Condition.Prepare();
                entry.Condition = std::move(value);
            }
            m_ChallengeSchedulers.push_back(std::move(entry));
        }
    }

    void ChallengesService::DeInitialize() {}

    // m_Condition is filled by Initialize once the required settings are found, so a closed
    // service reports false here. The condition is evaluated on every call, not cached.
    bool ChallengesService::Active() const
    {
        return m_Condition.has_value() && m_Condition->IsTrue();
    }

    // Returns null for an id without a schedule. The pointer leads into m_ChallengeSchedulers and
    // stays good until Initialize rebuilds that vector.
    ChallengesService::ScheduleEntry* ChallengesService::FindEntry(const Settings::ChallengeSettingId& id)
    {
        for (ScheduleEntry& entry : m_ChallengeSchedulers)
            if (SameId(entry.Schedule->Challenge, id))
                return &entry;
        return nullptr;
    }

    // Returns null if the challenge is not running. Do not keep the pointer: Run can reallocate
    // m_ActiveChallenges and FinishChallenge erases from it.
    ChallengesService::RunningChallenge* ChallengesService::FindRunning(const Settings::ChallengeSettingId& id)
    {
        for (RunningChallenge& running : m_ActiveChallenges)
            if (SameId(running.Id, id))
                return &running;
        return nullptr;
    }

    // Restores the saved challenges. Load has to come before ActiveChallenges is read, and it
    // happens even when the unlock condition is not met.
    void ChallengesService::OnStart()
    {
        if (m_DataRepository == nullptr)
            return;
        m_DataRepository->Load();
        if (!Active())
            return;
        const Engine::DateTime now = m_TimeService->Now();
        for (Settings::ChallengeSettingId id : m_DataRepository->ActiveChallenges())
        {
            ScheduleEntry* entry = FindEntry(id);
            // Skips saved ids that no longer have a schedule, are invalid, or are already running,
            // so a duplicate in the saved list starts one challenge.
            if (entry == nullptr || !id.IsValid() || FindRunning(id) != nullptr)
                continue;
            Run(id);
            // If the scheduler cannot open now, the saved challenge has outlived its window, for
            // example while the game was closed. It has still been started, so that the next
            // polling pass of OnUpdate can take it through FinishChallenge, which publishes its
            // unclaimed rewards.
            if (!entry->Scheduler->TryToSchedule(now))
                m_Expired.push_back(id);
        }
        // Comes after the loop because the search for the next start skips challenges that are
        // already running.
        SetNotificationsForNextChallenge();
    }

    // Creates, initialises and starts a challenge, in that order, and hands ownership to the
    // caller. The settings found on the way go out through the reference parameter. An id without
    // settings throws before anything is created.
    std::unique_ptr<IChallenge> ChallengesService::RunChallenge(Settings::ChallengeSettingId id,
                                                                ChallengeSettings*& settings)
    {
        settings = id.GetSettings<ChallengeSettings>();
        if (settings == nullptr)
            throw std::invalid_argument("The challenge " + id.I + " names no challenge settings.");
        std::unique_ptr<IChallenge> challenge = settings->CreateChallenge();
        challenge->Initialise(*m_Context, *m_DataRepository);
        challenge->Start();
        return challenge;
    }

    void ChallengesService::Run(const Settings::ChallengeSettingId& id)
    {
        ChallengeSettings* settings = nullptr;
        std::unique_ptr<IChallenge> challenge = RunChallenge(id, settings);
        // Stored after RunChallenge has returned, so an exception on the way leaves
        // m_ActiveChallenges unchanged.
        m_ActiveChallenges.push_back({id, settings, std::move(challenge)});
    }

    // Does two jobs at separate rates: conditions are re-evaluated every ConditionsRefreshSeconds,
    // and schedules are polled every UpdateInterval. If UpdateInterval were 5 and the last poll at
    // 100, a call at 104 would stop before the polling and a call at 105 would go on.
    void ChallengesService::OnUpdate()
    {
        if (m_DataRepository == nullptr || !Active())
            return;
        const float t = m_TimeService->Time();
        if (t - m_LastRefreshedConditions >= ConditionsRefreshSeconds)
        {
            // Conditions that are not marked Active are left out; IsViable sets that mark when a
            // condition is first needed.
            for (ScheduleEntry& entry : m_ChallengeSchedulers)
                if (entry.Condition.has_value() && entry.Condition->Active)
                    entry.Condition->CashedValue = entry.Condition->Condition.IsTrue();
            m_LastRefreshedConditions = t;
        }
        if (m_TimeService->Time() - m_LastRefreshed < m_Settings->UpdateInterval)
            return;
        const Engine::DateTime now = m_TimeService->Now();
        for (ScheduleEntry& entry : m_ChallengeSchedulers)
        {
            const Settings::ChallengeSettingId& id = entry.Schedule->Challenge;
            if (entry.Scheduler->Running())
            {
                // For a scheduler that is running, TryToSchedule tells whether the window is still
                // open, so false means it has ended. FindRunning leaves out windows that opened
                // without a challenge, for instance because the condition was false.
                if (!entry.Scheduler->TryToSchedule(now) && FindRunning(id) != nullptr)
                    m_Expired.push_back(id);
            }
            else if (entry.Scheduler->TryToSchedule(now) && IsViable(entry) && FindRunning(id) == nullptr)
            {
                // Reached when the window has just opened, the condition holds and the challenge
                // is not yet running. TryToSchedule is tested first, so the condition is not
                // consulted for a closed window.
                Run(id);
            }
        }
        // The queue is taken over whole before the first challenge finishes, so an id added
        // meanwhile would wait for the next pass instead of disturbing the loop. A moved-from
        // vector has unspecified content, hence the explicit clear.
        const std::vector<Settings::ChallengeSettingId> expired = std::move(m_Expired);
        m_Expired.clear();
        for (const Settings::ChallengeSettingId& id : expired)
            FinishChallenge(id);
        m_LastRefreshed = m_TimeService->Time();
    }

    // Tells whether the entry's condition allows a start; an entry without a condition may start
    // at once.
    bool ChallengesService::IsViable(ScheduleEntry& entry)
    {
        if (!entry.Condition.has_value())
            return true;
        if (!entry.Condition->Active)
        {
            entry.Condition->Active = true;
            // The periodic refresh has passed over this condition so far, so the first request
            // must evaluate it. Later requests read the value the refresh keeps up to date.
            entry.Condition->CashedValue = entry.Condition->Condition.IsTrue();
        }
        return entry.Condition->CashedValue;
    }

    // Closes one running challenge. An id that is not running is ignored, so the same id queued
    // twice does no harm.
    void ChallengesService::FinishChallenge(const Settings::ChallengeSettingId& id)
    {
        auto found = std::find_if(m_ActiveChallenges.begin(), m_ActiveChallenges.end(),
                                  [&](const RunningChallenge& running) { return SameId(running.Id, id); });
        if (found == m_ActiveChallenges.end())
            return;
        IChallenge& challenge = *found->Challenge;
        // Unclaimed rewards are published while the challenge is still complete, before Finish and
        // DeInitialize run and before its saved data is deleted.
        if (challenge.Rewards().HaveUnclaimedRewards())
        {
            const std::string name = found->Record != nullptr ? found->Record->Name.GetTranslation() : id.I;
            const std::string message = Engine::Text::Format(
                Korvel::Framework::Localization::LocalizedTermId("UnclaimedReward").GetTranslation(), {name});
            auto args = Scripts::Events::RewardsAcquiredArgs::Create(
                challenge.Rewards().GetUnclaimedRewards(), Scripts::Events::RewardSource::Challenge, 0,
                found->Record != nullptr ? found->Record->GetName() : id.I, message);
            Korvel::Framework::Core::Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &args);
        }
        challenge.Finish();
        challenge.DeInitialize();
        m_DataRepository->DeleteData(id);
        // Erasing comes last because it destroys the challenge that the reference above still
        // points to.
        m_ActiveChallenges.erase(found);
    }

    // Lists the running challenges first, then the nearest upcoming ones up to a limit. The rows
    // carry raw pointers to challenges and schedulers owned by this service, and FinishChallenge
    // destroys a challenge, so fetch the rows again instead of storing them.
    std::vector<ChallengeData> ChallengesService::GetChallenges()
    {
        std::vector<ChallengeData> rows;
        size_t running = 0;
        for (ScheduleEntry& entry : m_ChallengeSchedulers)
        {
            RunningChallenge* active = FindRunning(entry.Schedule->Challenge);
            // Asks the condition directly, since CashedValue is not filled until IsViable has been
            // called. A running challenge is listed whatever its condition says.
            if (active == nullptr && entry.Condition.has_value() && !entry.Condition->Condition.IsTrue())
                continue;
            ChallengeData row;
            row.Settings =
                active != nullptr ? active->Record : entry.Schedule->Challenge.GetSettings<ChallengeSettings>();
            row.ActiveChallenge = active != nullptr ? active->Challenge.get() : nullptr;
            row.Scheduler = entry.Scheduler.get();
            running += active != nullptr ? 1 : 0;
            rows.push_back(row);
        }
        if (rows.empty() || m_Settings == nullptr)
            return rows;
        const Engine::DateTime now = m_TimeService->Now();
        std::vector<std::pair<ChallengeData, Engine::DateTime>> timed;
        // Start times are taken once per row, so the comparator works on fixed values and keeps a
        // consistent order.
        for (const ChallengeData& row : rows)
            timed.emplace_back(row, row.Scheduler->GetClosestScheduleTime(now));
        // Active rows come first, then the earlier start. Being stable, the sort leaves rows with
        // equal keys in schedule order.
        std::stable_sort(timed.begin(), timed.end(),
                         [](const auto& a, const auto& b)
                         {
                             if (a.first.Active() != b.first.Active())
                                 return a.first.Active();
                             return a.second < b.second;
                         });
        // The display setting limits the rows beyond the running ones. With 2 running, 6 waiting
        // and a setting of 3, 5 rows are returned; a negative setting counts as 0.
        const size_t shown = running + static_cast<size_t>(std::max(0, m_Settings->ChallangesDisplay));
        rows.clear();
        for (size_t i = 0; i < timed.size() && i < shown; ++i)
            rows.push_back(timed[i].first);
        return rows;
    }

    // The service keeps ownership; a returned pointer dangles once FinishChallenge has erased its
    // challenge.
    std::vector<IChallenge*> ChallengesService::ActiveChallenges() const
    {
        std::vector<IChallenge*> challenges;
        for (const RunningChallenge& running : m_ActiveChallenges)
            challenges.push_back(running.Challenge.get());
        return challenges;
    }

    // Finds the earliest start among the challenges that are not running and ties a timer and a
    // local notification to it. It uses the clock unchecked, so it may run only after a successful
    // Initialize.
    void ChallengesService::SetNotificationsForNextChallenge()
    {
        auto log = LoggingConfiguration::GetLogger<ChallengesService>();
        const Engine::DateTime now = m_TimeService->Now();
        std::optional<Engine::DateTime> next;
        for (ScheduleEntry& entry : m_ChallengeSchedulers)
        {
            if (FindRunning(entry.Schedule->Challenge) != nullptr)
                continue;
            const Engine::DateTime start = entry.Scheduler->GetClosestScheduleTime(now);
            // Keeps the minimum: starts on Friday, Wednesday and Thursday of one week leave
            // Wednesday.
            if (!next.has_value() || start < *next)
                next = start;
        }
        // Nothing to announce: every challenge runs, or the next start is already past.
        if (!next.has_value() || *next < now)
        {
            log.Info("###Challenges: no upcoming challenge to announce");
            return;
        }
        const Engine::TimeSpan span = *next - now;
        log.Info("###Challenges: setting timeSpan: {} for new challenge notification", span.ToString());
        if (m_TimersManager == nullptr)
            return;
        // The timer is requested under the fixed TimerId, and the notification is registered with
        // that same timer, so the two share one countdown.
        std::shared_ptr<Timers::ITimer> timer = m_TimersManager->GetOrCreateTimer(TimerId, span);
        timer->Start();
        log.Info("###Challenges: new timer created: {}", timer->TimeRemaining().ToString());
        if (m_LocalNotificationService != nullptr)
            m_LocalNotificationService->RegisterNotification(NotificationId, timer);
    }
} // namespace Scripts::Runtime::Challenges
