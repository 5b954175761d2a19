#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"

#include <cstdint>

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // The end of a campaign on its last map: reaching it completes the current campaign and, when
    // it names one, unlocks the next.
    class FinishCampaingBehaviour : public Engine::Behaviour<FinishCampaingBehaviour>,
                                    public IInteractionBehaviour,
                                    public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(FinishCampaingBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        // -1: no campaign to unlock.
        int32_t m_UnlockNewCampaignID = -1;

    private:
        Campaing::ICampaignService* m_CampaignService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
