/*
 * Turns the danger zone message into the DangerEntered and DangerExited events, from Initialize
 * until DeInitialize or OnDestroy.
 */
#include "game/Map/PlayerVisualController.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Map
{
    using Korvel::Framework::Core::Messages;
    using Scripts::Runtime::Events::ChannelId;

    void PlayerVisualController::Initialize(Boothstrap::IZelvanGameContext&)
    {
        // A repeated Initialize ends here, so the handler is not subscribed twice.
        if (m_Subscribed)
            return;
        Messages::Subscribe(ChannelId::Map::DANGER_ZONE_ENTERED, {this, &PlayerVisualController::OnDangerZone});
        m_Subscribed = true;
    }

    void PlayerVisualController::DeInitialize()
    {
        // Not guarded by m_Subscribed, so this also runs when OnDestroy follows an earlier
        // DeInitialize.
        Messages::Unsubscribe(ChannelId::Map::DANGER_ZONE_ENTERED, {this, &PlayerVisualController::OnDangerZone});
        m_Subscribed = false;
    }

    void PlayerVisualController::OnDestroy()
    {
        DeInitialize();
    }

    void PlayerVisualController::OnDangerZone(bool entered)
    {
        if (entered)
            DangerEntered.Invoke();
        else
            DangerExited.Invoke();
    }
} // namespace Scripts::Runtime::Map
