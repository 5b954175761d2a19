/*
 * Ties the dungeon entry left message to a handler for as long as the scheduler is initialized.
 */
#include "game/EventSpecialOffers/DungeonSpecialOfferScheduler.h"

#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Runtime::Events::ChannelId;

    void DungeonSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context,
                                                    DungeonSpecialOfferPayload& payload)
    {
        DungeonClassOfferScheduler::OnInitialize(context, payload);
        // m_Messages is dereferenced unchecked, so it must be set by the time the base
        // OnInitialize returns.
        m_Messages->Add(ChannelId::Dungeons::DUNGEON_ENTRY_LEFT,
                        {this, &DungeonSpecialOfferScheduler::HandleDungeonEntryLeft});
    }

    void DungeonSpecialOfferScheduler::OnDeinitialize()
    {
        m_Messages->Stop();
        DungeonClassOfferScheduler::OnDeinitialize();
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
