#pragma once

#include "engine/ui/Button.h"

// The toggle's own set, with or without telling its listeners.
namespace Scripts::UI::UISetExtensions
{
    // Nothing without a toggle.
    inline void Set(Engine::UI::Toggle* instance, bool value, bool sendCallback)
    {
        if (instance == nullptr)
            return;
        if (sendCallback)
            instance->SetIsOn(value);
        else
            instance->SetIsOnWithoutNotify(value);
    }
} // namespace Scripts::UI::UISetExtensions
