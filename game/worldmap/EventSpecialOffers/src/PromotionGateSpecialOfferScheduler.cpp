/*
 * Feeds PROMOTION_GATE_OPENED messages into the dungeon class logic of its base, from OnInitialize
 * until OnDeinitialize.
 */
#include "game/EventSpecialOffers/PromotionGateSpecialOfferScheduler.h"

#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Runtime::Events::ChannelId;

    void PromotionGateSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context,
                                                          PromotionGateSpecialOfferPayload& payload)
    {
        DungeonClassOfferScheduler::OnInitialize(context, payload);
        m_Messages->Add(ChannelId::Dungeons::PROMOTION_GATE_OPENED,
                        {this, &PromotionGateSpecialOfferScheduler::HandlePromotionGateOpened});
    }

    void PromotionGateSpecialOfferScheduler::OnDeinitialize()
    {
        // Messages stop first, so that no gate event arrives while the base is being taken down.
        m_Messages->Stop();
        DungeonClassOfferScheduler::OnDeinitialize();
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
