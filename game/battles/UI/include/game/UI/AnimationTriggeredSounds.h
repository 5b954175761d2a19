#pragma once

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "framework/Components/SoundEffect.h"

#include <cstdint>
#include <vector>

namespace Scripts::UI
{
    // Plays one of its sound components by index, from events on the object's animations.
    class AnimationTriggeredSounds : public Engine::Behaviour<AnimationTriggeredSounds>,
                                     public Engine::ReceivesAnimationEvents<AnimationTriggeredSounds>
    {
    public:
        std::vector<Engine::ObjectRef<Korvel::Framework::Components::SoundEffect>> Sounds;

        // An id outside the list (negative too) is logged as an error and plays nothing; a
        // missing entry plays nothing.
        void PlaySoundEffect(int32_t id);

        static void DescribeAnimationEvents(Engine::AnimationEvents<AnimationTriggeredSounds>& events)
        {
            events.Receive("PlaySoundEffect", &AnimationTriggeredSounds::PlaySoundEffect);
        }
    };
} // namespace Scripts::UI
