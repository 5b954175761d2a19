/*
 * Lets calling code switch an input blocker on or off and move it under a layout rectangle through
 * an abstract interface.
 */
#pragma once

namespace Engine::UI
{
    class LayoutRect;
}

namespace Korvel::Framework::Screens::Core
{
    class IInputBlocker
    {
    public:
        virtual ~IInputBlocker() = default;
        virtual void SetBlocker(bool enabled) = 0;
        virtual void SetParent(Engine::UI::LayoutRect* parent) = 0;
    };
} // namespace Korvel::Framework::Screens::Core
