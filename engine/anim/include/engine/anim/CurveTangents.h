#pragma once

#include "engine/anim/AnimationCurve.h"

#include <vector>

namespace Engine
{
    // The tangents a key gets when it is added without any of its own: smooth through its
    // neighbours (the slope from the previous key to the next), and along its only segment at
    // either end, so that two keys make a straight line. The keys must be sorted by time.
    void SmoothTangents(std::vector<Keyframe>& keys);

    // Both tangents infinite: the curve holds each key's value until the next key.
    void StepTangents(std::vector<Keyframe>& keys);
} // namespace Engine
