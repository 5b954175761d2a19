#pragma once

namespace Engine::PerlinNoise
{
    // Two-dimensional gradient noise, smooth and repeatable, in 0..1 (0.5 on whole-number
    // points). The same coordinates always give the same value.
    float At(float x, float y);
} // namespace Engine::PerlinNoise
