#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/CurrencyConfirmScreenData.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Screens
{
    class IShopScreenOpener;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Asks the player to pay a cost; the caller spends. Only a player who holds every entry of the
    // cost confirms: one who is short is sent to the shop at the first short currency, or, with
    // the shop turned away, the popup just closes unconfirmed.
    class CurrencyConfirmPopup
        : public Korvel::Framework::Screens::ScreenView<CurrencyConfirmPopup, CurrencyConfirmScreenData>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CurrencyConfirmPopup, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CurrencyConfirmPopup";
        // The caption of a showing without texts of its own; DefaultCaption stands in for a
        // missing translation.
        static constexpr const char* CaptionTerm = "Captions/Unlock_This_Chest";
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
        // For this showing: a player who cannot pay is not sent to the shop. Every setup with a
        // cost turns the shop back on.
        CurrencyConfirmPopup& WithShopRedirectDisabled();
        bool ShopRedirectDisabled() const { return m_ShopRedirectDisabled; }
        const CurrencyConfirmScreenData& Data() const { return m_Data; }
        // What a setup with this cost does: the default texts, the rows, no confirmation yet.
        CurrencyConfirmPopup& WithCost(std::vector<Korvel::Framework::Currencies::CurrencyChange> cost);
        CurrencyConfirmPopup& WithCaption(const std::string& caption);
        CurrencyConfirmPopup& WithDescription(const std::string& description);
        // Shown on top of the stack.
        bool Visible() const { return m_Visible; }

        // Bound to the confirm button.
        void ConfirmClick();
        // Bound to the close button: no payment.
        void CloseClick() { CloseScreen(); }

        // The template the registry files under TemplateAddress.
        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

        // Shows the shop at the currency, then closes the popup from under it; unconfirmed.
        Engine::Task<> GoToShop(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency);

    protected:
        Engine::Task<> OnSetupBeforeShow(CurrencyConfirmScreenData data) override;
        void OnShow(bool isOnTop) override { m_Visible = isOnTop; }
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        static Engine::Task<bool> ConfirmedAfter(Engine::ObjectRef<CurrencyConfirmPopup> popup, Engine::Task<> hidden);
        static Engine::Task<> ShopThenClose(Engine::ObjectRef<CurrencyConfirmPopup> popup, Engine::Task<> shown);
        void ShowCurrentCurrency();
        void SetTexts(const std::string& caption, const std::string& description);

        Currencies::ICurrencyInventory* m_Currencies = nullptr;
        Screens::IShopScreenOpener* m_Shops = nullptr;
        bool m_Visible = false;
        CurrencyConfirmScreenData m_Data;
        bool m_ShopRedirectDisabled = false;
        bool m_Confirmed = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
