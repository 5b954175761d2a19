/*
 * Opens the campaign detail popup when the player uses a portal, and passes it the map ids this
 * portal unlocks. Initialize looks up the two services, and the interaction checks the campaign
 * and the screen holder before it builds the popup data. Either one missing ends in an exception.
 */
#include "game/Campaing/ChangeMapBehaviour.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/CampaignMapSettingsCollection.h"

#include <stdexcept>

namespace Scripts::Runtime::Campaing
{
    void ChangeMapBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
        m_CampaignService = context.ServiceLocator().Get<ICampaignService>();
    }

    std::vector<int32_t> ChangeMapBehaviour::MapIds() const
    {
        // The portal's own map comes first, then the bonus maps in their set order: map 4 with
        // bonus maps 7 and 9 gives 4, 7, 9.
        std::vector<int32_t> ids{m_MapId};
        ids.insert(ids.end(), m_BonusMapIds.begin(), m_BonusMapIds.end());
        return ids;
    }

    Engine::Task<std::shared_ptr<Interaction::IInteractionResult>> ChangeMapBehaviour::OnInteraction(
        Interaction::IInteractable*)
    {
        const CampaingData* current = m_CampaignService != nullptr ? m_CampaignService->CurrentCampaign() : nullptr;
        if (current == nullptr || current->Settings == nullptr)
            throw std::logic_error("The portal opens the current campaign's maps, and there is no current campaign.");
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("The portal cannot show the campaign: there is no screen holder.");
        CampaignDetailPopupData data;
        data.CurrentCampaignId = current->Settings->Id;
        data.UnlockMapsIds = MapIds();
        // The result is returned after WaitForShow completes, so whoever awaits this interaction
        // goes on once the popup has been shown.
        co_await holder->Show(CampaignDetailPopup::ID, std::move(data), true)->WaitForShow();
        co_return Interaction::InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Campaing
