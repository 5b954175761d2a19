/*
 * Lets a caller show a cross-promotion item and wait until the player claims it or the popup goes
 * away. Setup resets the flags, WaitForClaimOrClose opens the popup for presses, and Claim raises
 * the flag that the wait checks once a frame.
 */
#include "game/Screens/Popups/CrossPromoOfferPopup.h"

#include "engine/async/Awaiters.h"
#include "engine/core/ObjectRef.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        // Through a reference, so a popup destroyed meanwhile reads as closed.
        Engine::Task<bool> ClaimOrClose(Engine::ObjectRef<CrossPromoOfferPopup> popup, const bool* claimed)
        {
            while (true)
            {
                // Has to come before the read of claimed, which points into the popup. A popup
                // that has left the stack gives false, whatever the flag says.
                if (popup.Get() == nullptr || !popup->IsScreenOnStack())
                    co_return false;
                if (*claimed)
                    co_return true;
                co_await Engine::NextFrame();
            }
        }
    } // namespace

    void CrossPromoOfferPopup::Claim()
    {
        // Presses made before someone waits are dropped.
        if (m_Open)
            m_ClaimPressed = true;
    }

    Engine::Task<bool> CrossPromoOfferPopup::WaitForClaimOrClose()
    {
        m_Open = true;
        return ClaimOrClose(Engine::ObjectRef<CrossPromoOfferPopup>(this), &m_ClaimPressed);
    }

    Engine::Task<> CrossPromoOfferPopup::OnSetupBeforeShow(Analytics::ZelvanCrossPromoItem item)
    {
        m_Item = std::move(item);
        m_Open = false;
        m_ClaimPressed = false;
        co_return;
    }
} // namespace Scripts::Runtime::Screens::Popups
