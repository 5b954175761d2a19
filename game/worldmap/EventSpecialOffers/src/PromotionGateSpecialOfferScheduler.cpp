#include "game/EventSpecialOffers/PromotionGateSpecialOfferScheduler.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Korvel::Framework::Core::Messages;
    using Runtime::Events::ChannelId;

    void PromotionGateSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context,
                                                          PromotionGateSpecialOfferPayload& payload)
    {
        DungeonClassOfferScheduler::OnInitialize(context, payload);
        Messages::Subscribe(ChannelId::Dungeons::PROMOTION_GATE_OPENED,
                            {this, &PromotionGateSpecialOfferScheduler::HandlePromotionGateOpened});
    }

    void PromotionGateSpecialOfferScheduler::OnDeinitialize()
    {
        Messages::Unsubscribe(ChannelId::Dungeons::PROMOTION_GATE_OPENED,
                              {this, &PromotionGateSpecialOfferScheduler::HandlePromotionGateOpened});
        DungeonClassOfferScheduler::OnDeinitialize();
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
