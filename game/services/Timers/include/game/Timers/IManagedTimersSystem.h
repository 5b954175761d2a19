#pragma once

#include "game/Timers/IManagedTimer.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Timers
{
    // A service that owns custom timers of one class T, running or paused.
    template <typename T> class IManagedTimersSystem
    {
    public:
        virtual ~IManagedTimersSystem() = default;

        virtual std::vector<std::shared_ptr<IManagedTimer>> GetRunningTimeComponents() const = 0;
        // Resumes every paused timer.
        virtual void Resume() = 0;
        // Of the running timers, the one that expires last after now; none when all have expired.
        virtual std::shared_ptr<IManagedTimer> GetLatestComponent() const = 0;
        virtual std::shared_ptr<T> GetLatestComponent(const std::vector<std::shared_ptr<T>>& timers) const = 0;
        virtual std::vector<std::shared_ptr<T>> GetRunningTimers() const = 0;
    };
} // namespace Scripts::Runtime::Timers
