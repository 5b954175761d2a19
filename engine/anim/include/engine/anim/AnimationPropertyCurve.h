#pragma once

#include "engine/anim/AnimationCurve.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
    // What a clip's curve drives on its object: a part of the local position or scale, or
    // a channel of the tint of the object's sprite.
    enum class AnimatedProperty
    {
        PositionX,
        PositionY,
        PositionZ,
        ScaleX,
        ScaleY,
        ScaleZ,
        ColorR,
        ColorG,
        ColorB,
        ColorA,
    };

    // The name a file gives the property ("position.x", "scale.y", "color.a", ...).
    std::optional<AnimatedProperty> AnimatedPropertyNamed(std::string_view name);

    // One curve of a clip: the value of a property over the clip's time, on the animated
    // object or on the object at Path below it ("Figure", "Body/Arm").
    struct AnimationPropertyCurve
    {
        std::string Path;
        AnimatedProperty Property = AnimatedProperty::PositionX;
        AnimationCurve Curve;
    };
} // namespace Engine
