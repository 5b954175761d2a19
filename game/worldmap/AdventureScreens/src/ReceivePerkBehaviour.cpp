/*
 * Gives the player one rolled perk when they interact with the spot, and shows it in a popup.
 * Initialize must have supplied the three services first. OnInteraction rolls, adds the perk to
 * the perks service, and then stays pending until the popup hides.
 */
#include "game/AdventureScreens/ReceivePerkBehaviour.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Adventure/IPerksService.h"
#include "game/AdventureScreens/PerkReceivedPopup.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/PickupResult.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <stdexcept>

namespace Scripts::Runtime::AdventureScreens
{
    void ReceivePerkBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
        m_PerksService = context.ServiceLocator().Get<Adventure::IPerksService>();
        m_AdventureService = context.ServiceLocator().Get<Adventure::IAdventureService>();
    }

    Engine::Task<std::shared_ptr<Interaction::IInteractionResult>> ReceivePerkBehaviour::OnInteraction(
        Interaction::IInteractable*)
    {
        // Checked before anything else, so a guarded spot neither rolls nor opens a popup. Its
        // empty result differs in type from the pickup result below.
        if (IsGuarded())
            co_return Interaction::InteractionResult::Empty(false);
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr || m_PerksService == nullptr || m_AdventureService == nullptr)
            throw std::logic_error("ReceivePerkBehaviour is not initialized");
        const auto rolled = m_PerksService->RollPerks(m_AdventureService->GetRestrictedFractions(), 1);
        if (rolled.empty())
            throw std::logic_error("The perks service rolled no perk");
        const std::shared_ptr<Settings::Perk> perk = rolled.front();
        // Added before the popup opens, so the perk does not depend on how the popup is closed.
        // The same pointer goes to both, so the player sees exactly the perk that was added.
        m_PerksService->AddPerks({perk});
        auto operation = holder->Show(PerkReceivedPopup::ID, PerkReceivedPopupData{perk}, true);
        co_await operation->WaitForHide();
        co_return std::make_shared<Interaction::PickupResult>();
    }
} // namespace Scripts::Runtime::AdventureScreens
