#pragma once

#include "engine/core/Vector2.h"
#include "engine/reflect/Describe.h"

// A 2D vector in designer files and saved records: {"x": 3, "y": 5}; a component left out
// keeps its value.
template <> constexpr auto Engine::Reflect::Describe<Engine::Vector2>()
{
    return Record<Engine::Vector2>("Vector2").Field("x", &Engine::Vector2::x).Field("y", &Engine::Vector2::y);
}
