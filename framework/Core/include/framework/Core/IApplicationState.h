#pragma once

namespace Korvel::Framework::Core
{
    // Pause and focus changes of the application; the container does not call these.
    class IApplicationState
    {
    public:
        virtual ~IApplicationState() = default;
        virtual void ApplicationPause(bool pause) = 0;
        virtual void ApplicationFocus(bool focus) = 0;
    };
} // namespace Korvel::Framework::Core
