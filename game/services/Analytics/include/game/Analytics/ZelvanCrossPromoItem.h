#pragma once

#include "engine/text/DateTime.h"
#include "game/Analytics/RemoteSpriteStatus.h"
#include "game/RemoteConfig/RemoteConfiguration.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Korvel::Framework::CrossPromo
{
    class RemoteSprite;
}

namespace Scripts::Runtime::Analytics
{
    // One promoted app as the player meets it: its remote entry and what the player did with it.
    struct ZelvanCrossPromoItem
    {
        std::string Id;
        // Times the item was shown.
        int32_t Impressions = 0;
        // The install reward was claimed.
        bool Rewarded = false;
        std::string TargetAppId;
        // The item's picture; it is offered only once that is loaded.
        RemoteSpriteStatus SpriteStatus = RemoteSpriteStatus::Idle;
        // The downloaded picture; none until it is loaded.
        std::shared_ptr<Engine::Render::Sprite> Sprite;
        // When the offer ends (universal time).
        Engine::DateTime ExpireAt;
        RemoteConfig::RemotePromoItem Config;
        // Drawn afresh at every recorded impression: the 36-character lower-case GUID that ties
        // the impression's events together.
        std::string ImpressionGuid;
        // The placement of the last impression ("OfferPopup", "ShopScreen").
        std::string Placement;
        // The picture from Config.ImageUrl, shared by the copies handed out; none without an
        // address (and for one that may not be fetched).
        std::shared_ptr<Korvel::Framework::CrossPromo::RemoteSprite> m_RemoteSprite;
    };
} // namespace Scripts::Runtime::Analytics
