#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/IMapPortal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;

    // A portal to other maps of the campaign: it opens the campaign detail popup with the maps it
    // leads to.
    class ChangeMapBehaviour : public Engine::Behaviour<ChangeMapBehaviour>,
                               public Interaction::IInteractionBehaviour,
                               public Boothstrap::IInitializableContext,
                               public Interaction::IMapPortal
    {
    public:
        ENGINE_DECLARE_BASES(ChangeMapBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(Interaction::IInteractable*) override {}
        // Done once the popup is shown. std::logic_error without a current campaign.
        Engine::Task<std::shared_ptr<Interaction::IInteractionResult>> OnInteraction(
            Interaction::IInteractable* interactable) override;

        int32_t MapId() const { return m_MapId; }
        // The map first, then the bonus maps in order.
        std::vector<int32_t> MapIds() const;

        int32_t m_MapId = 0;
        std::vector<int32_t> m_BonusMapIds;

    private:
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        ICampaignService* m_CampaignService = nullptr;
    };
} // namespace Scripts::Runtime::Campaing
