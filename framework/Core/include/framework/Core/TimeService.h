#pragma once

#include "framework/Core/ITimeService.h"

#include <functional>

namespace Korvel::Framework::Core
{
    // The default clock service: the device clock and the engine's frame clock.
    class TimeService : public ITimeService
    {
    public:
        ENGINE_DECLARE_BASES(TimeService, ITimeService);

        // The frame clock is the engine's scaled time (needs a current runtime).
        TimeService();
        // With another frame clock, in seconds.
        explicit TimeService(std::function<float()> frameClock);

        Engine::DateTime Now() const override { return StaticNow(); }
        Engine::DateTime UtcNow() const override;
        float Time() const override;

        // The static local now that helpers and components read directly (`TimeService.Now`
        // of the game); the instance Now() returns the same.
        static Engine::DateTime StaticNow();

    private:
        std::function<float()> m_FrameClock;
    };
} // namespace Korvel::Framework::Core
