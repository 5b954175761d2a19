#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/reflect/JsonFwd.h"

// A designer curve in files: {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0,
// "inWeight": 0.333, "outWeight": 0.333, "weightedMode": 0}]}. Only "time" and "value" are
// needed; a key left without the others gets flat tangents, third weights and no weighting.
// "inf" or "-inf" as a tangent makes a step. Keys are sorted by time when read.
template <> struct Engine::Reflect::JsonConverter<Engine::AnimationCurve>
{
    static void Write(const Engine::AnimationCurve& curve, Json::Any& out);
    static void Read(const Json::Any& in, Engine::AnimationCurve& curve);
};
