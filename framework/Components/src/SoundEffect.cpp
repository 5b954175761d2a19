/*
 * Plays a sound picked at random from one of three name lists, for events, enabling and disabling.
 * PlayRandom picks, PlaySound waits out Delay where the object is active, and PlayNow chooses
 * between a plain effect and one capped under groupID. A name containing GroupMarker is loaded as
 * a group clip, with the marker stripped first.
 */
#include "framework/Components/SoundEffect.h"

#include "engine/async/Routine.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"

namespace Korvel::Framework::Components
{
    namespace
    {
        bool IsGroupReference(const std::string& name)
        {
            return name.find(SoundEffect::GroupMarker) != std::string::npos;
        }

        std::string WithoutMarker(std::string name)
        {
            const std::string marker = SoundEffect::GroupMarker;
            // The search resumes where the last marker was cut, so adjacent ones go too: with "#"
            // as marker, "a##b" becomes "ab". The marker must not be empty, since find would then
            // match forever.
            for (size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at))
                name.erase(at, marker.size());
            return name;
        }

        std::shared_ptr<const Engine::Audio::AudioClip> Resolve(const std::string& efect)
        {
            return IsGroupReference(efect) ? Engine::Audio::SoundManager::LoadGroupClip(WithoutMarker(efect))
                                           : Engine::Audio::SoundManager::LoadClip(efect);
        }

    } // namespace

    void SoundEffect::Start()
    {
        if (auto* button = GetComponent<Engine::UI::Button>())
            button->onClick.AddListener(Engine::Delegate<void()>(this, &SoundEffect::EventSound));
    }

    float SoundEffect::VolumeArgument() const
    {
        return UseCustomVolume ? Volume : Engine::Audio::SoundManager::Default;
    }

    void SoundEffect::PlayRandom(const std::vector<std::string>& sounds)
    {
        if (sounds.empty())
            return;
        // A fresh generator of its own per pick: a sound never moves the engine's seeded
        // sequence, so a seeded battle plays out the same whatever was tapped or heard.
        Engine::RandomGenerator pick = Engine::RandomGenerator::FromEntropy();
        // This relies on Range leaving out its upper bound: three names give index 0, 1 or 2.
        const std::string& chosen = sounds[static_cast<size_t>(pick.Range(0, static_cast<int32_t>(sounds.size())))];
        // An empty entry takes part in the draw and means silence, so one name beside one empty
        // entry sounds about half the time.
        if (!chosen.empty())
            PlaySound(chosen);
    }

    void SoundEffect::EventSound()
    {
        PlayRandom(OnEventSounds);
    }

    void SoundEffect::Play()
    {
        // Each list draws on its own, so one call can start up to three sounds.
        PlayRandom(OnEventSounds);
        PlayRandom(OnEnableSounds);
        PlayRandom(OnDisableSounds);
    }

    void SoundEffect::PlayOnEnable()
    {
        PlayRandom(OnEnableSounds);
    }
    void SoundEffect::PlayOnDisable()
    {
        PlayRandom(OnDisableSounds);
    }

    void SoundEffect::PlaySound(const std::string& efect)
    {
        if (IsDestroyed())
            return;
        // A disabling object is no longer active, so its sound never waits.
        if (Delay > 0 && Owner() != nullptr && Owner()->ActiveInHierarchy())
        {
            StartRoutine(PlayAfterDelay(efect));
            return;
        }
        PlayNow(efect);
    }

    // Stopped with the object's other routines when it is deactivated: nothing sounds.
    Engine::Routine SoundEffect::PlayAfterDelay(std::string efect)
    {
        // The name is a by-value parameter kept in the coroutine's frame; a reference could dangle
        // once the caller returns during the wait.
        co_yield Engine::Routine::WaitSeconds{static_cast<double>(Delay)};
        PlayNow(efect);
    }

    void SoundEffect::PlayNow(const std::string& efect)
    {
        if (efect.empty())
            return;
        if (groupID.empty())
            PlayEffect(efect);
        else
            PlayCappedEffect(efect, groupID);
    }

    void SoundEffect::PlayEffect(const std::string& efect)
    {
        const float volume = VolumeArgument();
        const float pitch = Engine::Audio::SoundManager::Default;
        // Only a group reference needs its clip resolved here; a plain name goes to the manager as
        // it is.
        if (IsGroupReference(efect))
            Engine::Audio::SoundManager::PlayEffect(Resolve(efect), false, 0, volume, pitch);
        else
            Engine::Audio::SoundManager::PlayEffect(efect, false, 0, volume, pitch);
    }

    void SoundEffect::PlayCappedEffect(const std::string& efect, const std::string& cap)
    {
        Engine::Audio::SoundManager::PlayCapped(cap, Resolve(efect), VolumeArgument(),
                                                Engine::Audio::SoundManager::Default);
    }
} // namespace Korvel::Framework::Components
