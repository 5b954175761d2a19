/*
 * Completes the current campaign on interaction and then unlocks the follow-up campaign, if one is
 * set. Initialize has to fetch the service first, or the interaction throws.
 */
#include "game/Campaing/FinishCampaingBehaviour.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Interaction/InteractionResult.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void FinishCampaingBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_CampaignService = context.ServiceLocator().Get<Campaing::ICampaignService>();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> FinishCampaingBehaviour::OnInteraction(IInteractable*)
    {
        if (m_CampaignService == nullptr)
            throw std::logic_error("FinishCampaingBehaviour needs the campaign service");
        // Completion goes first, so the unlock request reaches the service after the current
        // campaign has been completed.
        m_CampaignService->CompleteCurrentCampaign();
        if (m_UnlockNewCampaignID != -1)
            m_CampaignService->UnlockCampaign(m_UnlockNewCampaignID);
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
