#pragma once

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"
#include "framework/Events/VeyraEvents.h"

#include <cstdint>
#include <string>

namespace Korvel::Framework::Core::Events
{
    // Turns the animation events named "OnAnimationEvent" into template-bound events:
    // an event with an int, string or float argument raises the event of that type, one
    // without an argument raises m_AnEventCallback with the whole event.
    class AnimationEventTrigger : public Engine::Behaviour<AnimationEventTrigger>,
                                  public Engine::ReceivesAnimationEvents<AnimationEventTrigger>
    {
    public:
        static void DescribeAnimationEvents(Engine::AnimationEvents<AnimationEventTrigger>& events);

        void OnAnimationEvent(int32_t data);
        void OnAnimationEvent(const std::string& data);
        void OnAnimationEvent(float data);
        void OnAnimationEvent(const Engine::AnimationEvent& data);

        // For the template builders that bind its listeners.
        IntVeyraEvent& IntCallback() { return m_IntCallback; }

        StringVeyraEvent m_StringCallback;
        FloatVeyraEvent m_FloatCallback;
        AnimationEventCallback m_AnEventCallback;

    private:
        IntVeyraEvent m_IntCallback;
    };
} // namespace Korvel::Framework::Core::Events
