#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Timers/IManagedTimer.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Timers
{
    // The one owner of every persistent countdown: keeps the timers by id, ticks the running
    // ones ten times a second, delivers expiry and cancellation and saves every timer.
    class ITimersManager : public Korvel::Framework::Core::IService,
                           public Boothstrap::IInitializableContext,
                           public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                           public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(ITimersManager, Korvel::Framework::Core::IService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                             Korvel::Framework::Core::IUpdateable);

        virtual bool IsRunning(const ITimer& timer) const = 0;
        // std::logic_error before the saved timers were loaded; none for an unknown one.
        virtual std::shared_ptr<ITimer> GetTimer(const std::string& identification) = 0;
        virtual std::shared_ptr<ITimer> CreateTimer(const std::string& identification, Engine::TimeSpan interval) = 0;
        // An existing timer comes back unchanged; a new one is armed, not started.
        virtual std::shared_ptr<ITimer> GetOrCreateTimer(const std::string& identification,
                                                         Engine::TimeSpan interval) = 0;
        virtual void AddCustomTimer(std::shared_ptr<IManagedTimer> timer, Engine::TimeSpan interval) = 0;
        // Adopts the saved state of the timer under the object's id; false when there is none.
        virtual bool LoadCustomTimer(std::shared_ptr<IManagedTimer> timer) = 0;
        // std::logic_error for a timer the manager does not hold.
        virtual void StartTimer(const ITimer& timer) = 0;
        virtual void PauseTimer(const ITimer& timer) = 0;
        virtual bool ResumeTimer(const ITimer& timer) = 0;
        // Takes effect at the next tick.
        virtual void CancelTimer(const ITimer& timer) = 0;
    };
} // namespace Scripts::Runtime::Timers
