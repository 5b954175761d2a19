#pragma once

#include "framework/Core/ITimeService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Timers/IManagedTimersSystem.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Scripts::Runtime::Timers
{
    // The bookkeeping of a service with custom timers: the running and the paused ones (the
    // subclass moves a timer between them as it pauses or resumes it, and a timer is in at most
    // one), resuming all paused ones at once and finding the one that finishes last. Both lists
    // keep the order the timers joined them.
    template <typename T>
    class BaseManagedTimersSystem : public Boothstrap::IInitializableContext, public IManagedTimersSystem<T>
    {
        static_assert(std::is_base_of_v<IManagedTimer, T>, "the system's timers are managed timers");

    public:
        ENGINE_DECLARE_BASES(BaseManagedTimersSystem, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override
        {
            m_TimeService = context.ServiceLocator().template Get<Korvel::Framework::Core::ITimeService>();
        }
        void DeInitialize() override {}

        std::vector<std::shared_ptr<T>> GetRunningTimers() const override { return RunningTimers; }

        std::vector<std::shared_ptr<IManagedTimer>> GetRunningTimeComponents() const override
        {
            return {RunningTimers.begin(), RunningTimers.end()};
        }

        void Resume() override
        {
            const std::vector<std::shared_ptr<T>> paused = std::move(PausedTimers);
            PausedTimers.clear();
            for (const std::shared_ptr<T>& timer : paused)
            {
                timer->Resume();
                RunningTimers.push_back(timer);
            }
        }

        std::shared_ptr<IManagedTimer> GetLatestComponent() const override { return GetLatestComponent(RunningTimers); }

        // Of timers with the same expiry the first listed wins; one that expires exactly now does
        // not count.
        std::shared_ptr<T> GetLatestComponent(const std::vector<std::shared_ptr<T>>& timers) const override
        {
            if (m_TimeService == nullptr)
                return nullptr;
            Engine::DateTime best = m_TimeService->Now();
            std::shared_ptr<T> result;
            for (const std::shared_ptr<T>& timer : timers)
                if (best < timer->ExpireIn())
                {
                    best = timer->ExpireIn();
                    result = timer;
                }
            return result;
        }

    protected:
        std::vector<std::shared_ptr<T>> RunningTimers;
        std::vector<std::shared_ptr<T>> PausedTimers;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
    };
} // namespace Scripts::Runtime::Timers
