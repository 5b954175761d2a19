/*
 * Keeps one process-wide sound state and turns play calls into requests for the current backend. A
 * catalogue fills the clips by name and by group; a play call finds its clip, replaces default
 * markers with real values and goes through Send, which drops it while sounds are muted. Music
 * calls go straight to the backend. The mute and pause flags are stored here as well as passed on,
 * so that a backend installed later can be brought to the same condition. The state has no lock.
 */
#include "engine/audio/SoundManager.h"

#include "engine/audio/SilentBackend.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/reflect/Json.h"
#include "engine/runtime/Time.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Engine::Audio
{
    namespace
    {
        struct State
        {
            std::map<std::string, std::shared_ptr<const AudioClip>> Clips;
            // Holds the same clip objects as Clips, not copies. A clip without a group is absent
            // here and can be found by name alone.
            std::map<std::string, std::vector<std::shared_ptr<const AudioClip>>> Groups;
            // For each cap id, the realtime second before which PlayCapped refuses to play again.
            std::map<std::string, float> CappedUntil;
            // Starting with a silent backend, and putting one back when SetBackend gets null, lets
            // the other methods use Backend without a null check.
            std::shared_ptr<IAudioBackend> Backend = std::make_shared<SilentBackend>();
            bool Muted = false;
            bool MusicMuted = false;
            bool MusicPaused = false;
        };

        // The state is built on the first call, so code that runs during static initialisation can
        // already use it.
        State& Current()
        {
            static State state;
            return state;
        }

        // The comparison is exact: only the Default marker gives way to the fallback, and other
        // values pass through unclamped.
        float Resolve(float value, float fallback)
        {
            return value == SoundManager::Default ? fallback : value;
        }

        // True means the backend was given the request, not that anything was heard. A muted
        // effect is dropped rather than kept for later, and its OnEnd is not called.
        bool Send(EffectRequest request)
        {
            if (Current().Muted)
                return false;
            Current().Backend->PlayEffect(request);
            return true;
        }
    } // namespace

    void SoundManager::AddClip(AudioClip clip)
    {
        auto shared = std::make_shared<const AudioClip>(std::move(clip));
        State& state = Current();
        // The keys come from the shared clip because the parameter has been moved from by now.
        state.Clips[shared->Name] = shared;
        if (!shared->Group.empty())
            state.Groups[shared->Group].push_back(shared);
    }

    // Entries are checked into a local list first, and the first bad one throws, so a failed load
    // leaves the current clips as they were. An object without "clips" is valid and empties the
    // catalogue.
    void SoundManager::LoadCatalogueText(const std::string& text)
    {
        Reflect::Json::Any json;
        try
        {
            json = Reflect::Json::Any::parse(text);
        }
        catch (const std::exception& error)
        {
            // Rethrown as the same type as the other faults, so callers see one kind of error with
            // a readable reason.
            throw std::runtime_error(std::string("not JSON: ") + error.what());
        }
        if (!json.is_object())
            throw std::runtime_error("the catalogue is not a JSON object");
        std::vector<AudioClip> clips;
        if (json.contains("clips"))
        {
            const auto& list = json.at("clips");
            if (!list.is_array())
                throw std::runtime_error("\"clips\" is not a list");
            for (size_t i = 0; i < list.size(); ++i)
            {
                const auto& entry = list[i];
                // The index counts from zero: a bad file in the second entry reads "clips[1].file
                // is not a text".
                const std::string where = "clips[" + std::to_string(i) + "]";
                if (!entry.is_object() || !entry.contains("name") || !entry.at("name").is_string())
                    throw std::runtime_error(where + " has no \"name\" text");
                AudioClip clip;
                clip.Name = entry.at("name").get<std::string>();
                if (clip.Name.empty())
                    throw std::runtime_error(where + " has an empty name");
                if (entry.contains("file"))
                {
                    if (!entry.at("file").is_string())
                        throw std::runtime_error(where + ".file is not a text");
                    clip.File = entry.at("file").get<std::string>();
                }
                if (entry.contains("group"))
                {
                    if (!entry.at("group").is_string())
                        throw std::runtime_error(where + ".group is not a text");
                    clip.Group = entry.at("group").get<std::string>();
                }
                if (entry.contains("length"))
                {
                    // A length of 0 is accepted. PlayCapped uses this value to decide how long an
                    // id stays blocked.
                    if (!entry.at("length").is_number() || entry.at("length").get<double>() < 0)
                        throw std::runtime_error(where + ".length is not a number of seconds");
                    clip.Length = entry.at("length").get<float>();
                }
                // Names must be unique because Clips keeps one clip per name; a repeat would
                // silently replace the earlier entry.
                for (const AudioClip& earlier : clips)
                    if (earlier.Name == clip.Name)
                        throw std::runtime_error(where + " repeats the name \"" + clip.Name + "\"");
                clips.push_back(std::move(clip));
            }
        }
        // Only a whole valid catalogue replaces the clips.
        Current().Clips.clear();
        // AddClip appends to groups, so without this a reload would mix old members with new ones.
        // Clips already handed out live on through their shared pointers, and running caps are
        // left alone.
        Current().Groups.clear();
        for (AudioClip& clip : clips)
            AddClip(std::move(clip));
    }

    // A missing file counts as success and returns before the clips are touched. A bad catalogue
    // is logged and gives false, so its exception does not reach the caller.
    bool SoundManager::LoadCatalogue(const std::filesystem::path& contentRoot)
    {
        const std::filesystem::path file = contentRoot / CatalogueFile;
        std::ifstream in(file);
        if (!in)
        {
            Log::Get("Engine.Audio.SoundManager").Debug("No sound catalogue at {}; no clips.", file.string());
            return true;
        }
        std::stringstream text;
        text << in.rdbuf();
        try
        {
            LoadCatalogueText(text.str());
            return true;
        }
        catch (const std::exception& error)
        {
            Log::Get("Engine.Audio.SoundManager")
                .Error("The sound catalogue {} is not valid: {}", file.string(), error.what());
            return false;
        }
    }

    // An unknown name gives null, which the play methods answer with false, so the result can be
    // passed on unchecked.
    std::shared_ptr<const AudioClip> SoundManager::LoadClip(const std::string& name)
    {
        const auto& clips = Current().Clips;
        const auto found = clips.find(name);
        if (found == clips.end())
        {
            Log::Get("Engine.Audio.SoundManager").Debug("No clip named \"{}\".", name);
            return nullptr;
        }
        return found->second;
    }

    std::shared_ptr<const AudioClip> SoundManager::LoadGroupClip(const std::string& group)
    {
        const auto& groups = Current().Groups;
        const auto found = groups.find(group);
        if (found == groups.end() || found->second.empty())
        {
            Log::Get("Engine.Audio.SoundManager").Debug("No clip in the group \"{}\".", group);
            return nullptr;
        }
        const auto& members = found->second;
        // The index is valid only if Range leaves out its upper bound: three members need 0, 1 or
        // 2. The empty check above keeps the range from being 0 to 0.
        return members[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(members.size())))];
    }

    // A null clip gives false without calling onEnd. With the silent backend an unlooped effect
    // runs onEnd before this returns, so the caller's own state must be ready before the call.
    bool SoundManager::PlayEffect(const std::shared_ptr<const AudioClip>& clip, bool loop, float delay, float volume,
                                  float pitch, Vector3 position, std::function<void()> onEnd, Ducking ducking)
    {
        if (clip == nullptr)
            return false;
        EffectRequest request;
        request.Clip = clip;
        request.Loop = loop;
        request.Delay = delay;
        request.Volume = Resolve(volume, DefaultVolume);
        request.Pitch = Resolve(pitch, DefaultPitch);
        request.Position = position;
        request.OnEnd = std::move(onEnd);
        request.Duck = ducking;
        return Send(std::move(request));
    }

    bool SoundManager::PlayEffect(const std::string& name, bool loop, float delay, float volume, float pitch,
                                  Vector3 position, std::function<void()> onEnd, Ducking ducking)
    {
        return PlayEffect(LoadClip(name), loop, delay, volume, pitch, position, std::move(onEnd), ducking);
    }

    // Lets an id sound again only after its last clip has had time to finish. Different ids do not
    // block each other, even with the same clip.
    bool SoundManager::PlayCapped(const std::string& id, const std::shared_ptr<const AudioClip>& clip, float volume,
                                  float pitch, Vector3 position)
    {
        if (clip == nullptr)
            return false;
        const float now = Time::RealtimeSinceStartup();
        // A new id starts at 0, so its first call passes. The reference stays valid when other ids
        // are added, as map elements do not move.
        float& until = Current().CappedUntil[id];
        if (now < until)
            return false;
        EffectRequest request;
        request.Clip = clip;
        request.Volume = Resolve(volume, DefaultVolume);
        request.Pitch = Resolve(pitch, DefaultPitch);
        request.Position = position;
        request.CapId = id;
        // The block starts only once the request is sent, so a call made while muted does not hold
        // up the first one after unmuting.
        if (!Send(request))
            return false;
        // A higher pitch shortens the clip: 0.2 seconds at pitch 2 blocks for 0.1, at pitch 0.5
        // for 0.4. A pitch of 0 or below uses the plain length, which avoids dividing by zero or
        // an end in the past.
        until = now + (request.Pitch > 0 ? clip->Length / request.Pitch : clip->Length);
        return true;
    }

    void SoundManager::PlayConnection(const std::string& name, bool synchronised, int trackIndex)
    {
        if (name.empty())
        {
            Log::Get("Engine.Audio.SoundManager").Debug("No music set named; the music stays as it is.");
            return;
        }
        // Sent even while music is muted or paused, so the backend knows which set to play once it
        // is switched on.
        Current().Backend->PlayConnection(ConnectionRequest{name, synchronised, trackIndex});
    }

    void SoundManager::MuteSounds(bool mute)
    {
        // Send reads this flag for new effects, and SetBackend repeats it to a later backend.
        Current().Muted = mute;
        Current().Backend->MuteSounds(mute);
    }
    bool SoundManager::SoundsMuted()
    {
        return Current().Muted;
    }
    void SoundManager::MuteMusic(bool mute)
    {
        Current().MusicMuted = mute;
        Current().Backend->MuteMusic(mute);
    }
    bool SoundManager::MusicMuted()
    {
        return Current().MusicMuted;
    }

    // Pausing and muting are separate flags, so resuming does not unmute.
    void SoundManager::PauseMusic()
    {
        Current().MusicPaused = true;
        Current().Backend->PauseMusic(true);
    }
    void SoundManager::ResumeMusic()
    {
        Current().MusicPaused = false;
        Current().Backend->PauseMusic(false);
    }
    bool SoundManager::IsMusicPaused()
    {
        return Current().MusicPaused;
    }

    // Null brings back the silent backend. The new backend is told all three flags, but not the
    // last music set, which is not stored here.
    void SoundManager::SetBackend(std::shared_ptr<IAudioBackend> backend)
    {
        State& state = Current();
        state.Backend = backend != nullptr ? std::move(backend) : std::make_shared<SilentBackend>();
        state.Backend->MuteSounds(state.Muted);
        state.Backend->MuteMusic(state.MusicMuted);
        state.Backend->PauseMusic(state.MusicPaused);
    }

    // The reference holds no ownership: do not keep it across SetBackend or Reset, which may
    // destroy the backend.
    IAudioBackend& SoundManager::Backend()
    {
        return *Current().Backend;
    }

    // Null while another kind of backend is installed, so it also tells whether the game is
    // running silent.
    SilentBackend* SoundManager::Silent()
    {
        return dynamic_cast<SilentBackend*>(Current().Backend.get());
    }

    void SoundManager::Reset()
    {
        // Assigning a fresh state drops clips, groups, caps and flags together and returns to a
        // silent backend; the old backend goes unless someone else holds it.
        Current() = State();
    }
} // namespace Engine::Audio
