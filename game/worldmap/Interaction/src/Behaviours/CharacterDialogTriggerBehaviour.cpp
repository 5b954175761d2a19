/*
 * Plays dialogue as the interaction itself, either the one configured on the object or a segment
 * named by the caller. Both paths get their screen through Holder, which depends on Initialize,
 * and both return an empty result, so no pick-up is reported.
 */
#include "game/Interaction/Behaviours/CharacterDialogTriggerBehaviour.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Popups/CharacterDialogDefinition.h"
#include "game/Popups/DialogueSegmentPlayer.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void CharacterDialogTriggerBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
    }

    // Gives a reference so callers need no null check; a missing locator or holder throws. Inside
    // the coroutines the exception surfaces through the task.
    Korvel::Framework::Screens::IScreenHolder& CharacterDialogTriggerBehaviour::Holder() const
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("CharacterDialogTriggerBehaviour is not initialized");
        return *holder;
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> CharacterDialogTriggerBehaviour::OnInteraction(IInteractable*)
    {
        co_await Screens::Popups::DialogueSegmentPlayer::PlayOrShow(
            Holder(), m_DialogueSegment.Value, m_CharacterDialogData, m_CharacterDialogDefinition.get());
        co_return InteractionResult::Empty(false);
    }

    // Plays only the given segment and ignores the configured dialogue. The key is taken by value,
    // so it stays valid while the coroutine is suspended.
    Engine::Task<std::shared_ptr<IInteractionResult>> CharacterDialogTriggerBehaviour::ShowDialogSegment(
        std::string segmentKey)
    {
        co_await Screens::Popups::DialogueSegmentPlayer::Play(Holder(), std::move(segmentKey));
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
