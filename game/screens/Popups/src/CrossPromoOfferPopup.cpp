#include "game/Popups/CrossPromoOfferPopup.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/ObjectRef.h"
#include "engine/runtime/Time.h"
#include "framework/Core/ITimeService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <cstdint>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    // Through a reference, so a popup destroyed meanwhile reads as closed.
    Engine::Task<bool> CrossPromoOfferPopup::ClaimOrClose(Engine::ObjectRef<CrossPromoOfferPopup> popup)
    {
        const int64_t began = Engine::Time::FrameCount();
        while (true)
        {
            CrossPromoOfferPopup* shown = popup.Get();
            if (shown == nullptr || !shown->IsScreenOnStack())
                co_return false;
            if (shown->m_ClaimPressed)
                co_return true;
            try
            {
                const Engine::Task<> change = shown->m_Change->GetTask().WithCancellation(shown->DestroyToken());
                co_await change;
            }
            catch (const Engine::OperationCanceled&)
            {
                // Destroyed: read so below.
            }
            // Past the frame's own updates first, so a back key in the frame of a press has
            // started its close (which clears the press); then on at the update phase, as a wait
            // that looked at the popup each frame would go on.
            co_await Engine::EndOfFrame();
            co_await Engine::NextUpdateAfter(began);
        }
    }

    void CrossPromoOfferPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_TimeService = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
    }

    void CrossPromoOfferPopup::OnUpdate(float time, bool isTopScreen)
    {
        ScreenView::OnUpdate(time, isTopScreen);
        // An item without an end date (none set) does not expire.
        if (m_Expired || m_Item.ExpireAt.Ticks() == 0)
            return;
        const Engine::DateTime now =
            *m_TimeService != nullptr ? (*m_TimeService)->UtcNow() : Engine::DateTime::UtcNow();
        if (now > m_Item.ExpireAt)
        {
            m_Expired = true;
            CloseScreen();
        }
    }

    // A claim pressed in the frame the popup starts to leave counts for nothing.
    void CrossPromoOfferPopup::OnBeforeHide(bool stayOnStack, bool isOnTop)
    {
        ScreenView::OnBeforeHide(stayOnStack, isOnTop);
        if (stayOnStack)
            return;
        m_ClaimPressed = false;
        m_Open = false;
        Changed();
    }

    void CrossPromoOfferPopup::Claim()
    {
        if (!m_Open)
            return;
        m_ClaimPressed = true;
        Changed();
    }

    Engine::Task<bool> CrossPromoOfferPopup::WaitForClaimOrClose()
    {
        m_Open = true;
        return ClaimOrClose(Engine::ObjectRef<CrossPromoOfferPopup>(this));
    }

    Engine::Task<> CrossPromoOfferPopup::OnSetupBeforeShow(Analytics::ZelvanCrossPromoItem item)
    {
        m_Item = std::move(item);
        m_Open = false;
        m_ClaimPressed = false;
        m_Expired = false;
        co_return;
    }

    void CrossPromoOfferPopup::OnCleanUp()
    {
        Changed();
    }

    void CrossPromoOfferPopup::Changed()
    {
        std::exchange(*m_Change, {}).TrySetResult();
    }
} // namespace Scripts::Runtime::Screens::Popups
