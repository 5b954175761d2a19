#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Korvel::Framework::Components
{
    // Plays one effect name, picked at random from a list, when the object is enabled, when
    // it is disabled, and on events and clicks. A name holding "<Group>" asks for a random
    // clip of the group named by the rest of it.
    class SoundEffect : public Engine::Behaviour<SoundEffect>
    {
    public:
        static constexpr const char* GroupMarker = "<Group>";

        // Seconds of scaled game time before an effect sounds.
        float Delay = 0;
        std::vector<std::string> OnEnableSounds;
        std::vector<std::string> OnDisableSounds;
        std::vector<std::string> OnEventSounds;
        // When set, every effect of this component plays capped under it.
        std::string groupID;
        bool UseCustomVolume = false;
        float Volume = 0;

        void PlaySound(const std::string& efect);
        void EventSound();
        void Play();
        void PlayOnEnable();
        void PlayOnDisable();

        void PlayEffect(const std::string& efect);
        void PlayCappedEffect(const std::string& efect, const std::string& groupID);

    protected:
        void Start() override;
        void OnEnable() override { PlayOnEnable(); }
        void OnDisable() override { PlayOnDisable(); }

    private:
        void PlayRandom(const std::vector<std::string>& sounds);
        void PlayNow(const std::string& efect);
        Engine::Routine PlayAfterDelay(std::string efect);
        float VolumeArgument() const;
    };
} // namespace Korvel::Framework::Components
