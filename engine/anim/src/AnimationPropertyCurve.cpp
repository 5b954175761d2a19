/*
 * Maps text names of animated properties to their enum values through a fixed table.
 */
#include "engine/anim/AnimationPropertyCurve.h"

#include <utility>

namespace Engine
{
    // The match is exact and case-sensitive: "scale.y" gives ScaleY, while "Scale.Y" or "scale"
    // gives none. A new property needs a row in the table before it can be found by name.
    std::optional<AnimatedProperty> AnimatedPropertyNamed(std::string_view name)
    {
        static constexpr std::pair<std::string_view, AnimatedProperty> Names[] = {
            {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
            {"position.z", AnimatedProperty::PositionZ}, {"scale.x", AnimatedProperty::ScaleX},
            {"scale.y", AnimatedProperty::ScaleY},       {"scale.z", AnimatedProperty::ScaleZ},
            {"color.r", AnimatedProperty::ColorR},       {"color.g", AnimatedProperty::ColorG},
            {"color.b", AnimatedProperty::ColorB},       {"color.a", AnimatedProperty::ColorA},
        };
        for (const auto& [text, property] : Names)
            if (text == name)
                return property;
        return std::nullopt;
    }
} // namespace Engine
