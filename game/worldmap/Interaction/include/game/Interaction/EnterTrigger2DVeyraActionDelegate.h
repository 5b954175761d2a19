#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/world2d/ITriggerContact2D.h"

namespace Scripts::Runtime::Interaction
{
    // A designer-wired event that carries the other 2D collider.
    class Collider2DVeyraEvent : public Engine::UI::UiEvent<Engine::World2D::Collider2D&>
    {
    };

    // Hands the designer's actions each 2D collider that comes into its object's trigger; leaving
    // it tells nothing.
    class EnterTrigger2DVeyraActionDelegate : public Engine::Behaviour<EnterTrigger2DVeyraActionDelegate>,
                                              public Engine::World2D::ITriggerContact2D
    {
    public:
        Collider2DVeyraEvent Actions;

        void OnTriggerEnter2D(Engine::World2D::Collider2D& other) override { Actions.Invoke(other); }
        void OnTriggerExit2D(Engine::World2D::Collider2D&) override {}
    };
} // namespace Scripts::Runtime::Interaction
