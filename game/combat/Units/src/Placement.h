#pragma once

#include "game/Units/CombatTypes.h"

#include "engine/core/Vector3.h"

namespace Engine
{
    class Component;
}

// Where units and cells stand in the world.
namespace Scripts::Runtime::Units::Placement
{
    Engine::Vector3 WorldPosition(const Engine::Component* component);
    void SetWorldPosition(Engine::Component& component, Engine::Vector3 position);
    float WorldX(const Cell* cell);
    // Puts the component's object onto the cell at once.
    void MoveOnto(Engine::Component& component, const Cell* cell);
    void SetGraphicScaleX(Engine::Transform* graphicRoot, float scaleX);
} // namespace Scripts::Runtime::Units::Placement
