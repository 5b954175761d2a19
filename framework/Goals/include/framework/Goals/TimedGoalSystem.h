/*
 * Keeps a designer's goal list running as a repeating period. The load callbacks build the goal
 * values from the settings and the saved record, OnStart then attaches the handlers, and OnUpdate
 * checks the period and refreshes progress at a fixed interval. Two clocks are in play: Time() in
 * seconds paces the updates, while Now() as a date measures the period. Initialize has to run
 * first, because it fetches the time service and the persistence manager that the other methods
 * rely on.
 */
#pragma once

#include "framework/Core/Guard.h"
#include "framework/Core/ITimeService.h"
#include "framework/Goals/GoalRecords.h"
#include "framework/Goals/ITimedGoalSystem.h"
#include "framework/Goals/TimedGoalsSettings.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"

#include <algorithm>
#include <memory>

namespace Korvel::Framework::Goals
{
    // Runs one timed goal set: periodic progress updates, claims saved at once, and a reset for
    // the next period once every goal is claimed and the period is over. Paying for a claim is
    // the listeners' business.
    template <typename TContext, typename G>
    class TimedGoalSystem : public virtual ITimedGoalSystem<TContext, G>,
                            public virtual Persistence::IPersistentDataObject<std::shared_ptr<TimedGoalData>>
    {
    public:
        using typename ITimedGoalSystem<TContext, G>::GoalList;
        using typename ITimedGoalSystem<TContext, G>::GoalEvent;
        using Record = std::shared_ptr<TimedGoalData>;

        // The settings must not be null, since the later calls dereference them directly.
        explicit TimedGoalSystem(std::shared_ptr<TimedGoalsSettings<G>> settings) : m_Settings(std::move(settings)) {}

        bool Active() const override { return m_Active; }
        const GoalList& ActiveGoals() const override { return m_ActiveGoals; }
        // Negative once the period is over. With a reset interval of one day and a period begun 20
        // hours ago it gives 4 hours.
        Engine::TimeSpan TimeToRefresh() const override
        {
            return (m_LastCompleted.DateTime() + m_Settings->GoalResetInterval.TimeSpan()) - m_TimeService->Now();
        }
        GoalEvent& OnGoalClaimed() override { return m_OnGoalClaimed; }
        GoalEvent& OnGoalFinished() override { return m_OnGoalFinished; }
        Engine::Event<const void*>& OnGoalsReset() override { return m_OnGoalsReset; }
        const TimedGoalsSettings<G>& Settings() const { return *m_Settings; }

        void Initialize(TContext& context) override
        {
            auto& locator = context.ServiceLocator();
            m_PersistenceManager = locator.template Get<Persistence::IPersistenceManager>();
            m_TimeService = locator.template Get<Core::ITimeService>();
            Core::Guard::ThrowIfNull(m_PersistenceManager, "Initialize", __FILE__, __LINE__);
            Core::Guard::ThrowIfNull(m_TimeService, "Initialize", __FILE__, __LINE__);
            m_ActiveGoals.clear();
            RegisterToManager(*m_PersistenceManager);
        }
        void DeInitialize() override {}

        void RegisterToManager(Persistence::IPersistenceManager& manager) override { manager.Register<Record>(*this); }
        void Save() override { m_PersistenceManager->Save<Record>(*this); }
        void Load() override
        {
            // The goals are built in OnLoadSuccessful or OnLoadUnSuccessful. OnStart attaches the
            // handlers right after this returns, so goals created later than that would get none.
            if (!m_PersistenceManager->IsLoaded<Record>(*this))
                m_PersistenceManager->Load<Record>(*this);
        }
        void OnLoadSuccessful(Record loadedData) override { CreateGoals(loadedData.get()); }
        void OnLoadUnSuccessful() override { CreateGoals(nullptr); }
        Record OnSave() override
        {
            auto record = std::make_shared<TimedGoalData>();
            record->LastCompleted = m_LastCompleted;
            record->CreationState = m_CreationState;
            for (const auto& goal : m_ActiveGoals)
                record->GoalValues.push_back(goal->Value);
            return record;
        }

        void OnStart() override
        {
            Load();
            StartSetup();
        }

        void OnUpdate() override
        {
            const float now = m_TimeService->Time();
            // The next interval counts from the frame that ran, not from the due time: with 10
            // seconds, a refresh due at 110 but run at 113 puts the next one at 123.
            if (UpdateIntervalSeconds() <= now - m_LastRefreshed)
            {
                DoUpdate();
                m_LastRefreshed = now;
            }
        }

        bool ClaimGoal(GoalValue<G>& goal) override
        {
            if (!goal.Value.IsFinished || goal.Value.IsClaimed)
                return false;
            // The flag is set before the save so that the record holds the claim, and listeners
            // hear of it after the save. m_Active keeps its old value until the next due update.
            goal.Value.IsClaimed = true;
            Save();
            m_OnGoalClaimed.Invoke(this->Identity(*this), goal);
            return true;
        }

    protected:
        // A record still marked NotCreated counts as none.
        static bool Applies(const TimedGoalData* loadedData)
        {
            return loadedData != nullptr && loadedData->CreationState != GoalCreationState::NotCreated;
        }

        // The saved progress of the goal, or fresh progress.
        static GoalDynamicValue SavedOrFresh(const TimedGoalData& loadedData, int32_t id)
        {
            // Matched by id, not by position, so goals can be reordered in the settings without
            // mixing up their progress. With duplicate ids the first saved entry wins.
            auto saved = std::find_if(loadedData.GoalValues.begin(), loadedData.GoalValues.end(),
                                      [id](const GoalDynamicValue& value) { return value.Id == id; });
            return saved != loadedData.GoalValues.end() ? *saved : GoalDynamicValue::Fresh(id);
        }

        virtual void CreateGoals(const TimedGoalData* loadedData)
        {
            m_CreationState = GoalCreationState::Created;
            m_ActiveGoals.clear();
            const bool applies = Applies(loadedData);
            // Without a usable record the period starts now. A usable one keeps its own start, so
            // a restart does not lengthen the period.
            m_LastCompleted = applies ? loadedData->LastCompleted.DateTime() : m_TimeService->Now();
            for (const auto& link : m_Settings->Goals)
            {
                std::shared_ptr<G> goal = link.Shared();
                // A link that yields no goal is left out of the set, and since OnSave writes the
                // active goals, its progress is missing from the next record.
                if (goal == nullptr)
                    continue;
                const GoalDynamicValue value =
                    applies ? SavedOrFresh(*loadedData, goal->Id()) : GoalDynamicValue::Fresh(goal->Id());
                m_ActiveGoals.push_back(std::make_shared<GoalValue<G>>(goal, value));
            }
        }

        virtual void SetupHandlers(GoalValue<G>& goal)
        {
            goal.OnFinished.Add(typename GoalValue<G>::Handler::Handler(this, &TimedGoalSystem::GoalFinished));
        }

        void GoalFinished(const void*, GoalValue<G>& goal) { m_OnGoalFinished.Invoke(this->Identity(*this), goal); }

        void StartSetup()
        {
            for (const auto& goal : m_ActiveGoals)
                SetupHandlers(*goal);
            // Dating the last refresh one interval back makes the first OnUpdate due at once.
            m_LastRefreshed = m_TimeService->Time() - UpdateIntervalSeconds();
        }

        // Finished goals are skipped, so their value stays at the count that finished them until a
        // reset.
        void UpdateGoals()
        {
            for (const auto& goal : m_ActiveGoals)
                if (!goal->Value.IsFinished && !goal->Value.IsClaimed)
                    goal->Update();
        }

        void DoUpdate()
        {
            CheckActive();
            UpdateGoals();
        }

        void CheckActive()
        {
            m_Active = AnyUnclaimed();
            // An unclaimed goal holds the set open however late it is. The comparison is strict,
            // so with exactly zero time left the set still waits.
            if (!m_Active && TimeToRefresh() < Engine::TimeSpan())
            {
                ResetGoals();
                m_OnGoalsReset.Invoke(this->Identity(*this));
            }
        }

        // Not saved here: the next save writes the new period.
        void ResetGoals()
        {
            m_LastCompleted = m_TimeService->Now();
            for (const auto& goal : m_ActiveGoals)
                goal->Reset();
            // Recounts at once, so interval goals take their new baseline at the reset, and goals
            // already past their target finish again before OnGoalsReset fires. This must follow
            // the Reset calls, since finished goals are skipped.
            UpdateGoals();
            m_Active = AnyUnclaimed();
        }

        // False for an empty set, which therefore counts as fully claimed.
        bool AnyUnclaimed() const
        {
            return std::any_of(m_ActiveGoals.begin(), m_ActiveGoals.end(),
                               [](const auto& goal) { return !goal->Value.IsClaimed; });
        }

        float UpdateIntervalSeconds() const
        {
            return static_cast<float>(m_Settings->GoalUpdateInterval.TotalSeconds());
        }

        GoalList m_ActiveGoals;
        // Start of the current period: the creation of the set or its last reset, not the time of
        // the last claim.
        Core::Serialization::SerializableDateTime m_LastCompleted;
        // Not owned, and null until Initialize.
        Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        std::shared_ptr<TimedGoalsSettings<G>> m_Settings;
        Core::ITimeService* m_TimeService = nullptr;
        // In seconds of Time() and not saved; StartSetup sets it anew.
        float m_LastRefreshed = 0;
        GoalCreationState m_CreationState = GoalCreationState::NotCreated;

    private:
        bool m_Active = false;
        GoalEvent m_OnGoalClaimed;
        GoalEvent m_OnGoalFinished;
        Engine::Event<const void*> m_OnGoalsReset;
    };
} // namespace Korvel::Framework::Goals
