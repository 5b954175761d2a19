#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::Audio
{
    // Lowering the other sounds while an effect plays.
    struct Ducking
    {
        float Setting = 0;
        float DuckVolume = 0;
        float DuckPitch = 1;
    };

    // One effect as the sound manager hands it on; volume and pitch are already resolved
    // from the "default" sentinel.
    struct EffectRequest
    {
        std::shared_ptr<const AudioClip> Clip;
        bool Loop = false;
        float Delay = 0;
        float Volume = 1;
        float Pitch = 1;
        Vector3 Position;
        std::function<void()> OnEnd;
        Ducking Duck;
        // Empty unless played capped.
        std::string CapId;
    };

    // A named set of music tracks (a "connection") to switch to.
    struct ConnectionRequest
    {
        std::string Name;
        // Start the new track at the playing track's time rather than from the beginning.
        bool Synchronised = false;
        int TrackIndex = 0;
    };

    class IAudioBackend
    {
    public:
        virtual ~IAudioBackend() = default;
        virtual void PlayEffect(const EffectRequest& request) = 0;
        virtual void PlayConnection(const ConnectionRequest& request) = 0;
        // The player's switches, told whenever they change and when the backend is set: muted
        // effects stop sounding, muted music goes quiet and comes back with the last set asked.
        virtual void MuteSounds(bool) {}
        virtual void MuteMusic(bool) {}
        // The music holds its place while paused and goes on from there when resumed.
        virtual void PauseMusic(bool) {}
    };
} // namespace Engine::Audio
