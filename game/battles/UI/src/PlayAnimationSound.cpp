/*
 * Plays lists of sound clips when an animator state is entered or left. Both handlers hand their
 * list to PlayAll, which goes through it in a single call rather than spreading the clips over the
 * state's duration.
 */
#include "game/UI/PlayAnimationSound.h"

#include "engine/audio/SoundManager.h"

namespace Scripts::UI
{
    namespace
    {
        void PlayAll(const std::vector<std::shared_ptr<const Engine::Audio::AudioClip>>& clips)
        {
            using Engine::Audio::SoundManager;
            // Null entries are skipped, so a gap in a list does not stop the clips after it.
            for (const auto& clip : clips)
                if (clip != nullptr)
                    SoundManager::PlayEffect(clip, false, 0.0f, SoundManager::Default, SoundManager::Default,
                                             Engine::Vector3{}, {}, Engine::Audio::Ducking{0.0f, 0.0f, 1.0f});
        }
    } // namespace

    void PlayAnimationSound::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&)
    {
        PlayAll(OnEnter);
    }

    void PlayAnimationSound::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&)
    {
        PlayAll(OnExit);
    }
} // namespace Scripts::UI
