#pragma once

#include "engine/anim/AnimationPropertyCurve.h"

#include <optional>

namespace Engine
{
    class SceneObject;
}

// The properties a clip's curves drive, read and written on a scene object: the transform's
// local position and scale, and the tint of the object's sprite.
namespace Engine::AnimatedProperties
{
    // None when the object has nothing to drive (a tint on an object without a sprite).
    std::optional<float> Read(const SceneObject& object, AnimatedProperty property);
    void Write(SceneObject& object, AnimatedProperty property, float value);
} // namespace Engine::AnimatedProperties
