#pragma once

#include "engine/core/Component.h"
#include "framework/Screens/Core/IInputBlocker.h"

namespace Korvel::Framework::Screens
{
    // A full-screen layer (an invisible image that catches touches) that keeps every touch away
    // from the screens while the stack processes its operations. Its object needs a layout
    // rectangle.
    class InputBlocker : public Engine::Behaviour<InputBlocker>, public Core::IInputBlocker
    {
    public:
        // Up (active, drawn last under its parent, so it catches touches first) or down.
        void SetBlocker(bool active) override;
        // Moves it under the parent and stretches it over the whole parent.
        void SetParent(Engine::UI::LayoutRect* parent) override;
    };
} // namespace Korvel::Framework::Screens
