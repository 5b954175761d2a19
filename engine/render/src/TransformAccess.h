#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderTypes.h"

// Where scene objects are: the one place the drawing code reads transforms.
namespace Engine::Render::TransformAccess
{
    // The map from the object's local space to world space (2D: position, rotation about
    // z, scale); the identity for an object without a transform.
    Affine2D LocalToWorld(const SceneObject& object);
    Vector3 WorldPosition(const SceneObject& object);
} // namespace Engine::Render::TransformAccess
