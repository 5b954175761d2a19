#pragma once

#include "engine/core/Component.h"

namespace Engine::World2D
{
    // Marks its object as the moving side of trigger contacts (the hero): it is moved by
    // code, never by forces. Its colliders touching trigger colliders raise the contact hooks.
    class Body2D : public Behaviour<Body2D>
    {
    protected:
        void OnEnable() override;
        void OnDisable() override;
    };
} // namespace Engine::World2D
