#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace Korvel::Framework::Core::Events
{
    // Template-bound events with one argument (bound listeners are copied with their
    // object; code listeners are not).
    class IntVeyraEvent : public Engine::UI::UiEvent<int32_t>
    {
    };

    class FloatVeyraEvent : public Engine::UI::UiEvent<float>
    {
    };

    class StringVeyraEvent : public Engine::UI::UiEvent<const std::string&>
    {
    };

    class BoolVeyraEvent : public Engine::UI::UiEvent<bool>
    {
    };

    class AnimationEventCallback : public Engine::UI::UiEvent<const Engine::AnimationEvent&>
    {
    };
} // namespace Korvel::Framework::Core::Events
