#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Describe.h"

// A 2D vector in designer files and saved records: {"x": 3, "y": 5}; a component left out
// keeps its value.
template <> constexpr auto Engine::Reflect::Describe<Engine::Vector2>()
{
    return Record<Engine::Vector2>("Vector2").Field("x", &Engine::Vector2::x).Field("y", &Engine::Vector2::y);
}

// A 3D vector (such as a cube offset on the hex grid) likewise: {"x": 1, "y": 0, "z": -1}.
template <> constexpr auto Engine::Reflect::Describe<Engine::Vector3>()
{
    return Record<Engine::Vector3>("Vector3")
        .Field("x", &Engine::Vector3::x)
        .Field("y", &Engine::Vector3::y)
        .Field("z", &Engine::Vector3::z);
}

// An integer 2D vector (such as a designer's min-max range) likewise: {"x": 20, "y": 40}.
template <> constexpr auto Engine::Reflect::Describe<Engine::Vector2Int>()
{
    return Record<Engine::Vector2Int>("Vector2Int")
        .Field("x", &Engine::Vector2Int::x)
        .Field("y", &Engine::Vector2Int::y);
}
