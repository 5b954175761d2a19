#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace Scripts::Runtime::Map
{
    enum class MessageType : int32_t
    {
        VipGateDiscovered = 0,
        QuestsDiscovered = 1,
        ArenaDiscovered = 2,
        ShopDiscovered = 3,
    };

    // Tells the tutorials that the player found a place on the map.
    class MapTutorialMessagePublisher : public Engine::Behaviour<MapTutorialMessagePublisher>
    {
    public:
        MessageType m_MessageType = MessageType::VipGateDiscovered;

        // Any other value publishes nothing.
        void PublishMessage();
    };
} // namespace Scripts::Runtime::Map
