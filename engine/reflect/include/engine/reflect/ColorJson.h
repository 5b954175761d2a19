#pragma once

#include "engine/core/Color.h"
#include "engine/reflect/JsonFwd.h"

// A colour in designer files and saved records: {"r": 1, "g": 0.5, "b": 0, "a": 1}, the
// channels as floats; a channel left out keeps its value ("a" is 1 in a new colour).
template <> struct Engine::Reflect::JsonConverter<Engine::Color>
{
    static void Write(const Engine::Color& color, Json::Any& out);
    static void Read(const Json::Any& in, Engine::Color& color);
};
