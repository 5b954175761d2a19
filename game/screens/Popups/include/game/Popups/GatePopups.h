#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/DataPopup.h"
#include "game/Popups/GatePopupData.h"

#include <string>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Screens::Popups
{
    // What the VIP and premium gate popups share: the price, the zone's content and a buy button
    // that confirms only when the player has enough of every currency of the price (else the
    // shop is offered and the popup stays). The gate pays once the popup is closed.
    class GatePurchaseView
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Engine::UI::Text> CostText;
        Engine::ObjectRef<Engine::UI::Text> ContentText;
        Engine::ObjectRef<Engine::UI::Button> BuyButton;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        bool PurchaseConfirmed() const { return m_PurchaseConfirmed; }

    protected:
        void ShowOffer(const std::vector<Korvel::Framework::Currencies::CurrencyChange>& cost,
                       const std::vector<Engine::ObjectRef<Engine::SceneObject>>& content, const std::string& extra);
        // True (and the purchase confirmed) when the wallet holds the price.
        bool TryConfirm(const std::vector<Korvel::Framework::Currencies::CurrencyChange>& cost);

        Currencies::ICurrencyInventory* m_Currencies = nullptr;
        bool m_PurchaseConfirmed = false;
    };

    class VipGatePopup : public DataPopup<VipGatePopup, VipGatePopupData>,
                         public GatePurchaseView,
                         public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(VipGatePopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/VipGatePopup";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Completes once the popup is off the stack.
        Engine::Task<> WaitUntilClosed() { return WaitForHide(); }
        void BuyClick();
        void CloseClick() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(VipGatePopupData data) override;
    };

    // The premium zone's popup; a confirmed purchase announces the opened zone.
    class PremiumGatePopup : public DataPopup<PremiumGatePopup, PremiumGatePopupData>,
                             public GatePurchaseView,
                             public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PremiumGatePopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/PremiumGatePopup";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        Engine::Task<> WaitUntilClosed() { return WaitForHide(); }
        void BuyClick();
        void CloseClick() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(PremiumGatePopupData data) override;
    };
} // namespace Scripts::Runtime::Screens::Popups
