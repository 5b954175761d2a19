#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/CurrencyConfirmScreenData.h"

#include <string>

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
    // Asks the player to pay a cost. A player who cannot pay is offered the shop instead of the
    // confirmation, unless the caller turned the shop away; then the confirmation goes through and
    // the caller has to check the wallet itself.
    class CurrencyConfirmPopup
        : public Korvel::Framework::Screens::ScreenView<CurrencyConfirmPopup, CurrencyConfirmScreenData>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CurrencyConfirmPopup, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CurrencyConfirmPopup";
        static constexpr const char* DefaultCaption = "Confirm";
        static constexpr const char* DefaultDescription = "Pay the price?";

        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Engine::UI::Text> Description;
        Engine::ObjectRef<Engine::UI::Text> CostText;
        Engine::ObjectRef<Engine::UI::Text> CurrentCurrencyText;
        Engine::ObjectRef<Engine::UI::Button> ConfirmButton;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Completes once the popup is off the stack: true when the player confirmed the cost.
        Engine::Task<bool> WaitToFinish();
        // For this showing: a player who cannot pay is not sent to the shop.
        CurrencyConfirmPopup& WithShopRedirectDisabled();
        bool ShopRedirectDisabled() const { return m_ShopRedirectDisabled; }
        const CurrencyConfirmScreenData& Data() const { return m_Data; }

        // Bound to the confirm button.
        void ConfirmClick();
        // Bound to the close button: no payment.
        void CloseClick() { CloseScreen(); }

        // The template the registry files under TemplateAddress.
        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(CurrencyConfirmScreenData data) override;

    private:
        static Engine::Task<bool> ConfirmedAfter(Engine::ObjectRef<CurrencyConfirmPopup> popup, Engine::Task<> hidden);
        bool CanPay() const;

        Currencies::ICurrencyInventory* m_Currencies = nullptr;
        CurrencyConfirmScreenData m_Data;
        bool m_ShopRedirectDisabled = false;
        bool m_Confirmed = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
