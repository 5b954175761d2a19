#pragma once

namespace Korvel::Framework::Screens::Core
{
    class IScreenTransparency
    {
    public:
        virtual ~IScreenTransparency() = default;
        // Whether every screen on the stack is transparent.
        virtual void SetTransparency(bool transparent) = 0;
    };
} // namespace Korvel::Framework::Screens::Core
