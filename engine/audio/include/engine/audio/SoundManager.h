#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Vector3.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Audio
{
    class SilentBackend;

    // The sound-manager statics. Clips come from the catalogue file; names and groups the
    // catalogue does not know play nothing and log at debug level.
    class SoundManager
    {
    public:
        // Stands for "the manager's default" in volume and pitch arguments.
        static constexpr float Default = std::numeric_limits<float>::max();
        static constexpr float DefaultVolume = 1.0f;
        static constexpr float DefaultPitch = 1.0f;
        static constexpr const char* CatalogueFile = "audio/sounds.json";

        // Reads <contentRoot>/audio/sounds.json; a missing file is an empty catalogue, a
        // malformed one is reported and leaves the catalogue empty.
        static bool LoadCatalogue(const std::filesystem::path& contentRoot);
        // The catalogue from JSON text; throws std::runtime_error with the reason.
        static void LoadCatalogueText(const std::string& text);
        static void AddClip(AudioClip clip);

        static std::shared_ptr<const AudioClip> LoadClip(const std::string& name);
        // A random clip of the group, drawn from the engine's seeded generator.
        static std::shared_ptr<const AudioClip> LoadGroupClip(const std::string& group);

        static bool PlayEffect(const std::shared_ptr<const AudioClip>& clip, bool loop = false, float delay = 0,
                               float volume = Default, float pitch = Default, Vector3 position = {},
                               std::function<void()> onEnd = {}, Ducking ducking = {});
        static bool PlayEffect(const std::string& name, bool loop = false, float delay = 0, float volume = Default,
                               float pitch = Default, Vector3 position = {}, std::function<void()> onEnd = {},
                               Ducking ducking = {});
        // One clip at a time under an id: while the last clip played under it still sounds
        // (its length over its pitch, in real time) a new one is dropped.
        static bool PlayCapped(const std::string& id, const std::shared_ptr<const AudioClip>& clip,
                               float volume = Default, float pitch = Default, Vector3 position = {});

        static void MuteSounds(bool mute);
        static bool SoundsMuted();
        // Switches the music to the named set of tracks (a connection), starting at the given
        // track; synchronised keeps the playing track's time. An empty name does nothing.
        static void PlayConnection(const std::string& name, bool synchronised = false, int trackIndex = 0);
        // The music switch; the backend keeps the asked set and plays it again when unmuted.
        static void MuteMusic(bool mute);
        static bool MusicMuted();
        // The global music pause (a video with its own sound holds the music meanwhile); apart
        // from the music switch, which it leaves as it is.
        static void PauseMusic();
        static void ResumeMusic();
        static bool IsMusicPaused();

        // The backend; the silent one until another is set.
        static void SetBackend(std::shared_ptr<IAudioBackend> backend);
        static IAudioBackend& Backend();
        // The silent backend when it is the one in use, else null.
        static SilentBackend* Silent();

        // Empty catalogue, a fresh silent backend, no caps, neither effects nor music muted, the
        // music not paused.
        static void Reset();
    };
} // namespace Engine::Audio
