#include "game/Interaction/Behaviours/MapBasicAnimationBehaviour.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/runtime/Time.h"
#include "framework/Animation/AnimationBasic.h"
#include "game/Interaction/InteractionResult.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Interaction::Behaviours
{
    using Korvel::Framework::Animation::AnimationBasic;

    void MapBasicAnimationBehaviour::Setup(IInteractable*) {}

    Engine::Task<std::shared_ptr<IInteractionResult>> MapBasicAnimationBehaviour::OnInteraction(IInteractable*)
    {
        co_await Play();
        co_return InteractionResult::Empty(false);
    }

    Engine::Task<> MapBasicAnimationBehaviour::Play()
    {
        AnimationBasic* animation = Animation.Get();
        // Without a clip to play no completion would ever come: the step ends at once.
        if (animation == nullptr || animation->StartIndex < 0 ||
            animation->StartIndex >= static_cast<int>(animation->Animations.size()) ||
            animation->Animations[static_cast<size_t>(animation->StartIndex)] == nullptr)
            co_return;
        const int64_t began = Engine::Time::FrameCount();
        const Engine::ObjectRef<AnimationBasic> watched = animation;
        Engine::Task<> ended;
        Engine::Event<AnimationBasic*>::Handler listener;
        Engine::CancellationRegistration destroyed;
        {
            // Only the listener and the destroy callback hold the end: an animation freed with
            // neither having run drops this wait instead of keeping it.
            Engine::TaskCompletionSource<> end;
            ended = end.GetTask();
            listener = [end](AnimationBasic*) mutable { end.TrySetResult(); };
            // An animation destroyed before its end never signals it.
            destroyed = animation->DestroyToken().Register([end]() mutable { end.TrySetResult(); });
        }
        animation->SIGNAL_ANIMATION_COMPLETED.Add(listener);
        animation->PlayOnIndex();
        co_await ended;
        destroyed.Dispose();
        if (AnimationBasic* owner = watched.Get())
            owner->SIGNAL_ANIMATION_COMPLETED.Remove(listener);
        // The interaction goes on at the update phase, not inside the animation's signal.
        co_await Engine::NextUpdateAfter(began);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
