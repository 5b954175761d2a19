#include "game/EventSpecialOffers/DungeonSpecialOfferScheduler.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Korvel::Framework::Core::Messages;
    using Runtime::Events::ChannelId;

    void DungeonSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context,
                                                    DungeonSpecialOfferPayload& payload)
    {
        DungeonClassOfferScheduler::OnInitialize(context, payload);
        Messages::Subscribe(ChannelId::Dungeons::DUNGEON_ENTRY_LEFT,
                            {this, &DungeonSpecialOfferScheduler::HandleDungeonEntryLeft});
    }

    void DungeonSpecialOfferScheduler::OnDeinitialize()
    {
        Messages::Unsubscribe(ChannelId::Dungeons::DUNGEON_ENTRY_LEFT,
                              {this, &DungeonSpecialOfferScheduler::HandleDungeonEntryLeft});
        DungeonClassOfferScheduler::OnDeinitialize();
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
