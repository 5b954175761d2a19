/*
 * Keeps a board of goals filled from a shuffled-out pool and swaps claimed ones as time passes.
 * Loading rebuilds the pool and the board, and OnStart tops the board up and creates the timer. A
 * successful claim marks the goal, saves and starts the countdown; its expiry replaces claimed
 * goals through ChangeGoal, catching up on periods that went by unnoticed. The board and m_Pool
 * are the shared state, and only the board is saved.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Random.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Goals/GoalRecords.h"
#include "game/Quests/GoalsComponent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Quests
{
    // A board of a few goals drawn from a pool: a claimed goal stays until the refresh timer runs
    // out, then another goal of the pool not on the board takes its place. A subclass names the
    // save key.
    template <typename T> class MultipleGoalManager : public GoalsComponent<T, Korvel::Framework::Goals::GoalSystem>
    {
        using Base = GoalsComponent<T, Korvel::Framework::Goals::GoalSystem>;

    public:
        using typename Base::Goal;
        using typename Base::Record;

        bool Active = true;
        int32_t ActiveGoalsNumber = 3;
        // Serves both as the wait after a claim and as the length of one step when several periods
        // are caught up.
        Korvel::Framework::Core::Serialization::SerializableTimeSpan RefreshQuestTimer;
        // The pool; goals drawn onto the board leave it for the rest of the run.
        std::vector<Engine::AssetLink<T>> Goals;

        std::shared_ptr<Goal> GetActive(size_t index) const
        {
            return index < m_ActiveGoals.size() ? m_ActiveGoals[index] : nullptr;
        }

        void OnStart() override
        {
            // Must come first: the load callbacks fill m_Pool, and the top-up below draws from it.
            this->Load();
            Active = Active && !m_ActiveGoals.empty();
            // With three wanted and one restored, two are drawn. A restored board that is larger
            // than the number is kept whole.
            if (static_cast<int32_t>(m_ActiveGoals.size()) < ActiveGoalsNumber)
                for (auto& goal : Take(ActiveGoalsNumber - static_cast<int32_t>(m_ActiveGoals.size())))
                    m_ActiveGoals.push_back(std::move(goal));
            // Done after the top-up so that the newly drawn goals are hooked as well.
            this->ReportFinishedGoals();
            // The key in the name keeps the timers of managers with different save keys apart.
            this->CreateTimer("MultipleGoalSystem" + this->Key(), RefreshQuestTimer.TimeSpan());
            // A goal claimed in an earlier run still waits for its replacement, so the countdown
            // has to go on.
            if (std::any_of(m_ActiveGoals.begin(), m_ActiveGoals.end(),
                            [](const auto& goal) { return goal->Value.IsClaimed; }))
                myTimer->Start();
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
            // A running countdown is left alone, so a second claim does not push back the
            // replacement owed for the first.
            if (!myTimer->Running())
                myTimer->Restart(RefreshQuestTimer.TimeSpan());
            // Saved after the flag is set and before listeners run, so the record already holds
            // the claim when they react.
            this->Save();
            this->OnGoalClaimed.Invoke(this, goal);
            return true;
        }

        // Each board goal back to fresh; saved at the next save.
        virtual void Reset()
        {
            for (const auto& goal : m_ActiveGoals)
            {
                goal->Reset();
                this->OnGoalReset.Invoke(this, *goal);
            }
        }

        // One claimed goal replaced per refresh period that has passed.
        void OnTimerExpired(Timers::ITimer&, Engine::TimeSpan timeFromExpired) override
        {
            // This list owns its goals, so the one passed to ChangeGoal stays alive while its
            // board slot is overwritten.
            auto claimed = Claimed();
            if (claimed.empty())
                return;
            ChangeGoal(*claimed.front());
            const Engine::TimeSpan period = RefreshQuestTimer.TimeSpan();
            // Claimed goals are collected afresh after the first replacement. With a period of 24
            // hours, an expiry 30 hours ago and three claimed goals, the first is replaced at
            // once, the second uses up 24 of the 30 hours, and the third gets a countdown of 24 -
            // 6 = 18 hours.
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
            const int32_t id = goal.Value.Id;
            auto at = std::find_if(m_ActiveGoals.begin(), m_ActiveGoals.end(),
                                   [id](const auto& entry) { return entry->Id() == id; });
            // A goal that is no longer on the board is ignored.
            if (at == m_ActiveGoals.end())
                return;
            std::vector<std::shared_ptr<T>> candidates;
            // The goal being replaced is still on the board here, so it cannot be picked as its
            // own successor.
            for (const auto& link : m_Pool)
                if (link && std::none_of(m_ActiveGoals.begin(), m_ActiveGoals.end(),
                                         [&link](const auto& entry) { return entry->Id() == link->Id(); }))
                    candidates.push_back(link.Shared());
            // With nothing else to offer, the same goal starts over in its slot, and listeners get
            // a reset instead of a drop and an add.
            if (candidates.empty())
            {
                (*at)->Reset();
                this->OnGoalReset.Invoke(this, **at);
                return;
            }
            // Sent before the slot changes, so listeners still find the old goal on the board;
            // OnGoalAdded follows once the new one is in place and updated.
            this->OnGoalDropped.Invoke(this, goal);
            const auto& picked =
                candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
            *at = std::make_shared<Goal>(picked, Korvel::Framework::Goals::GoalDynamicValue::Fresh(picked->Id()));
            (*at)->Update();
            this->OnGoalAdded.Invoke(this, **at);
        }

        virtual std::string GetCaption(const T& goal) const { return goal.GoalName(); }
        std::string GetGoalCaption(const T& goal) const
        {
            const bool inPool = std::any_of(m_Pool.begin(), m_Pool.end(),
                                            [&goal](const auto& link) { return link && link->Id() == goal.Id(); });
            return inPool ? GetCaption(goal) : goal.GoalName();
        }

        // Saved goals still in the pool, in saved order; they leave the pool, so a top-up never
        // draws a goal that is on the board already.
        void OnLoadSuccessful(Record loadedData) override
        {
            // Works on a copy, so the designer's list stays complete for the next load.
            m_Pool = Goals;
            m_ActiveGoals.clear();
            if (loadedData == nullptr)
                return;
            for (const auto& data : loadedData->Data)
            {
                auto link = std::find_if(m_Pool.begin(), m_Pool.end(),
                                         [&data](const auto& goal) { return goal && goal->Id() == data.Id; });
                // A saved goal that the pool does not hold is dropped. With pool ids 1 to 5 and
                // saved ids 4, 9, 2, the board becomes 4, 2 and the pool keeps 1, 3, 5 for the
                // top-up.
                if (link == m_Pool.end())
                    continue;
                m_ActiveGoals.push_back(std::make_shared<Goal>(link->Shared(), data.ToDynamicValue()));
                // Erasing invalidates the iterator, so the goal has to be built from the link
                // first.
                m_Pool.erase(link);
            }
        }
        void OnLoadUnSuccessful() override
        {
            // The pool has to be filled before Take draws from it.
            m_Pool = Goals;
            m_ActiveGoals = Take(ActiveGoalsNumber);
        }
        Record OnSave() override
        {
            // The pool is not part of the record, since loading works it out from the designer's
            // list and the saved ids.
            auto record = std::make_shared<Korvel::Framework::Goals::GoalSystem>();
            for (const auto& goal : m_ActiveGoals)
                record->Data.push_back(Korvel::Framework::Goals::GoalData::From(goal->Value));
            return record;
        }

        // The goals left to draw.
        const std::vector<Engine::AssetLink<T>>& Pool() const { return m_Pool; }

    private:
        using Base::m_ActiveGoals;
        using Base::myTimer;

        // The order is that of the board, not of the claims, so the front entry is not necessarily
        // the one claimed first.
        std::vector<std::shared_ptr<Goal>> Claimed() const
        {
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
                // Copied out before the erase below removes the entry.
                auto link = m_Pool[index];
                m_Pool.erase(m_Pool.begin() + static_cast<std::ptrdiff_t>(index));
                // An empty link leaves the pool but still uses up its draw, so the result can be
                // shorter than count.
                if (link)
                    taken.push_back(std::make_shared<Goal>(
                        link.Shared(), Korvel::Framework::Goals::GoalDynamicValue::Fresh(link->Id())));
            }
            return taken;
        }

        std::vector<Engine::AssetLink<T>> m_Pool;
    };
} // namespace Scripts::Runtime::Quests
