/*
 * Takes a code typed by the player, hands it to the gifts service, and either closes the popup or
 * shows why the code was refused. A press of the confirm button runs through UseCoupon and
 * CheckCoupon, and the service's answer comes back later in OnVerified. The pending flag spans
 * that trip and holds off further presses. BuildTemplate creates the widgets the other methods
 * read, so it has to run before Initialize can hook up the buttons.
 */
#include "game/Popups/PromoCodePopup.h"

#include "PopupParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Localization/Terms.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/RewardServices/UserGiftsService.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens::Popups
{
    void PromoCodePopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_Context = &context;
        *m_ConnectivityService = context.ServiceLocator().Get<Korvel::Framework::Core::IConnectivityService>();
        // Nothing here drops listeners from an earlier call, so a DeInitialize belongs between two
        // calls of Initialize.
        if (Engine::UI::Button* confirm = m_ConfirmButton.Get())
            confirm->onClick.AddListener(Engine::Delegate<void()>(this, &PromoCodePopup::OnUseClicked));
        if (Engine::UI::Button* close = m_CloseButton.Get())
            close->onClick.AddListener(Engine::Delegate<void()>(this, &PromoCodePopup::OnCloseClicked));
    }

    void PromoCodePopup::DeInitialize()
    {
        // This clears the whole button, not one handler: a listener that other code added to it
        // goes too.
        if (Engine::UI::Button* confirm = m_ConfirmButton.Get())
            confirm->onClick.RemoveAllListeners();
        if (Engine::UI::Button* close = m_CloseButton.Get())
            close->onClick.RemoveAllListeners();
    }

    Engine::Task<> PromoCodePopup::OnSetupBeforeShow()
    {
        // A message from an earlier showing would otherwise still be visible. The pending flag is
        // left alone, as a request from that showing may still be waiting for its answer.
        if (Engine::UI::Text* error = m_ErrorMessage.Get())
            error->Owner()->SetActive(false);
        co_return;
    }

    void PromoCodePopup::OnUseClicked()
    {
        UseCoupon();
    }

    void PromoCodePopup::OnCloseClicked()
    {
        CloseScreen();
    }

    void PromoCodePopup::UseCoupon()
    {
        // The flag is cleared in OnVerified, so until the answer arrives more presses do nothing.
        if (*m_Pending)
            return;
        Korvel::Framework::Core::IConnectivityService* connectivity = *m_ConnectivityService;
        // A missing connectivity service counts as offline. The return comes before the pending
        // flag is touched, so the player can press again once connected.
        if (connectivity == nullptr || !connectivity->IsConnected())
        {
            SetErrorMessage(Korvel::Framework::Core::Localization::Terms::TextOrTerm(ConnectTerm));
            return;
        }
        // Without an input field the code is an empty string, the same as when nothing was typed.
        CheckCoupon(m_Input.Get() != nullptr ? m_Input->GetText() : std::string());
    }

    void PromoCodePopup::CheckCoupon(const std::string& coupon)
    {
        // The service is looked up at each press. With no context or no service the method leaves
        // before setting the flag, so the button is not blocked by a request that was never sent.
        Runtime::Rewards::IUserGiftsService* gifts =
            *m_Context != nullptr ? (*m_Context)->ServiceLocator().Get<Runtime::Rewards::IUserGiftsService>() : nullptr;
        if (gifts == nullptr)
            return;
        // The service never answers an empty code, so such a press leaves nothing pending.
        *m_Pending = !coupon.empty();
        // The answer can come after the popup is destroyed, so the callback holds a reference that
        // then reads as null, not a plain this. The flag is already set here, so an answer given
        // inside ActivateCoupon itself still leaves it cleared at the end.
        Engine::ObjectRef<PromoCodePopup> self(this);
        gifts->ActivateCoupon(coupon,
                              [self](Runtime::Rewards::EGiftResult result)
                              {
                                  if (PromoCodePopup* popup = self.Get())
                                      popup->OnVerified(result);
                              });
    }

    void PromoCodePopup::OnVerified(Runtime::Rewards::EGiftResult valid)
    {
        *m_Pending = false;
        // The flag is down before any case runs, so after a refusal the popup stays open and takes
        // another code. Success is the one result that closes it.
        switch (valid)
        {
        case Runtime::Rewards::EGiftResult::InvalidKey:
            SetErrorMessage(InvalidCodeMessage);
            break;
        case Runtime::Rewards::EGiftResult::AlreadyClaimed:
            SetErrorMessage(AlreadyClaimedMessage);
            break;
        case Runtime::Rewards::EGiftResult::Success:
            CloseScreen();
            break;
        // Shows the same text as the offline check in UseCoupon, here for a connection that failed
        // after the request had been made.
        case Runtime::Rewards::EGiftResult::ConnectionError:
            SetErrorMessage(Korvel::Framework::Core::Localization::Terms::TextOrTerm(ConnectTerm));
            break;
        }
    }

    void PromoCodePopup::SetErrorMessage(const std::string& error)
    {
        if (Engine::UI::Text* message = m_ErrorMessage.Get())
        {
            // The message's object starts inactive and is switched off before each showing, so
            // setting the text alone would show nothing.
            message->Owner()->SetActive(true);
            message->SetText(error);
        }
    }

    Engine::SceneObject* PromoCodePopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("PromoCodePopup");
        auto* popup = AddPopupOverCanvas<PromoCodePopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.34f}, {0.92f, 0.66f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Promo code", 32, {0.05f, 0.8f}, {0.95f, 0.96f})->SetColor({1, 0.85f, 0.3f, 1});
        Engine::SceneObject* box =
            TemplateBox(panel, "Input", {0.08f, 0.56f}, {0.92f, 0.76f}, {0.3f, 0.34f, 0.44f, 1})->Owner();
        auto* input = box->AddComponent<Engine::UI::TextInput>();
        input->SetCharacterLimit(32);
        input->SetTextComponent(TemplateLabel(box, "Text", "", 24, {0.04f, 0}, {0.96f, 1}));
        popup->m_Input = input;
        popup->m_ErrorMessage = TemplateLabel(panel, "Error", "", 22, {0.05f, 0.36f}, {0.95f, 0.54f});
        popup->m_ErrorMessage.Get()->SetColor({1, 0.4f, 0.35f, 1});
        popup->m_ErrorMessage.Get()->Owner()->SetActive(false);
        // The two buttons are stored without handlers; Initialize adds those to the stored
        // references.
        popup->m_ConfirmButton =
            PopupButton(panel, "Confirm", "Use", {0.08f, 0.06f}, {0.46f, 0.3f}, {0.3f, 0.55f, 0.3f, 1});
        popup->m_CloseButton =
            PopupButton(panel, "Close", "Close", {0.54f, 0.06f}, {0.92f, 0.3f}, {0.6f, 0.25f, 0.22f, 1});
        return root;
    }

    void PromoCodePopup::RegisterTemplate()
    {
        // Passes the builder function and not a finished tree, so nothing is built at this point.
        Engine::TemplateRegistry::Register(TemplateAddress, &PromoCodePopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
