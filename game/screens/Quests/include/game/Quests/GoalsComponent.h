/*
 * Gives goal managers their common plumbing: services, persistence, one timer and events that
 * outside listeners can subscribe to. Initialize has to come first, since saving, loading and
 * creating the timer all use the service pointers it fetches. A subclass then loads its goals,
 * hooks them with ReportFinishedGoals and creates its timer, whose expiry comes back through the
 * virtual OnTimerExpired.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/Core/Guard.h"
#include "framework/Core/IContext.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Goals/GoalValue.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Quests
{
    // What the scene's goal managers share: the goals on show with their events, one timer, and
    // the record saved through the persistence manager. A subclass names the save key.
    template <typename T, typename TRecord>
    class GoalsComponent
        : public Engine::Component,
          public Korvel::Framework::Core::IService,
          public Korvel::Framework::Core::IInitializable<Korvel::Framework::Core::IGameContext>,
          public Korvel::Framework::Core::IStarteable,
          public Korvel::Framework::Core::IUpdateable,
          public virtual Korvel::Framework::Persistence::IPersistentDataObject<std::shared_ptr<TRecord>>
    {
    public:
        using Record = std::shared_ptr<TRecord>;
        using Goal = Korvel::Framework::Goals::GoalValue<T>;
        using GoalEvent = typename Goal::Handler;
        using TimerEvent = Engine::Event<Timers::ITimer&, Engine::TimeSpan>;

        GoalEvent OnGoalClaimed, OnGoalDropped, OnGoalAdded, OnGoalFinished, OnGoalReset;

        const std::vector<std::shared_ptr<Goal>>& ActiveGoals() const { return m_ActiveGoals; }
        // The component keeps ownership. The result is null until CreateTimer has run.
        Timers::ITimer* GetTimer() const { return myTimer.get(); }

        void Initialize(Korvel::Framework::Core::IGameContext& gameContext) override
        {
            auto& locator = gameContext.ServiceLocator();
            m_PersistenceManager = locator.template Get<Korvel::Framework::Persistence::IPersistenceManager>();
            m_TimersManager = locator.template Get<Timers::ITimersManager>();
            m_TimeService = locator.template Get<Korvel::Framework::Core::ITimeService>();
            // Checked here because the next line dereferences the pointer.
            Korvel::Framework::Core::Guard::ThrowIfNull(m_PersistenceManager, "Initialize", __FILE__, __LINE__);
            RegisterToManager(*m_PersistenceManager);
        }
        // Writes the latest progress on the way out, which needs the manager fetched by
        // Initialize.
        void DeInitialize() override { Save(); }

        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override
        {
            // Registration, saving and loading all use the same Record type, and they have to stay
            // alike for the manager to pair them up.
            manager.template Register<Record>(*this);
        }
        void Save() override { m_PersistenceManager->template Save<Record>(*this); }
        void Load() override
        {
            // A repeated Load does nothing once the record is in, so saved data cannot overwrite
            // goals already in play.
            if (!m_PersistenceManager->template IsLoaded<Record>(*this))
                m_PersistenceManager->template Load<Record>(*this);
        }

        virtual bool IsClaimed(const Goal& goal) const { return goal.Value.IsClaimed; }

    protected:
        // Asked for at the start, once the timers manager has loaded its saved timers.
        void CreateTimer(const std::string& identification, Engine::TimeSpan interval)
        {
            myTimer = m_TimersManager->CreateTimer(identification, interval);
            // The handler is bound to a virtual function, so an expiry runs the subclass's
            // override.
            myTimer->OnTimerExpired().Add(typename TimerEvent::Handler(this, &GoalsComponent::OnTimerExpired));
        }
        virtual void OnTimerExpired(Timers::ITimer& timer, Engine::TimeSpan timeFromExpired) = 0;

        // Call this once the board is filled, because it subscribes to the goals present at that
        // moment.
        void ReportFinishedGoals()
        {
            for (const auto& goal : m_ActiveGoals)
                goal->OnFinished.Add(typename GoalEvent::Handler(this, &GoalsComponent::GoalFinished));
        }

        std::vector<std::shared_ptr<Goal>> m_ActiveGoals;
        std::shared_ptr<Timers::ITimer> myTimer;
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        Timers::ITimersManager* m_TimersManager = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;

    private:
        // Passes the event on with this component as the sender, so a listener can subscribe here
        // once instead of to each goal.
        void GoalFinished(const void*, Goal& goal) { OnGoalFinished.Invoke(this, goal); }
    };
} // namespace Scripts::Runtime::Quests
