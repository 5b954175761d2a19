#pragma once

#include "engine/core/SceneObject.h"
#include "framework/Components/SoundEffect.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    // The sample clips the built-in templates play, by their names in audio/sounds.json.
    namespace TemplateClips
    {
        inline constexpr const char* Tap = "ui_click";
        inline constexpr const char* Victory = "victory";
        inline constexpr const char* Defeat = "defeat";
        inline constexpr const char* Spell = "spell";
        // The music set of the hub: the catalogue clip played as its loop.
        inline constexpr const char* Music = "music_loop";
    } // namespace TemplateClips

    // A sound effect on the object playing the clip on its events: each click of the object's
    // button, and each Play.
    inline Korvel::Framework::Components::SoundEffect* AddEventSound(Engine::SceneObject* object, const char* clip)
    {
        auto* sound = object->AddComponent<Korvel::Framework::Components::SoundEffect>();
        sound->OnEventSounds = {std::string(clip)};
        return sound;
    }
} // namespace Scripts::Runtime::Screens
