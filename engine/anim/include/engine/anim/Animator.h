#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"

#include <cstddef>
#include <string>

namespace Engine
{
    // The animator of an object. For now it carries no state machine: the events its
    // clips would raise are sent through SendEvent, and reach every component of the
    // object with a function bound to the event's name (AnimationEvents.h).
    class Animator : public Behaviour<Animator>
    {
    public:
        // Returns how many components ran the event; none while the object is destroyed.
        size_t SendEvent(const AnimationEvent& event);
        size_t SendEvent(std::string functionName) { return SendEvent(AnimationEvent::Named(std::move(functionName))); }

        float speed = 1.0f;
    };
} // namespace Engine
