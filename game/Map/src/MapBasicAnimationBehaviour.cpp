#include "game/Map/Interaction/MapBasicAnimationBehaviour.h"

#include "engine/async/Awaiters.h"
#include "framework/Animation/AnimationBasic.h"
#include "game/Map/Interaction/InteractionResult.h"

#include <memory>

namespace Scripts::Runtime::Map::Interaction
{
    void MapBasicAnimationBehaviour::Setup(IInteractable*) {}

    Engine::Task<IInteractionResult*> MapBasicAnimationBehaviour::OnInteraction(IInteractable*)
    {
        co_await Play();
        co_return InteractionResult::Empty(false);
    }

    Engine::Task<> MapBasicAnimationBehaviour::Play()
    {
        Korvel::Framework::Animation::AnimationBasic* animation = Animation.Get();
        // Without a clip to play no completion would ever come: the step ends at once.
        if (animation == nullptr || animation->StartIndex < 0 ||
            animation->StartIndex >= static_cast<int>(animation->Animations.size()) ||
            animation->Animations[static_cast<size_t>(animation->StartIndex)] == nullptr)
            co_return;
        // The flag lives beside the handler, so the handler may outlive this frame safely.
        auto playing = std::make_shared<bool>(true);
        auto handler = std::make_shared<Engine::Event<Korvel::Framework::Animation::AnimationBasic*>::Handler>();
        const Engine::ObjectRef<Korvel::Framework::Animation::AnimationBasic> watched = animation;
        const std::weak_ptr<Engine::Event<Korvel::Framework::Animation::AnimationBasic*>::Handler> self = handler;
        *handler = [playing, self, watched](Korvel::Framework::Animation::AnimationBasic*)
        {
            *playing = false;
            const auto own = self.lock();
            if (auto* owner = watched.Get(); owner != nullptr && own != nullptr)
                owner->SIGNAL_ANIMATION_COMPLETED.Remove(*own);
        };
        animation->SIGNAL_ANIMATION_COMPLETED.Add(*handler);
        animation->PlayOnIndex();
        // An animation destroyed before its end never signals: stop waiting for it then.
        while (*playing && watched.Get() != nullptr)
            co_await Engine::NextFrame();
        if (auto* owner = watched.Get())
            owner->SIGNAL_ANIMATION_COMPLETED.Remove(*handler);
    }
} // namespace Scripts::Runtime::Map::Interaction
