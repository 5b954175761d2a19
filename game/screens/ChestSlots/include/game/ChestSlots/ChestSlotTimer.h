#pragma once

#include "engine/core/Delegate.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Timers
{
    class ITimer;
    class ITimersManager;
} // namespace Scripts::Runtime::Timers

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::ChestSlots
{
    // The unlock timer of one slot of the older chest bar, "ChestSlot_{index}": a saved timer of
    // that slot is taken up unchanged.
    class ChestSlotTimer
    {
    public:
        using Handler = Engine::Delegate<void(Timers::ITimer&, Engine::TimeSpan)>;

        // The context's timers manager; the guard's error when it has none.
        static Timers::ITimersManager& RequireTimers(Boothstrap::IZelvanGameContext& context);

        void Bind(Timers::ITimersManager& timers, int32_t index, Handler onRemaining, Handler onExpired);
        void Unbind();

        // Re-armed from now.
        void Restart(Engine::TimeSpan interval);
        // Runs on from its saved expiry.
        void Start();
        void Cancel();
        // Whether it holds a saved run: an expiry after its start.
        bool HasRun() const;

        const std::shared_ptr<Timers::ITimer>& Get() const { return m_Timer; }

    private:
        std::shared_ptr<Timers::ITimer> m_Timer;
        Handler m_OnRemaining;
        Handler m_OnExpired;
    };
} // namespace Scripts::Runtime::ChestSlots
