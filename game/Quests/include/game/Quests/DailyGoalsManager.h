/*
 * Keeps one runtime goal for each usable link in DailyGoals and carries its progress across runs
 * through the persistence manager. Initialize looks up the services and registers the save record;
 * OnStart then loads the goals, starts the reset timer and hooks up the finish events, so OnUpdate
 * and ClaimGoal work on goals that loading has built. When the timer expires, the goals are reset
 * in place and the timer is set to the next reset time. Claims and resets change memory only, and
 * DeInitialize saves them.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/Core/Guard.h"
#include "framework/Core/IContext.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Goals/GoalRecords.h"
#include "framework/Goals/GoalValue.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Quests
{
    // A fixed set of daily goals, all active at once, updated once a second and cleared every day
    // at the reset time of day. A subclass names the save key.
    template <typename T>
    class DailyGoalsManager : public Engine::Component,
                              public Korvel::Framework::Core::IService,
                              public Korvel::Framework::Core::IInitializable<Korvel::Framework::Core::IGameContext>,
                              public Korvel::Framework::Core::IStarteable,
                              public Korvel::Framework::Core::IUpdateable,
                              public virtual Korvel::Framework::Persistence::IPersistentDataObject<
                                  std::shared_ptr<Korvel::Framework::Goals::DailyGoalsData>>
    {
    public:
        using Record = std::shared_ptr<Korvel::Framework::Goals::DailyGoalsData>;
        using Goal = Korvel::Framework::Goals::GoalValue<T>;
        using GoalEvent = typename Goal::Handler;
        static constexpr const char* TimerId = "DailyRewardTimer";

        // Only its time of day counts.
        Korvel::Framework::Core::Serialization::SerializableDateTime ResetTime;
        // Its order is the order of ActiveGoals, whatever the order in the save.
        std::vector<Engine::AssetLink<T>> DailyGoals;

        GoalEvent OnGoalClaimed, OnGoalDropped, OnGoalAdded, OnGoalFinished, OnGoalReset;

        const std::vector<std::shared_ptr<Goal>>& ActiveGoals() const { return m_ActiveGoals; }
        // Null until OnStart has created the timer.
        Timers::ITimer* GetTimer() const { return myTimer.get(); }

        void Initialize(Korvel::Framework::Core::IGameContext& gameContext) override
        {
            auto& locator = gameContext.ServiceLocator();
            m_PersistenceManager = locator.template Get<Korvel::Framework::Persistence::IPersistenceManager>();
            m_TimersManager = locator.template Get<Timers::ITimersManager>();
            m_TimeService = locator.template Get<Korvel::Framework::Core::ITimeService>();
            // Checked here because the registration on the next line dereferences it.
            Korvel::Framework::Core::Guard::ThrowIfNull(m_PersistenceManager, "Initialize", __FILE__, __LINE__);
            RegisterToManager(*m_PersistenceManager);
        }
        void DeInitialize() override { Save(); }

        // The reset timer is asked for here, once the timers manager has loaded its saved timers.
        void OnStart() override
        {
            // Loading comes first because it builds the goal objects that get their finish
            // handlers below.
            Load();
            myTimer = m_TimersManager->CreateTimer(TimerId, TimeToReset());
            myTimer->OnTimerExpired().Add(typename Engine::Event<Timers::ITimer&, Engine::TimeSpan>::Handler(
                this, &DailyGoalsManager::TimerExpired));
            myTimer->Start();
            for (const auto& goal : m_ActiveGoals)
                goal->OnFinished.Add(typename GoalEvent::Handler(this, &DailyGoalsManager::GoalFinished));
        }

        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override
        {
            manager.template Register<Record>(*this);
        }
        void Save() override { m_PersistenceManager->template Save<Record>(*this); }
        void Load() override
        {
            // Skipped once the record is loaded: another OnLoadSuccessful would replace the goals
            // with new objects that lack the handlers added in OnStart.
            if (!m_PersistenceManager->template IsLoaded<Record>(*this))
                m_PersistenceManager->template Load<Record>(*this);
        }

        // At most once a second of frame time.
        void OnUpdate() override
        {
            const float now = m_TimeService->Time();
            if (now < static_cast<float>(m_NextUpdate))
                return;
            // Rounds up to the next whole second: an update at 12.4 sets 13, so the next one falls
            // in the first frame at or after 13. After a long frame, say at 15.7, the goals update
            // once and 16 is next; missed seconds are not made up.
            m_NextUpdate = static_cast<int32_t>(std::floor(now)) + 1;
            for (const auto& goal : m_ActiveGoals)
                goal->Update();
        }

        // Not saved here.
        virtual bool ClaimGoal(Goal& goal)
        {
            if (!goal.Value.IsFinished || goal.Value.IsClaimed)
                return false;
            // Set before the event, so listeners already see the goal as claimed and a second
            // claim from inside a listener returns false.
            goal.Value.IsClaimed = true;
            OnGoalClaimed.Invoke(this, goal);
            return true;
        }
        virtual bool IsClaimed(const Goal& goal) const { return goal.Value.IsClaimed; }

        // The reset time of day still to come: a full day at the reset moment itself.
        Engine::TimeSpan TimeToReset() const
        {
            const Engine::TimeSpan reset = ResetTime.DateTime().TimeOfDay();
            const Engine::TimeSpan now = m_TimeService->Now().TimeOfDay();
            // With a reset at 06:00, 05:00 gives 1 hour, and 08:00 gives 24 + (6 - 8) = 22 hours.
            return reset > now ? reset - now : Engine::TimeSpan::FromDays(1) + (reset - now);
        }

        void OnLoadSuccessful(Record loadedData) override
        {
            // The designer list decides which goals exist, the save only their values. With goals
            // 1, 2, 3 and saved ids 3, 1, 9, the result is 1 and 3 with saved values and 2 fresh;
            // 9 is ignored and is missing from the next record.
            m_ActiveGoals.clear();
            for (const auto& link : DailyGoals)
            {
                if (!link)
                    continue;
                auto value = Korvel::Framework::Goals::GoalDynamicValue::Fresh(link->Id());
                if (loadedData != nullptr)
                    for (const auto& data : loadedData->Data)
                        if (data.Id == link->Id())
                        {
                            value = data.ToDynamicValue();
                            // The first saved entry with the id wins; later duplicates are
                            // ignored.
                            break;
                        }
                m_ActiveGoals.push_back(std::make_shared<Goal>(link.Shared(), value));
            }
        }
        // A null record matches no goal, so all of them start fresh.
        void OnLoadUnSuccessful() override { OnLoadSuccessful(nullptr); }
        Record OnSave() override
        {
            auto record = std::make_shared<Korvel::Framework::Goals::DailyGoalsData>();
            for (const auto& goal : m_ActiveGoals)
                record->Data.push_back(Korvel::Framework::Goals::GoalData::From(goal->Value));
            return record;
        }

    protected:
        virtual void TimerExpired(Timers::ITimer&, Engine::TimeSpan)
        {
            ResetGoals();
            // Measured again from the clock instead of adding a fixed day, so a late expiry
            // doesn't shift the schedule: handled at 09:00 for a 06:00 reset, the timer gets 21
            // hours.
            myTimer->Restart(TimeToReset());
        }

    private:
        // Passes a goal's own event on with the manager as sender, so listeners need to subscribe
        // only once, here.
        void GoalFinished(const void*, Goal& goal) { OnGoalFinished.Invoke(this, goal); }

        // Not saved here.
        void ResetGoals()
        {
            // Two passes, so that the first listener already finds all the goals reset.
            for (const auto& goal : m_ActiveGoals)
                goal->Reset();
            for (const auto& goal : m_ActiveGoals)
                OnGoalReset.Invoke(this, *goal);
        }

        std::vector<std::shared_ptr<Goal>> m_ActiveGoals;
        std::shared_ptr<Timers::ITimer> myTimer;
        // The game time in whole seconds from which the next update may run.
        int32_t m_NextUpdate = 1;
        // Filled by Initialize and not owned: nothing here deletes these services.
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        Timers::ITimersManager* m_TimersManager = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
    };
} // namespace Scripts::Runtime::Quests
