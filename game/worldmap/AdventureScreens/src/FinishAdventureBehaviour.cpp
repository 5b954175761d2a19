/*
 * Ends an adventure run once the player, asked by a popup, confirms it. Initialize fetches the two
 * services and has to run before OnInteraction, which throws without them. OnInteraction hands the
 * popup a callback that leads to EndAdventure, then waits for the popup to hide. The run itself
 * changes only inside that callback, so hiding the popup by another way leaves it as it was.
 */
#include "game/AdventureScreens/FinishAdventureBehaviour.h"

#include "framework/Core/Messages.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Adventure/IAdventureService.h"
#include "game/AdventureScreens/AdventureFinishedPopup.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/MainScreen.h"

#include <stdexcept>

namespace Scripts::Runtime::AdventureScreens
{
    void FinishAdventureBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
        m_AdventureService = context.ServiceLocator().Get<Adventure::IAdventureService>();
    }

    // Works only on its arguments, so the popup's callback can run it without keeping a pointer to
    // the behaviour.
    void FinishAdventureBehaviour::EndAdventure(Adventure::IAdventureService& adventure,
                                                Screens::IScreenHolderLocator& screens)
    {
        // The run is finished before the message goes out, so listeners react to a run that has
        // already ended. A null holder or hub type skips only the closing of screens.
        adventure.FinishAdventure();
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Adventure::ADVENTURE_FINISHED);
        Korvel::Framework::Screens::IScreenHolder* holder = screens.GetScreenHolder();
        const Engine::TypeInfo* hub = Screens::MainScreen::Type();
        if (holder != nullptr && hub != nullptr)
            holder->CloseUntil(*hub, true);
    }

    Engine::Task<std::shared_ptr<Interaction::IInteractionResult>> FinishAdventureBehaviour::OnInteraction(
        Interaction::IInteractable*)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr || m_AdventureService == nullptr)
            throw std::logic_error("FinishAdventureBehaviour is not initialized");
        AdventureFinishedPopupData data;
        // Copies both service members into the callback instead of capturing this.
        data.OnConfirmed = [adventure = m_AdventureService, screens = m_ScreenHolderLocator]
        { EndAdventure(*adventure, *screens); };
        auto operation = holder->Show(AdventureFinishedPopup::ID, std::move(data), true);
        co_await operation->WaitForHide();
        co_return Interaction::InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::AdventureScreens
