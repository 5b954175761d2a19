/*
 * Reads and writes a single float of a scene object, picked by an AnimatedProperty. Position and
 * scale go through the object's transform, everything else through the colour of its sprite
 * renderer. Both directions take the whole vector or colour as a copy and pick one component of it
 * by reference. Write then hands the whole value back through the setter, so the other components
 * keep what they had.
 */
#include "AnimatedProperties.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine::AnimatedProperties
{
    namespace
    {
        // Returns a reference into the caller's vector, so one helper serves both reading and
        // assigning. Any axis other than 0 or 1 means z.
        float& Part(Vector3& vector, int axis)
        {
            return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z;
        }

        float& Channel(Color& color, AnimatedProperty property)
        {
            switch (property)
            {
            case AnimatedProperty::ColorR:
                return color.r;
            case AnimatedProperty::ColorG:
                return color.g;
            case AnimatedProperty::ColorB:
                return color.b;
            // ColorA lands here, and so would a position or a scale, so callers must sort those
            // out first.
            default:
                return color.a;
            }
        }

        int Axis(AnimatedProperty property)
        {
            switch (property)
            {
            case AnimatedProperty::PositionX:
            case AnimatedProperty::ScaleX:
                return 0;
            case AnimatedProperty::PositionY:
            case AnimatedProperty::ScaleY:
                return 1;
            default:
                return 2;
            }
        }

        bool IsPosition(AnimatedProperty property)
        {
            return property == AnimatedProperty::PositionX || property == AnimatedProperty::PositionY ||
                   property == AnimatedProperty::PositionZ;
        }

        bool IsScale(AnimatedProperty property)
        {
            return property == AnimatedProperty::ScaleX || property == AnimatedProperty::ScaleY ||
                   property == AnimatedProperty::ScaleZ;
        }
    } // namespace

    std::optional<float> Read(const SceneObject& object, AnimatedProperty property)
    {
        if (IsPosition(property) || IsScale(property))
        {
            const Transform* transform = object.GetTransform();
            Vector3 value = IsPosition(property) ? transform->LocalPosition() : transform->LocalScale();
            return Part(value, Axis(property));
        }
        // Whatever is neither position nor scale counts as a tint, which needs a sprite renderer.
        const auto* sprite = object.GetComponent<Render::SpriteRenderer>();
        if (sprite == nullptr)
            return std::nullopt;
        Color color = sprite->GetColor();
        return Channel(color, property);
    }

    void Write(SceneObject& object, AnimatedProperty property, float value)
    {
        Transform* transform = object.GetTransform();
        if (IsPosition(property))
        {
            // Writing 5 to PositionY turns (1, 2, 3) into (1, 5, 3).
            Vector3 position = transform->LocalPosition();
            Part(position, Axis(property)) = value;
            transform->SetLocalPosition(position);
        }
        else if (IsScale(property))
        {
            Vector3 scale = transform->LocalScale();
            Part(scale, Axis(property)) = value;
            transform->SetLocalScale(scale);
        }
        else if (auto* sprite = object.GetComponent<Render::SpriteRenderer>())
        {
            // Without a sprite renderer the write does nothing, matching the empty result of Read.
            Color color = sprite->GetColor();
            Channel(color, property) = value;
            sprite->SetColor(color);
        }
    }
} // namespace Engine::AnimatedProperties
