#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Text.h"
#include "framework/Components/SoundEffect.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Shop/ISpecialOfferPopupView.h"
#include "game/Shop/ISpecialOfferWithPrefab.h"
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"

#include <memory>

namespace Scripts::Runtime::Screens::Popups
{
    // Puts one special offer in front of the player in the offer's own view; a tap on the view's
    // product, or on the popup's buy button, counts as buy. The caller makes the purchase.
    class SpecialOfferPopup
        : public Korvel::Framework::Screens::ScreenView<SpecialOfferPopup,
                                                        std::shared_ptr<Shop::ISpecialOfferWithPrefab>>,
          public Boothstrap::IInitializableContext,
          public Shop::ISpecialOfferPopupView
    {
    public:
        ENGINE_DECLARE_BASES(SpecialOfferPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/SpecialOfferPopup";

        // The offer's view in the middle, and a plain name, product and price with a buy button for
        // an offer that has no view of its own.
        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

        Engine::ObjectRef<Engine::UI::Text> m_OfferIdDebugText;
        // Holds the id label; always hidden.
        Engine::ObjectRef<Engine::SceneObject> m_OfferIdDebugObject;
        Engine::ObjectRef<Shop::ZelvanSpecialOfferMonoTemplate> Offer;
        // Played when the popup opens on an offer without video; may be absent.
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> PopupSFX;
        // Shown only while the offer's view is missing.
        Engine::ObjectRef<Engine::SceneObject> PlainView;
        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Engine::UI::Text> ProductText;
        Engine::ObjectRef<Engine::UI::Text> PriceText;

        const std::shared_ptr<Shop::ISpecialOfferWithPrefab>& ShownOffer() const { return m_Offer; }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Bound to the buy button and to the offer view's product.
        void OnClick();
        // Once the popup has left the stack: whether buy was pressed. While it is open: true on a
        // press, false once the token is cancelled. Answered at the update phase after the press, the
        // hide or the cancellation, as a wait that looked once a frame would.
        Engine::Task<bool> WaitForBuyClickOrClose(Engine::CancellationToken token);
        // Forgets the press, for another try after a failed purchase.
        void Reset() { m_BuyClicked = false; }
        // Bound to the close button.
        void CloseClick() { CloseScreen(); }

    protected:
        Engine::Task<> OnSetupBeforeShow(std::shared_ptr<Shop::ISpecialOfferWithPrefab> offer) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnCleanUp() override;
        void OnDestroy() override;

    private:
        static Engine::Task<bool> BuyClickOrClose(Engine::ObjectRef<SpecialOfferPopup> popup,
                                                  Engine::CancellationToken token);
        // The wait looks again at a press, a hide or when the popup leaves the stack.
        void Changed();
        void OfferViewClicked(const void* sender,
                              const std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>& offer);
        void ShowPlainView(bool show);

        std::shared_ptr<Shop::ISpecialOfferWithPrefab> m_Offer;
        Engine::ObjectRef<Shop::ZelvanSpecialOfferMonoTemplate> m_Subscribed;
        bool m_Opened = false;
        bool m_BuyClicked = false;
        Engine::Transient<Engine::TaskCompletionSource<>> m_Change;
    };
} // namespace Scripts::Runtime::Screens::Popups
