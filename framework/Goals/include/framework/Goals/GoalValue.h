#pragma once

#include "engine/core/Event.h"
#include "framework/Goals/GoalDynamicValue.h"

#include <cstdint>
#include <memory>

namespace Korvel::Framework::Goals
{
    // A goal paired with the player's progress on it. Managers keep these behind shared
    // pointers, so listeners may hold on to one.
    template <typename T> class GoalValue
    {
    public:
        // (sender, goal value); a finished goal reports itself as the sender.
        using Handler = Engine::Event<const void*, GoalValue<T>&>;

        // A progress record of another goal is taken over under this goal's id.
        GoalValue(std::shared_ptr<T> goal, GoalDynamicValue value) : Goal(std::move(goal)), Value(value)
        {
            if (Value.Id != Goal->Id())
                Value.Id = Goal->Id();
        }

        int32_t Id() const { return Goal->Id(); }

        // Advances the progress; OnFinished is raised on the turn to finished only.
        void Update()
        {
            const bool wasFinished = Value.IsFinished;
            Goal->UpdateGoal(Value);
            if (!wasFinished && Value.IsFinished)
                OnFinished.Invoke(this, *this);
        }

        void Reset() { Goal->Reset(Value); }

        std::shared_ptr<T> Goal;
        GoalDynamicValue Value;
        Handler OnFinished;
    };
} // namespace Korvel::Framework::Goals
