#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"
#include "game/Analytics/ZelvanCrossPromoItem.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Offers to install a promoted app until the promotion expires: then it closes itself.
    class CrossPromoOfferPopup
        : public Korvel::Framework::Screens::ScreenView<CrossPromoOfferPopup, Analytics::ZelvanCrossPromoItem>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CrossPromoOfferPopup, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        const Analytics::ZelvanCrossPromoItem& Item() const { return m_Item; }

        // Bound to the claim control.
        void Claim();
        // True once claim is pressed while the popup is open, false when it leaves the stack
        // first (or is destroyed); answered at the update phase after the press or the leave.
        Engine::Task<bool> WaitForClaimOrClose();

    protected:
        Engine::Task<> OnSetupBeforeShow(Analytics::ZelvanCrossPromoItem item) override;
        void OnUpdate(float time, bool isTopScreen) override;
        void OnBeforeHide(bool stayOnStack, bool isOnTop) override;
        void OnCleanUp() override;

    private:
        static Engine::Task<bool> ClaimOrClose(Engine::ObjectRef<CrossPromoOfferPopup> popup);
        // The wait looks again at a press or when the popup leaves the stack.
        void Changed();

        Analytics::ZelvanCrossPromoItem m_Item;
        bool m_Open = false;
        bool m_ClaimPressed = false;
        bool m_Expired = false;
        Engine::Transient<Korvel::Framework::Core::ITimeService*> m_TimeService{nullptr};
        Engine::Transient<Engine::TaskCompletionSource<>> m_Change;
    };
} // namespace Scripts::Runtime::Screens::Popups
