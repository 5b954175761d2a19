/*
 * Runs a small board of goals whose claimed entries are swapped out one per refresh period.
 * Loading splits the designer's Goals into the board, m_ActiveGoals, and the goals left to draw,
 * m_Pool; OnStart fills the free places and creates the timer. ClaimGoal marks a goal and sets the
 * timer going if it is idle, and TimerExpired hands claimed goals to ChangeGoal, which puts a new
 * goal in the same slot. Initialize must run before OnStart, and OnStart before the first
 * successful claim, because claiming uses both the timer and the persistence manager.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "framework/Core/Guard.h"
#include "framework/Core/IContext.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Goals/GoalRecords.h"
#include "framework/Goals/GoalValue.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Quests
{
    // A board of a few goals drawn from a pool: a claimed goal stays until the refresh timer runs
    // out, then another goal of the pool not on the board takes its place. A subclass names the
    // save key.
    template <typename T>
    class MultipleGoalManager : public Engine::Component,
                                public Korvel::Framework::Core::IService,
                                public Korvel::Framework::Core::IInitializable<Korvel::Framework::Core::IGameContext>,
                                public Korvel::Framework::Core::IStarteable,
                                public Korvel::Framework::Core::IUpdateable,
                                public virtual Korvel::Framework::Persistence::IPersistentDataObject<
                                    std::shared_ptr<Korvel::Framework::Goals::GoalSystem>>
    {
    public:
        using Record = std::shared_ptr<Korvel::Framework::Goals::GoalSystem>;
        using Goal = Korvel::Framework::Goals::GoalValue<T>;
        using GoalEvent = typename Goal::Handler;
        using TimerEvent = Engine::Event<Timers::ITimer&, Engine::TimeSpan>;

        // Gates only the updates in OnUpdate; claims and the refresh timer go on without it.
        bool Active = true;
        // The size OnStart fills the board up to. It doesn't trim: three saved goals stay three
        // when this is lowered to 2.
        int32_t ActiveGoalsNumber = 3;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan RefreshQuestTimer;
        // The pool; goals drawn onto the board leave it for the rest of the run.
        std::vector<Engine::AssetLink<T>> Goals;

        GoalEvent OnGoalClaimed, OnGoalDropped, OnGoalAdded, OnGoalFinished, OnGoalReset;

        const std::vector<std::shared_ptr<Goal>>& ActiveGoals() const { return m_ActiveGoals; }
        // Null until OnStart has created the timer.
        Timers::ITimer* GetTimer() const { return myTimer.get(); }
        std::shared_ptr<Goal> GetActive(size_t index) const
        {
            // Past the end gives null. The shared pointer keeps the goal alive even after its slot
            // has been given to another one.
            return index < m_ActiveGoals.size() ? m_ActiveGoals[index] : nullptr;
        }

        void Initialize(Korvel::Framework::Core::IGameContext& context) override
        {
            auto& locator = context.ServiceLocator();
            m_PersistenceManager = locator.template Get<Korvel::Framework::Persistence::IPersistenceManager>();
            m_TimersManager = locator.template Get<Timers::ITimersManager>();
            Korvel::Framework::Core::Guard::ThrowIfNull(m_PersistenceManager, "Initialize", __FILE__, __LINE__);
            RegisterToManager(*m_PersistenceManager);
        }
        void DeInitialize() override { Save(); }

        // The refresh timer is asked for here, once the timers manager has loaded its saved timers.
        void OnStart() override
        {
            Load();
            Active = Active && !m_ActiveGoals.empty();
            // Fills only the gap: with a target of 3 and one goal restored from the save, two are
            // drawn. The board stays shorter if the pool can't supply them.
            if (static_cast<int32_t>(m_ActiveGoals.size()) < ActiveGoalsNumber)
                for (auto& goal : Take(ActiveGoalsNumber - static_cast<int32_t>(m_ActiveGoals.size())))
                    m_ActiveGoals.push_back(std::move(goal));
            // After the top-up, so that goals drawn just now get the handler as well as loaded
            // ones.
            for (const auto& goal : m_ActiveGoals)
                goal->OnFinished.Add(typename GoalEvent::Handler(this, &MultipleGoalManager::GoalFinished));
            // The save key is part of the timer id, which keeps managers with different keys on
            // different timers.
            myTimer = m_TimersManager->CreateTimer("MultipleGoalSystem" + this->Key(), RefreshQuestTimer.TimeSpan());
            myTimer->OnTimerExpired().Add(typename TimerEvent::Handler(this, &MultipleGoalManager::TimerExpired));
            // The timer matters only while a claimed goal waits for its replacement; with none on
            // the board, the first claim sets it going.
            if (std::any_of(m_ActiveGoals.begin(), m_ActiveGoals.end(),
                            [](const auto& goal) { return goal->Value.IsClaimed; }))
                myTimer->Start();
        }

        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override
        {
            manager.template Register<Record>(*this);
        }
        void Save() override { m_PersistenceManager->template Save<Record>(*this); }
        void Load() override
        {
            // Loading again would rebuild the board and pool and lose the handlers added in
            // OnStart.
            if (!m_PersistenceManager->template IsLoaded<Record>(*this))
                m_PersistenceManager->template Load<Record>(*this);
        }

        void OnUpdate() override
        {
            if (!Active)
                return;
            for (const auto& goal : m_ActiveGoals)
                goal->Update();
        }

        virtual bool ClaimGoal(Goal& goal)
        {
            if (!goal.Value.IsFinished || goal.Value.IsClaimed)
                return false;
            goal.Value.IsClaimed = true;
            // A running timer is left alone, so claims queue up instead of pushing the refresh
            // back. With a 4 hour period and claims at 0:00 and 1:00, one goal is replaced at 4:00
            // and the other at 8:00.
            if (!myTimer->Running())
                myTimer->Restart(RefreshQuestTimer.TimeSpan());
            // Saved before the event, so the claim is handed to the persistence manager before any
            // listener reacts to it.
            Save();
            OnGoalClaimed.Invoke(this, goal);
            return true;
        }
        virtual bool IsClaimed(const Goal& goal) const { return goal.Value.IsClaimed; }

        // Each board goal back to fresh; saved at the next save.
        virtual void Reset()
        {
            for (const auto& goal : m_ActiveGoals)
            {
                // Reset and reported one at a time: a listener may still find later goals of the
                // board in their old state.
                goal->Reset();
                OnGoalReset.Invoke(this, *goal);
            }
        }

        // One claimed goal replaced per refresh period that has passed.
        virtual void TimerExpired(Timers::ITimer&, Engine::TimeSpan timeFromExpired)
        {
            auto claimed = Claimed();
            // Nothing to replace: the timer isn't restarted, and the next claim does that.
            if (claimed.empty())
                return;
            // The expiry itself pays for one replacement; the first claimed goal in board order
            // goes first, not the one claimed earliest.
            ChangeGoal(*claimed.front());
            const Engine::TimeSpan period = RefreshQuestTimer.TimeSpan();
            // Time passed since the expiry pays for further ones. With three claimed goals, a 4
            // hour period and an expiry 5 hours ago, the first goes above, the second here,
            // leaving 1 hour, and the third waits 4 - 1 = 3 hours more. If none is left waiting,
            // the timer isn't restarted.
            for (const auto& goal : Claimed())
            {
                if (timeFromExpired < period)
                {
                    myTimer->Restart(period - timeFromExpired);
                    return;
                }
                ChangeGoal(*goal);
                timeFromExpired = timeFromExpired - period;
            }
        }

        virtual void ChangeGoal(Goal& goal)
        {
            // The slot is found by id, and a goal that isn't on the board changes nothing. Filling
            // the slot can free the old goal, so a caller that uses it afterwards must hold its
            // own shared pointer, as the lists from Claimed do.
            const int32_t id = goal.Value.Id;
            auto at = std::find_if(m_ActiveGoals.begin(), m_ActiveGoals.end(),
                                   [id](const auto& entry) { return entry->Id() == id; });
            if (at == m_ActiveGoals.end())
                return;
            std::vector<std::shared_ptr<T>> candidates;
            // Checked against the board by id because a goal picked here isn't erased from m_Pool.
            for (const auto& link : m_Pool)
                if (link && std::none_of(m_ActiveGoals.begin(), m_ActiveGoals.end(),
                                         [&link](const auto& entry) { return entry->Id() == link->Id(); }))
                    candidates.push_back(link.Shared());
            if (candidates.empty())
            {
                (*at)->Reset();
                // With no other goal to offer, the same one starts over in its slot, reported as a
                // reset and not as dropped and added.
                OnGoalReset.Invoke(this, **at);
                return;
            }
            // Raised before the slot is overwritten, so listeners still find the old goal on the
            // board.
            OnGoalDropped.Invoke(this, goal);
            const auto& picked =
                candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
            *at = std::make_shared<Goal>(picked, Korvel::Framework::Goals::GoalDynamicValue::Fresh(picked->Id()));
            (*at)->Update();
            // The new goal has had one update by now, so listeners don't see it in its untouched
            // state.
            OnGoalAdded.Invoke(this, **at);
        }

        virtual std::string GetCaption(const T& goal) const { return goal.GoalName(); }
        std::string GetGoalCaption(const T& goal) const
        {
            // GetCaption, which a subclass may override, is used only for goals still in m_Pool;
            // others show their plain name.
            const bool inPool = std::any_of(m_Pool.begin(), m_Pool.end(),
                                            [&goal](const auto& link) { return link && link->Id() == goal.Id(); });
            return inPool ? GetCaption(goal) : goal.GoalName();
        }

        // Saved goals still in the pool, in saved order; they leave the pool, so a top-up never
        // draws a goal that is on the board already.
        void OnLoadSuccessful(Record loadedData) override
        {
            // Starts again from the full list. With goals 1 to 5 and saved ids 4, 2, 9, the board
            // becomes 4, 2 and the pool 1, 3, 5; 9 is skipped. A null record leaves the board
            // empty for OnStart to fill.
            m_Pool = Goals;
            m_ActiveGoals.clear();
            if (loadedData == nullptr)
                return;
            for (const auto& data : loadedData->Data)
            {
                auto link = std::find_if(m_Pool.begin(), m_Pool.end(),
                                         [&data](const auto& goal) { return goal && goal->Id() == data.Id; });
                if (link == m_Pool.end())
                    continue;
                // The link must be read before the erase, which invalidates the iterator.
                m_ActiveGoals.push_back(std::make_shared<Goal>(link->Shared(), data.ToDynamicValue()));
                m_Pool.erase(link);
            }
        }
        void OnLoadUnSuccessful() override
        {
            // The pool has to be filled first, since Take draws from it.
            m_Pool = Goals;
            m_ActiveGoals = Take(ActiveGoalsNumber);
        }
        Record OnSave() override
        {
            auto record = std::make_shared<Korvel::Framework::Goals::GoalSystem>();
            for (const auto& goal : m_ActiveGoals)
                record->Data.push_back(Korvel::Framework::Goals::GoalData::From(goal->Value));
            return record;
        }

        // The goals left to draw.
        const std::vector<Engine::AssetLink<T>>& Pool() const { return m_Pool; }

    private:
        void GoalFinished(const void*, Goal& goal) { OnGoalFinished.Invoke(this, goal); }

        std::vector<std::shared_ptr<Goal>> Claimed() const
        {
            // A separate list of shared pointers, so TimerExpired can walk it while ChangeGoal
            // overwrites board slots.
            std::vector<std::shared_ptr<Goal>> claimed;
            for (const auto& goal : m_ActiveGoals)
                if (goal->Value.IsClaimed)
                    claimed.push_back(goal);
            return claimed;
        }

        // Draws goals out of the pool at random; fewer when it runs out.
        std::vector<std::shared_ptr<Goal>> Take(int32_t count)
        {
            std::vector<std::shared_ptr<Goal>> taken;
            for (int32_t i = 0; i < count && !m_Pool.empty(); ++i)
            {
                const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(m_Pool.size())));
                // Copied out first, because the erase removes the entry. Erasing also keeps one
                // call from drawing the same entry twice.
                auto link = m_Pool[index];
                m_Pool.erase(m_Pool.begin() + static_cast<std::ptrdiff_t>(index));
                if (link)
                    taken.push_back(std::make_shared<Goal>(
                        link.Shared(), Korvel::Framework::Goals::GoalDynamicValue::Fresh(link->Id())));
            }
            return taken;
        }

        std::vector<std::shared_ptr<Goal>> m_ActiveGoals;
        // A working copy made at load; draws shrink this one and leave Goals as configured.
        std::vector<Engine::AssetLink<T>> m_Pool;
        std::shared_ptr<Timers::ITimer> myTimer;
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        Timers::ITimersManager* m_TimersManager = nullptr;
    };
} // namespace Scripts::Runtime::Quests
