/*
 * Registers four overloads under one animation event name and hands the argument to the matching
 * event object, so that the argument's type alone decides which listeners run.
 */
#include "framework/Events/AnimationEventTrigger.h"

namespace Korvel::Framework::Core::Events
{
    void AnimationEventTrigger::DescribeAnimationEvents(Engine::AnimationEvents<AnimationEventTrigger>& events)
    {
        using Self = AnimationEventTrigger;
        // The casts are needed because a bare &Self::OnAnimationEvent could mean any of the four
        // overloads; each cast fixes the parameter type with which Receive registers the handler.
        events.Receive("OnAnimationEvent", static_cast<void (Self::*)(int32_t)>(&Self::OnAnimationEvent))
            .Receive("OnAnimationEvent", static_cast<void (Self::*)(const std::string&)>(&Self::OnAnimationEvent))
            .Receive("OnAnimationEvent", static_cast<void (Self::*)(float)>(&Self::OnAnimationEvent))
            .Receive("OnAnimationEvent",
                     static_cast<void (Self::*)(const Engine::AnimationEvent&)>(&Self::OnAnimationEvent));
    }

    void AnimationEventTrigger::OnAnimationEvent(int32_t data)
    {
        m_IntCallback.Invoke(data);
    }

    void AnimationEventTrigger::OnAnimationEvent(const std::string& data)
    {
        m_StringCallback.Invoke(data);
    }

    void AnimationEventTrigger::OnAnimationEvent(float data)
    {
        m_FloatCallback.Invoke(data);
    }

    void AnimationEventTrigger::OnAnimationEvent(const Engine::AnimationEvent& data)
    {
        m_AnEventCallback.Invoke(data);
    }
} // namespace Korvel::Framework::Core::Events
