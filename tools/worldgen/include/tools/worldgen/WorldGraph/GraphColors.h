#pragma once

#include "engine/core/Color.h"
#include "engine/render/Color32.h"

namespace Geodrift::WorldGraph
{
    // The two colour forms of the generator: four floats, and four bytes.
    struct GraphColors
    {
        // Each byte over 255.
        static Engine::Color ToColor(Engine::Color32 color);
        // Each channel clamped to [0, 1], times 255, rounded half to even.
        static Engine::Color32 ToColor32(Engine::Color color);
        // The squared differences of the four channels sum to less than 1e-10.
        static bool Equal(const Engine::Color& a, const Engine::Color& b);
    };
} // namespace Geodrift::WorldGraph
