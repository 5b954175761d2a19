/*
 * Opens the dungeon hub when its door is used and then closes the map screen. Initialize must run
 * first to fetch the screen holder locator; OnInteraction asks it for the holder, waits until the
 * hub is shown and finishes with an empty result.
 */
#include "game/Dungeons/Interaction/ShowDungeonScreenBehaviour.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Map/MapScreen.h"
#include "game/Screens/DungeonMainScreen.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void ShowDungeonScreenBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> ShowDungeonScreenBehaviour::OnInteraction(IInteractable*)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        // Covers a missing locator as well as a locator without a holder, so the locator needs no
        // second check after the wait.
        if (holder == nullptr)
            throw std::logic_error("The dungeon hub door '" + Name() + "' has no screen holder.");
        auto showing = holder->Show(Screens::DungeonMainScreen::ID, true);
        // The map is closed only after this wait, so the hub is already up when it goes.
        co_await showing->WaitForShow();
        // Looked up again: the holder may have gone while the hub was shown.
        if (Korvel::Framework::Screens::IScreenHolder* after = m_ScreenHolderLocator->GetScreenHolder())
            after->Close(Screens::MapScreen::ID);
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
