#pragma once

#include "engine/core/Vector3.h"

#include <functional>

namespace Scripts::Utils
{
    // Wide lines for developers' overlays: parallel one-pixel segments covering the width in
    // screen pixels. There is no editor here, so the segments go to a line callback.
    class GizmosHelper
    {
    public:
        using LineCallback = std::function<void(Engine::Vector3 from, Engine::Vector3 to)>;

        static void SetLineCallback(LineCallback callback);
        // A width rounding up to 0 draws one plain line, one rounding up below 0 nothing; without a main
        // camera it logs and draws nothing.
        static void DrawLine(Engine::Vector3 p1, Engine::Vector3 p2, float width);
    };
} // namespace Scripts::Utils
