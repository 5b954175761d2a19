/*
 * Drives SDL_mixer through function pointers bound at run time, turning effect and connection
 * requests into mixer channels and one looping music track. Open loads the library, opens the
 * device and publishes the channel table that the mixer's callback needs; the destructor undoes
 * this in reverse. Effects go through StartEffect, at once or after an SDL timer, and their end
 * callbacks come back by way of ChannelFinished and the main thread. Music requests and unmuting
 * meet in StartMusic, which works from the stored connection name and the mute and pause flags.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/async/MainThread.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/MathCs.h"
#include "engine/core/SharedLibrary.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace Engine::Audio
{
    namespace
    {
        constexpr int Frequency = 44100;
        // Sizes both the mixer's channel allocation and the OnEnd table, so a channel number the
        // mixer hands out is also a valid index there.
        constexpr int MixChannels = 16;
        // Sample frames per mixing step: 1024 at 44100 Hz is about 23 ms, so a larger value delays
        // the start of sounds and a smaller one leaves less time to mix.
        constexpr int BufferFrames = 1024;

        // Maps 0 to 1 onto the mixer's integer scale, whose MIX_MAX_VOLUME is 128: 0.5 gives 64,
        // 0.3 gives 38 (38.4 rounded), and 1.5 is clamped first and gives 128.
        int MixVolume(float volume)
        {
            return MathCs::SaturatingCast<int>(std::round(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        }

        // SDL_mixer's functions, from the library opened with the first audio device: a run that
        // never opens one (every headless run) does not load it and its codecs.
        struct MixerLibrary
        {
            // Each pointer takes its type from the SDL_mixer header through decltype, which is not
            // evaluated, so naming the function here creates no link-time need for the library.
            decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
            decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
            decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
            decltype(&::Mix_ChannelFinished) ChannelFinished = nullptr;
            decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
            decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
            decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
            decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
            decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
            decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
            decltype(&::Mix_Volume) Volume = nullptr;
            decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
            decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
            decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
            decltype(&::Mix_PauseMusic) PauseMusic = nullptr;
            decltype(&::Mix_ResumeMusic) ResumeMusic = nullptr;
        };

        MixerLibrary OpenMixer()
        {
            // Static, so the library object outlives this call and the pointers bound from it stay
            // usable.
            static const SharedLibrary library("libSDL2_mixer-2.0.so.0");
            MixerLibrary mixer;
            library.Bind(mixer.OpenAudio, "Mix_OpenAudio");
            library.Bind(mixer.CloseAudio, "Mix_CloseAudio");
            library.Bind(mixer.AllocateChannels, "Mix_AllocateChannels");
            library.Bind(mixer.ChannelFinished, "Mix_ChannelFinished");
            library.Bind(mixer.HaltChannel, "Mix_HaltChannel");
            library.Bind(mixer.HaltMusic, "Mix_HaltMusic");
            library.Bind(mixer.FreeChunk, "Mix_FreeChunk");
            library.Bind(mixer.FreeMusic, "Mix_FreeMusic");
            library.Bind(mixer.LoadWAV, "Mix_LoadWAV");
            library.Bind(mixer.PlayChannel, "Mix_PlayChannel");
            library.Bind(mixer.Volume, "Mix_Volume");
            library.Bind(mixer.PlayingMusic, "Mix_PlayingMusic");
            library.Bind(mixer.LoadMUS, "Mix_LoadMUS");
            library.Bind(mixer.PlayMusic, "Mix_PlayMusic");
            library.Bind(mixer.PauseMusic, "Mix_PauseMusic");
            library.Bind(mixer.ResumeMusic, "Mix_ResumeMusic");
            return mixer;
        }

        // Throws std::runtime_error when SDL_mixer cannot be loaded; tried again on the next call.
        const MixerLibrary& Mixer()
        {
            // If OpenMixer throws, the static stays uninitialised and the next call runs it again;
            // once it has succeeded, later calls only return the table.
            static const MixerLibrary mixer = OpenMixer();
            return mixer;
        }
    } // namespace

    // The loaded sounds, by file; a file that did not load is kept as null so it is reported
    // once.
    struct MixerBackend::Chunks
    {
        // Keyed by the clip's File text, not the resolved path, so the folder search happens once
        // per file and its result holds for the backend's lifetime.
        std::map<std::string, Mix_Chunk*> Effects;
        Mix_Music* Music = nullptr;

        // Must run while the device is still open and after playback is halted, since the mixer
        // reads these buffers while they sound.
        ~Chunks()
        {
            for (auto& [file, chunk] : Effects)
                if (chunk != nullptr)
                    Mixer().FreeChunk(chunk);
            if (Music != nullptr)
                Mixer().FreeMusic(Music);
        }
    };

    // The end callbacks of the playing channels. The mixer tells a channel's end on its own
    // thread, so the callback is handed to the main thread.
    struct MixerBackend::Channels
    {
        // Guards OnEnd, which StartEffect fills and the mixer's thread empties.
        std::mutex Lock;
        std::vector<std::function<void()>> OnEnd = std::vector<std::function<void()>>(MixChannels);
    };

    namespace
    {
        // The open backend's channels, for the mixer's plain callback.
        std::weak_ptr<void> s_OpenChannels;
        // Guards s_Open and s_OpenChannels, the latter being read from the mixer's thread. The
        // pointer is typed void because Channels is a private type that cannot be named at this
        // scope.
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
        try
        {
            // Called only to make a load failure surface here as an error text; after it succeeds,
            // the later Mixer() calls have their table and do not throw.
            Mixer();
        }
        catch (const std::runtime_error& failure)
        {
            error = failure.what();
            return nullptr;
        }
        // The timer subsystem is needed for delayed effects, which PlayEffect schedules with
        // SDL_AddTimer.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0)
        {
            error = SDL_GetError();
            return nullptr;
        }
        if (Mixer().OpenAudio(Frequency, AUDIO_S16SYS, 2, BufferFrames) != 0)
        {
            error = SDL_GetError();
            // SDL counts subsystem initialisations, so each successful init needs one matching
            // quit, here and in the destructor.
            SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
            return nullptr;
        }
        Mixer().AllocateChannels(MixChannels);
        // The constructor is private, which rules out make_shared; the object must still be owned
        // by a shared_ptr for weak_from_this in PlayEffect to work.
        std::shared_ptr<MixerBackend> backend(new MixerBackend(std::move(clipFolders)));
        {
            std::lock_guard lock(s_OpenLock);
            s_Open = true;
            // Published before the callback is installed below, so a channel that ends finds its
            // table.
            s_OpenChannels = backend->m_Channels;
        }
        Mixer().ChannelFinished(&MixerBackend::ChannelFinished);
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
        // Removed first because halting a channel also reports its end; the end callbacks of
        // effects cut off by the shutdown are therefore not posted.
        Mixer().ChannelFinished(nullptr);
        Mixer().HaltChannel(-1);
        Mixer().HaltMusic();
        // Freed between the halts and CloseAudio: nothing plays from the buffers any more, and the
        // mixer is still open to release them.
        m_Chunks.reset();
        Mixer().CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
        std::lock_guard lock(s_OpenLock);
        // Cleared last, so another Open is refused until the device has really been closed.
        s_Open = false;
        s_OpenChannels.reset();
    }

    void MixerBackend::ChannelFinished(int channel)
    {
        // Holding a shared pointer keeps the table alive for the rest of this call even if the
        // backend is destroyed meanwhile.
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
            // A moved-from std::function has an unspecified state, so the slot is emptied
            // explicitly and a callback is not delivered twice.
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
            // With the error_code overload, a path that cannot be examined counts as not found and
            // the search goes on, instead of throwing.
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
        // Holds a copy of the request, which outlives the caller's reference, and only a weak
        // pointer, so a waiting effect does not keep the backend and its device open.
        auto* pending = new Pending{weak_from_this(), request};
        // Seconds to whole milliseconds: 0.25 becomes 250.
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
                // Returning 0 tells SDL not to repeat the timer; a second firing would use the
                // freed request.
                return 0;
            },
            pending);
        // Without a timer the callback never takes ownership, so the request is freed here and the
        // effect starts at once instead of being lost.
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
            Mix_Chunk* chunk = path.empty() ? nullptr : Mixer().LoadWAV(path.string().c_str());
            if (chunk == nullptr)
                Log::Get("Engine.Audio.MixerBackend")
                    .Warning("The clip \"{}\" has no sound: {}", request.Clip->Name,
                             path.empty() ? "its file '" + file + "' is in no clip folder"
                                          : "'" + path.string() + "' does not load (" + SDL_GetError() + ")");
            // Stored even when null, which is what stops the next play of this file from searching
            // and logging again.
            found = m_Chunks->Effects.emplace(file, chunk).first;
        }
        if (found->second == nullptr)
            return;
        // The first -1 asks for any free channel. The last argument counts repeats: -1 loops until
        // halted, 0 plays once.
        const int channel = Mixer().PlayChannel(-1, found->second, request.Loop ? -1 : 0);
        if (channel < 0)
        {
            Log::Get("Engine.Audio.MixerBackend")
                .Debug("The clip \"{}\" is dropped: every channel is busy.", request.Clip->Name);
            return;
        }
        // Set after the start because the channel is known only then; it also replaces the volume
        // left by the channel's previous effect.
        Mixer().Volume(channel, MixVolume(request.Volume));
        std::lock_guard lock(m_Channels->Lock);
        m_Channels->OnEnd[static_cast<size_t>(channel)] = request.OnEnd;
    }

    void MixerBackend::PlayConnection(const ConnectionRequest& request)
    {
        // Remembered even while muted, so that MuteMusic(false) can start the set asked for in the
        // meantime.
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
        // Both tests matter: the name alone may belong to a track that has stopped. Paused music
        // still counts as playing, so asking for it again keeps its place.
        if (path.string() == m_PlayingFile && Mixer().PlayingMusic() != 0)
            return;
        Mixer().HaltMusic();
        if (m_Chunks->Music != nullptr)
            Mixer().FreeMusic(m_Chunks->Music);
        // Cleared before loading, so after a failed load or start the same file is tried again on
        // the next request.
        m_PlayingFile.clear();
        m_Chunks->Music = Mixer().LoadMUS(path.string().c_str());
        if (m_Chunks->Music == nullptr)
        {
            Log::Get("Engine.Audio.MixerBackend")
                .Warning("The music '{}' does not load ({}).", path.string(), SDL_GetError());
            return;
        }
        if (Mixer().PlayMusic(m_Chunks->Music, -1) == 0)
        {
            m_PlayingFile = path.string();
            // A track started during a pause is held at once and begins to sound when
            // PauseMusic(false) resumes it.
            if (m_MusicPaused)
                Mixer().PauseMusic();
        }
    }

    void MixerBackend::PauseMusic(bool pause)
    {
        m_MusicPaused = pause;
        if (pause)
            Mixer().PauseMusic();
        else
            Mixer().ResumeMusic();
    }

    void MixerBackend::MuteSounds(bool mute)
    {
        // Halts every channel, looping ones included, and each halted effect still reports its end
        // through ChannelFinished. Unmuting does nothing here, so halted effects do not return.
        if (mute)
            Mixer().HaltChannel(-1);
    }

    void MixerBackend::MuteMusic(bool mute)
    {
        m_MusicMuted = mute;
        if (mute)
        {
            Mixer().HaltMusic();
            // Forgetting the file makes unmuting load the set again and play it from the
            // beginning; a pause in force is kept in m_MusicPaused and applied to the new start.
            m_PlayingFile.clear();
            return;
        }
        StartMusic();
    }
} // namespace Engine::Audio
