#include "engine/audio/MixerBackend.h"

#include "engine/async/MainThread.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/MathCs.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <system_error>

namespace Engine::Audio
{
    namespace
    {
        constexpr int Frequency = 44100;
        constexpr int MixChannels = 16;
        constexpr int BufferFrames = 1024;

        int MixVolume(float volume)
        {
            return MathCs::SaturatingCast<int>(std::round(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        }
    } // namespace

    // The loaded sounds, by file; a file that did not load is kept as null so it is reported
    // once.
    struct MixerBackend::Chunks
    {
        std::map<std::string, Mix_Chunk*> Effects;
        Mix_Music* Music = nullptr;

        ~Chunks()
        {
            for (auto& [file, chunk] : Effects)
                if (chunk != nullptr)
                    Mix_FreeChunk(chunk);
            if (Music != nullptr)
                Mix_FreeMusic(Music);
        }
    };

    // The end callbacks of the playing channels. The mixer tells a channel's end on its own
    // thread, so the callback is handed to the main thread.
    struct MixerBackend::Channels
    {
        std::mutex Lock;
        std::vector<std::function<void()>> OnEnd = std::vector<std::function<void()>>(MixChannels);
    };

    namespace
    {
        // The open backend's channels, for the mixer's plain callback.
        std::weak_ptr<void> s_OpenChannels;
        std::mutex s_OpenLock;
        bool s_Open = false;
    } // namespace

    MixerBackend::MixerBackend(std::vector<std::filesystem::path> clipFolders)
        : m_ClipFolders(std::move(clipFolders)), m_Chunks(std::make_unique<Chunks>()),
          m_Channels(std::make_shared<Channels>())
    {
    }

    std::shared_ptr<MixerBackend> MixerBackend::Open(std::vector<std::filesystem::path> clipFolders, std::string& error)
    {
        {
            std::lock_guard lock(s_OpenLock);
            if (s_Open)
            {
                error = "an audio device is open already";
                return nullptr;
            }
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0)
        {
            error = SDL_GetError();
            return nullptr;
        }
        if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, BufferFrames) != 0)
        {
            error = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
            return nullptr;
        }
        Mix_AllocateChannels(MixChannels);
        std::shared_ptr<MixerBackend> backend(new MixerBackend(std::move(clipFolders)));
        {
            std::lock_guard lock(s_OpenLock);
            s_Open = true;
            s_OpenChannels = backend->m_Channels;
        }
        Mix_ChannelFinished(&MixerBackend::ChannelFinished);
        Log::Get("Engine.Audio.MixerBackend")
            .Info("Sound plays on the audio device ({}).", SDL_GetCurrentAudioDriver());
        return backend;
    }

    bool MixerBackend::UseDeviceOrSilence(std::vector<std::filesystem::path> clipFolders)
    {
        std::string error;
        std::shared_ptr<MixerBackend> mixer = Open(std::move(clipFolders), error);
        if (mixer == nullptr)
        {
            Log::Get("Engine.Audio.MixerBackend")
                .Warning("No audio device opened ({}); the game plays without sound.", error);
            SoundManager::SetBackend(std::make_shared<SilentBackend>());
            return false;
        }
        SoundManager::SetBackend(std::move(mixer));
        return true;
    }

    MixerBackend::~MixerBackend()
    {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        m_Chunks.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
        std::lock_guard lock(s_OpenLock);
        s_Open = false;
        s_OpenChannels.reset();
    }

    void MixerBackend::ChannelFinished(int channel)
    {
        std::shared_ptr<void> open;
        {
            std::lock_guard lock(s_OpenLock);
            open = s_OpenChannels.lock();
        }
        auto channels = std::static_pointer_cast<Channels>(open);
        if (channels == nullptr || channel < 0 || channel >= MixChannels)
            return;
        std::function<void()> onEnd;
        {
            std::lock_guard lock(channels->Lock);
            onEnd = std::move(channels->OnEnd[static_cast<size_t>(channel)]);
            channels->OnEnd[static_cast<size_t>(channel)] = nullptr;
        }
        if (onEnd)
            MainThread::Post(std::move(onEnd));
    }

    std::filesystem::path MixerBackend::Locate(const std::string& file) const
    {
        if (file.empty())
            return {};
        for (const auto& folder : m_ClipFolders)
        {
            std::error_code missing;
            const std::filesystem::path candidate = folder / file;
            if (std::filesystem::is_regular_file(candidate, missing))
                return candidate;
        }
        return {};
    }

    void MixerBackend::PlayEffect(const EffectRequest& request)
    {
        if (request.Delay <= 0)
        {
            StartEffect(request);
            return;
        }
        // The timer fires on its own thread; the effect starts on the main thread, if the
        // backend is still there.
        struct Pending
        {
            std::weak_ptr<MixerBackend> Backend;
            EffectRequest Request;
        };
        auto* pending = new Pending{weak_from_this(), request};
        const auto delay = MathCs::SaturatingCast<Uint32>(std::round(request.Delay * 1000.0f));
        const SDL_TimerID timer = SDL_AddTimer(
            delay,
            [](Uint32, void* param) -> Uint32
            {
                // Freed with the posted work, whether it runs or is dropped.
                std::shared_ptr<Pending> due(static_cast<Pending*>(param));
                MainThread::Post(
                    [due]
                    {
                        if (auto backend = due->Backend.lock())
                            backend->StartEffect(due->Request);
                    });
                return 0;
            },
            pending);
        if (timer == 0)
        {
            delete pending;
            StartEffect(request);
        }
    }

    void MixerBackend::StartEffect(const EffectRequest& request)
    {
        if (request.Clip == nullptr)
            return;
        const std::string& file = request.Clip->File;
        auto found = m_Chunks->Effects.find(file);
        if (found == m_Chunks->Effects.end())
        {
            const std::filesystem::path path = Locate(file);
            Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.string().c_str());
            if (chunk == nullptr)
                Log::Get("Engine.Audio.MixerBackend")
                    .Warning("The clip \"{}\" has no sound: {}", request.Clip->Name,
                             path.empty() ? "its file '" + file + "' is in no clip folder"
                                          : "'" + path.string() + "' does not load (" + Mix_GetError() + ")");
            found = m_Chunks->Effects.emplace(file, chunk).first;
        }
        if (found->second == nullptr)
            return;
        const int channel = Mix_PlayChannel(-1, found->second, request.Loop ? -1 : 0);
        if (channel < 0)
        {
            Log::Get("Engine.Audio.MixerBackend")
                .Debug("The clip \"{}\" is dropped: every channel is busy.", request.Clip->Name);
            return;
        }
        Mix_Volume(channel, MixVolume(request.Volume));
        std::lock_guard lock(m_Channels->Lock);
        m_Channels->OnEnd[static_cast<size_t>(channel)] = request.OnEnd;
    }

    void MixerBackend::PlayConnection(const ConnectionRequest& request)
    {
        m_Connection = request.Name;
        StartMusic();
    }

    void MixerBackend::StartMusic()
    {
        if (m_MusicMuted || m_Connection.empty())
            return;
        const auto clip = SoundManager::LoadClip(m_Connection);
        const std::filesystem::path path = clip != nullptr ? Locate(clip->File) : std::filesystem::path();
        if (path.empty())
        {
            Log::Get("Engine.Audio.MixerBackend")
                .Debug("The music set \"{}\" has no clip file; the music stays as it is.", m_Connection);
            return;
        }
        if (path.string() == m_PlayingFile && Mix_PlayingMusic() != 0)
            return;
        Mix_HaltMusic();
        if (m_Chunks->Music != nullptr)
            Mix_FreeMusic(m_Chunks->Music);
        m_PlayingFile.clear();
        m_Chunks->Music = Mix_LoadMUS(path.string().c_str());
        if (m_Chunks->Music == nullptr)
        {
            Log::Get("Engine.Audio.MixerBackend")
                .Warning("The music '{}' does not load ({}).", path.string(), Mix_GetError());
            return;
        }
        if (Mix_PlayMusic(m_Chunks->Music, -1) == 0)
        {
            m_PlayingFile = path.string();
            if (m_MusicPaused)
                Mix_PauseMusic();
        }
    }

    void MixerBackend::PauseMusic(bool pause)
    {
        m_MusicPaused = pause;
        if (pause)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
    }

    void MixerBackend::MuteSounds(bool mute)
    {
        if (mute)
            Mix_HaltChannel(-1);
    }

    void MixerBackend::MuteMusic(bool mute)
    {
        m_MusicMuted = mute;
        if (mute)
        {
            Mix_HaltMusic();
            m_PlayingFile.clear();
            return;
        }
        StartMusic();
    }
} // namespace Engine::Audio
