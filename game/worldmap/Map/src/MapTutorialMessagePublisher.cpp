/*
 * Publishes one payload-free message on the Map channel, chosen by the message type stored in the
 * object.
 */
#include "game/Map/MapTutorialMessagePublisher.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Map
{
    void MapTutorialMessagePublisher::PublishMessage()
    {
        using Korvel::Framework::Core::Messages;
        using MapChannel = Events::ChannelId::Map;
        // There is no default case, so a value outside these four publishes nothing. A new message
        // type needs its own case here, or PublishMessage will return without a sign that nothing
        // was sent.
        switch (m_MessageType)
        {
        case MessageType::VipGateDiscovered:
            Messages::Publish(MapChannel::VIP_GATE_DISCOVERED);
            break;
        case MessageType::QuestsDiscovered:
            Messages::Publish(MapChannel::QUESTS_DISCOVERED);
            break;
        case MessageType::ArenaDiscovered:
            Messages::Publish(MapChannel::ARENA_DISCOVERED);
            break;
        case MessageType::ShopDiscovered:
            Messages::Publish(MapChannel::SHOP_DISCOVERED);
            break;
        }
    }
} // namespace Scripts::Runtime::Map
