#pragma once

#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Goals/GoalValue.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Goals
{
    // One timed set of goals worked on side by side, reset for a new period once all are claimed.
    template <typename TContext, typename G>
    class ITimedGoalSystem : public virtual Core::IInitializable<TContext>,
                             public virtual Core::IStarteable,
                             public virtual Core::IUpdateable
    {
    public:
        using GoalList = std::vector<std::shared_ptr<GoalValue<G>>>;
        using GoalEvent = typename GoalValue<G>::Handler;

        // At least one goal is unclaimed (as of the last periodic update).
        virtual bool Active() const = 0;
        virtual const GoalList& ActiveGoals() const = 0;
        // Until the current period ends; negative once it is over.
        virtual Engine::TimeSpan TimeToRefresh() const = 0;
        virtual GoalEvent& OnGoalClaimed() = 0;
        virtual GoalEvent& OnGoalFinished() = 0;
        // (sender).
        virtual Engine::Event<const void*>& OnGoalsReset() = 0;
        // False for a goal not finished or already claimed.
        virtual bool ClaimGoal(GoalValue<G>& goal) = 0;

        // The sender the system's events carry.
        static const void* Identity(const ITimedGoalSystem& system) { return &system; }
    };
} // namespace Korvel::Framework::Goals
