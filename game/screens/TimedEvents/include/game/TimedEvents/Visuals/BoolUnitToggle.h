#pragma once

#include "engine/ui/UiEvent.h"

namespace Scripts::Runtime::TimedEvents
{
    // Two designer events fed one value: the first with it, the second with its negation.
    struct BoolUnitToggle
    {
        Engine::UI::UiEvent<bool> RealValueGroup;
        Engine::UI::UiEvent<bool> NegateValueGroup;

        void Toggle(bool value) const
        {
            RealValueGroup.Invoke(value);
            NegateValueGroup.Invoke(!value);
        }
    };
} // namespace Scripts::Runtime::TimedEvents
