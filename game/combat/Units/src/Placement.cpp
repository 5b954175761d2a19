/*
 * Reads and writes world positions of components, cells included, through the transform of their
 * owner. TransformOf does the null checks for the position functions, so a missing component,
 * owner or transform reads as the zero vector and a write to it does nothing.
 */
#include "Placement.h"

#include "game/Combat/Grid/Cell.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Scripts::Runtime::Units::Placement
{
    namespace
    {
        Engine::Transform* TransformOf(const Engine::Component* component)
        {
            if (component == nullptr || component->Owner() == nullptr)
                return nullptr;
            return component->Owner()->GetTransform();
        }
    } // namespace

    Engine::Vector3 WorldPosition(const Engine::Component* component)
    {
        const Engine::Transform* transform = TransformOf(component);
        // The zero vector is also a valid place, so a caller that must tell "missing" from "at the
        // origin" has to test for itself.
        return transform != nullptr ? transform->Position() : Engine::Vector3{};
    }

    void SetWorldPosition(Engine::Component& component, Engine::Vector3 position)
    {
        if (Engine::Transform* transform = TransformOf(&component))
            transform->SetPosition(position);
    }

    float WorldX(const Cell* cell)
    {
        return WorldPosition(cell).x;
    }

    void MoveOnto(Engine::Component& component, const Cell* cell)
    {
        // Without this test a null cell would send the object to the world origin.
        if (cell != nullptr)
            SetWorldPosition(component, WorldPosition(cell));
    }

    void SetGraphicScaleX(Engine::Transform* graphicRoot, float scaleX)
    {
        // Y and z are set to 1, so other scaling on the graphic root is lost; -1 mirrors the
        // graphic.
        if (graphicRoot != nullptr)
            graphicRoot->SetLocalScale({scaleX, 1.0f, 1.0f});
    }
} // namespace Scripts::Runtime::Units::Placement
