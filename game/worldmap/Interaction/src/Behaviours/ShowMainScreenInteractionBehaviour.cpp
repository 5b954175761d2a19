/*
 * Asks the screen holder to close screens until the main screen's type is reached, and holds the
 * interaction until that operation has finished. Initialize stores only the locator; the holder
 * itself is looked up anew on each interaction.
 */
#include "game/Interaction/Behaviours/ShowMainScreenInteractionBehaviour.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/MainScreen.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void ShowMainScreenInteractionBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> ShowMainScreenInteractionBehaviour::OnInteraction(IInteractable*)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        const Engine::TypeInfo* hub = Screens::MainScreen::Type();
        // Both pointers are dereferenced in the next call, so a missing locator, holder or screen
        // type has to stop the interaction here.
        if (holder == nullptr || hub == nullptr)
            throw std::logic_error("ShowMainScreenInteractionBehaviour has no screen stack or main screen");
        co_await holder->CloseUntil(*hub, true)->WaitForFinish();
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
