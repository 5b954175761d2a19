#pragma once

#include "engine/core/Color.h"

#include <cstdint>

namespace Engine
{
    // A colour in four bytes, the form pixels and vertex colours take.
    struct Color32
    {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 255;

        // Each channel clamped to [0, 1] (NaN as 0), times 255, rounded half to even.
        static Color32 From(const Color& color);
        Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

        friend bool operator==(const Color32&, const Color32&) = default;
    };
} // namespace Engine
