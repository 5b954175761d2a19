#pragma once

#include "engine/async/Task.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"
#include "game/Analytics/ZelvanCrossPromoItem.h"

namespace Scripts::Runtime::Screens::Popups
{
    // Offers to install a promoted app.
    class CrossPromoOfferPopup
        : public Korvel::Framework::Screens::ScreenView<CrossPromoOfferPopup, Analytics::ZelvanCrossPromoItem>
    {
    public:
        const Analytics::ZelvanCrossPromoItem& Item() const { return m_Item; }

        // Bound to the claim control.
        void Claim();
        // True once claim is pressed while the popup is open, false when it leaves the stack
        // first; checked once a frame.
        Engine::Task<bool> WaitForClaimOrClose();

    protected:
        Engine::Task<> OnSetupBeforeShow(Analytics::ZelvanCrossPromoItem item) override;

    private:
        Analytics::ZelvanCrossPromoItem m_Item;
        bool m_Open = false;
        bool m_ClaimPressed = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
