/*
 * Plays a character dialogue as an after-step, once the condition of the base step is met.
 * Initialize supplies the screen holder locator, and Trigger completes only when the player call
 * does, so the step lasts as long as that call.
 */
#include "game/Interaction/Behaviours/CharacterDialogAfterBehaviour.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Popups/CharacterDialogDefinition.h"
#include "game/Popups/DialogueSegmentPlayer.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void CharacterDialogAfterBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
    }

    Engine::Task<> CharacterDialogAfterBehaviour::Trigger(const InteractionResultsCollection&, IInteractable*)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        // Fails loudly when Initialize was skipped or no screen holder exists yet, instead of
        // silently dropping the dialogue.
        if (holder == nullptr)
            throw std::logic_error("CharacterDialogAfterBehaviour is not initialized");
        co_await Screens::Popups::DialogueSegmentPlayer::PlayOrShow(
            *holder, m_DialogueSegment.Value, m_CharacterDialogData, m_CharacterDialogDefinition.get());
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
