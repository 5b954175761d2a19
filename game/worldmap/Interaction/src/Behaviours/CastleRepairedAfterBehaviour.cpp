/*
 * Turns a repaired castle from a paid barrier into an entry to the main screen. A fresh repair
 * comes through Trigger and a saved one through LoadProgress; both end in OnRepaired, which swaps
 * the behaviours and initializes the castle again a frame later.
 */
#include "game/Interaction/Behaviours/CastleRepairedAfterBehaviour.h"

#include "engine/async/Awaiters.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "game/Interaction/Behaviours/CurrencyBarrierBehaviour.h"
#include "game/Interaction/Behaviours/ShowMainScreenInteractionBehaviour.h"
#include "game/Interaction/IInteractableProgressData.h"
#include "game/Interaction/IMapInteractable.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void CastleRepairedAfterBehaviour::LoadProgress(IInteractableProgressData& progress, IInteractable& target)
    {
        // Loading cannot wait for a coroutine, so the swap runs on its own and finishes in a later
        // frame.
        if (!progress.Active())
            OnRepaired(&target).Forget();
    }

    Engine::Task<> CastleRepairedAfterBehaviour::Trigger(const InteractionResultsCollection&,
                                                         IInteractable* interactable)
    {
        co_await OnRepaired(interactable);
    }

    Engine::Task<> CastleRepairedAfterBehaviour::OnRepaired(IInteractable* target)
    {
        auto* mapObject = dynamic_cast<IMapInteractable*>(target);
        Engine::Component* mono = mapObject != nullptr ? mapObject->MonoObject() : nullptr;
        if (mono == nullptr || mono->Owner() == nullptr || m_GameContext == nullptr)
            co_return;
        // Taken before this behaviour is destroyed, as the context is still needed after the frame
        // wait.
        Boothstrap::IZelvanGameContext& context = *m_GameContext;
        // The castle may itself be destroyed during the wait; this reference can tell, a raw
        // pointer could not.
        const Engine::ObjectRef<Engine::Component> castle(mono);

        if (Engine::SceneObject* owner = Owner())
            if (auto* barrier = owner->GetComponent<CurrencyBarrierBehaviour>())
                Engine::Destroy(barrier);
        mono->Owner()->AddComponent<ShowMainScreenInteractionBehaviour>()->Initialize(context);
        // From here on only locals are used, no members.
        Engine::Destroy(this);

        // The object collects its steps again once the destroyed ones are gone.
        co_await Engine::NextFrame();
        Engine::Component* still = castle.Get();
        if (still == nullptr || still->IsDestroyPending())
            co_return;
        if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(still))
            initializable->Initialize(context);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
