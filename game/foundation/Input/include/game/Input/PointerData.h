#pragma once

#include "engine/core/Vector3.h"

namespace Scripts::Runtime::Input
{
    // A pointer gesture: where the pointer was when the event fired (screen pixels, z 0) and
    // whether the press that began the gesture was over the user interface.
    struct PointerData
    {
        Engine::Vector3 Position;
        bool IsOverUI = false;
    };
} // namespace Scripts::Runtime::Input
