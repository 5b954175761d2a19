#pragma once

namespace Korvel::Framework::Animation::TimeControler
{
    // A component whose timers can be restarted from outside.
    class IResetTimers
    {
    public:
        virtual ~IResetTimers() = default;
        virtual void ResetTimers() = 0;
        // Enabled, and on an active object.
        virtual bool isActiveAndEnabled() const = 0;
    };
} // namespace Korvel::Framework::Animation::TimeControler
