#pragma once

#include "engine/audio/IAudioBackend.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Audio
{
    // Plays the catalogue's clips on the audio device through SDL_mixer. A clip's file is
    // looked up in the clip folders in order, the first that has it wins; a clip whose file is
    // in none plays nothing (logged once). Effects take the request's volume (pitch, position
    // and ducking are not heard); a connection names the catalogue clip played as the music
    // loop (one track: its track index and synchronisation are not heard), and asking again for
    // the loop that plays leaves it playing. At most one is open at a time: it holds the device.
    class MixerBackend final : public IAudioBackend, public std::enable_shared_from_this<MixerBackend>
    {
    public:
        // Opens the device; null with the reason when there is none (or one is open already).
        static std::shared_ptr<MixerBackend> Open(std::vector<std::filesystem::path> clipFolders, std::string& error);
        // The mixer on the device when it opens, else the silent backend with one log line
        // saying why; either becomes the sound manager's backend. True when the device opened.
        static bool UseDeviceOrSilence(std::vector<std::filesystem::path> clipFolders);

        ~MixerBackend() override;
        MixerBackend(const MixerBackend&) = delete;
        MixerBackend& operator=(const MixerBackend&) = delete;

        void PlayEffect(const EffectRequest& request) override;
        void PlayConnection(const ConnectionRequest& request) override;
        void MuteSounds(bool mute) override;
        void MuteMusic(bool mute) override;
        void PauseMusic(bool pause) override;

        // The file a clip would play from; empty when no folder has it.
        std::filesystem::path Locate(const std::string& file) const;

    private:
        struct Chunks;
        struct Channels;

        explicit MixerBackend(std::vector<std::filesystem::path> clipFolders);
        void StartEffect(const EffectRequest& request);
        void StartMusic();
        static void ChannelFinished(int channel);

        std::vector<std::filesystem::path> m_ClipFolders;
        std::unique_ptr<Chunks> m_Chunks;
        std::shared_ptr<Channels> m_Channels;
        // The set last asked for, played again when the music is switched back on.
        std::string m_Connection;
        std::string m_PlayingFile;
        bool m_MusicMuted = false;
        bool m_MusicPaused = false;
    };
} // namespace Engine::Audio
