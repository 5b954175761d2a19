#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Transient.h"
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
        // first (or is destroyed); answered at the update phase after the press or the leave.
        Engine::Task<bool> WaitForClaimOrClose();

    protected:
        Engine::Task<> OnSetupBeforeShow(Analytics::ZelvanCrossPromoItem item) override;
        void OnCleanUp() override;

    private:
        static Engine::Task<bool> ClaimOrClose(Engine::ObjectRef<CrossPromoOfferPopup> popup);
        // The wait looks again at a press or when the popup leaves the stack.
        void Changed();

        Analytics::ZelvanCrossPromoItem m_Item;
        bool m_Open = false;
        bool m_ClaimPressed = false;
        Engine::Transient<Engine::TaskCompletionSource<>> m_Change;
    };
} // namespace Scripts::Runtime::Screens::Popups
