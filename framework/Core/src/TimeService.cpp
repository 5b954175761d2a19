/*
 * Supplies dates from the engine's clock and a frame time from a callable given at construction.
 */
#include "framework/Core/TimeService.h"

namespace Korvel::Framework::Core
{
    TimeService::TimeService(std::function<float()> frameClock) : m_FrameClock(std::move(frameClock)) {}

    Engine::DateTime TimeService::UtcNow() const
    {
        return Engine::DateTime::UtcNow();
    }

    float TimeService::Time() const
    {
        // An empty callable is accepted and reads as 0.
        return m_FrameClock ? m_FrameClock() : 0.0f;
    }

    Engine::DateTime TimeService::StaticNow()
    {
        return Engine::DateTime::Now();
    }
} // namespace Korvel::Framework::Core
