#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/Shop/ISpecialOfferPopupView.h"
#include "game/Shop/ISpecialOfferWithPrefab.h"

#include <memory>

namespace Scripts::Runtime::Screens::Popups
{
    // Puts one special offer in front of the player with its buy button.
    class SpecialOfferPopup
        : public Korvel::Framework::Screens::ScreenView<SpecialOfferPopup,
                                                        std::shared_ptr<Shop::ISpecialOfferWithPrefab>>,
          public Shop::ISpecialOfferPopupView
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/SpecialOfferPopup";

        // The plain view: the offer's name, its product and price, a buy and a close button.
        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Engine::UI::Text> ProductText;
        Engine::ObjectRef<Engine::UI::Text> PriceText;

        const std::shared_ptr<Shop::ISpecialOfferWithPrefab>& Offer() const { return m_Offer; }

        // Bound to the buy button and to the offer's product view.
        void Buy();
        // Once the popup has left the stack: whether buy was pressed. While it is open: true on a
        // press, false once the token is cancelled. Checked once a frame.
        Engine::Task<bool> WaitForBuyClickOrClose(Engine::CancellationToken token);
        // Forgets the press, for another try after a failed purchase.
        void Reset() { m_BuyClicked = false; }
        // Bound to the close button.
        void CloseClick() { CloseScreen(); }

    protected:
        Engine::Task<> OnSetupBeforeShow(std::shared_ptr<Shop::ISpecialOfferWithPrefab> offer) override;

    private:
        std::shared_ptr<Shop::ISpecialOfferWithPrefab> m_Offer;
        bool m_Open = false;
        bool m_BuyClicked = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
