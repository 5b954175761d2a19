/*
 * Shows the progress of a previously used account beside the progress on this device and lets the
 * player sign in to that account. OnSetupBeforeShow fills the labels from the database service and
 * keeps the old profile for the button. A press of "Sign in" starts a login, whose answer in
 * OnSignInLoggedIn launches LinkAndClose. The linking flag is up from that answer until the link
 * ends, and turns away presses and further login answers meanwhile. A link that succeeds closes
 * the popup; one that fails leaves it open.
 */
#include "game/Popups/SignInInfoPopup.h"

#include "PopupParts.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Enum.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Firebase/IFirebaseDBService.h"
#include "game/Screens/TemplateLayout.h"

#include <exception>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    void SignInInfoPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_ZelvanGameContext = &context;
        *m_FirebaseDBService = context.ServiceLocator().Get<Firebase::IFirebaseDBService>();
    }

    // A login answer that arrives after this finds no database service in OnSignInLoggedIn and is
    // dropped.
    void SignInInfoPopup::DeInitialize()
    {
        *m_FirebaseDBService = nullptr;
    }

    Engine::Task<> SignInInfoPopup::OnSetupBeforeShow()
    {
        *m_Linking = false;
        Firebase::IFirebaseDBService* cloud = *m_FirebaseDBService;
        *m_SignInProfileInfo = cloud != nullptr ? cloud->GetPreviousProfileInfo() : std::nullopt;
        // The labels and the later button press read the popup's own field. It has to be filled
        // before the service's record is cleared at the end, or OnLoadGameClick would not know
        // which service to use.
        const auto& info = *m_SignInProfileInfo;
        if (Engine::UI::Text* load = loadProfileInfo.Get())
            load->SetText(info ? info->GameInfo.GetGameInfoDesc() : std::string());
        // Without a profile, or with a type other than these two, both are false: the service box
        // is hidden and its name is empty.
        const bool facebook = info && info->Type == SignIn::SignInServiceType::Facebook;
        const bool apple = info && info->Type == SignIn::SignInServiceType::Apple;
        if (Engine::UI::Image* image = serviceImage.Get())
        {
            image->Owner()->SetActive(facebook || apple);
            // When neither service applies this picks the Facebook colour, which is not seen
            // because the object was just switched off.
            image->SetColor(apple ? appleColor : facebookColor);
        }
        if (Engine::UI::Text* name = serviceName.Get())
            name->SetText(apple ? "Apple" : facebook ? "Facebook" : "");
        if (Engine::UI::Text* current = currentProfileInfo.Get())
            current->SetText(cloud != nullptr ? cloud->GetCurrentGameInfo().GetGameInfoDesc() : std::string());
        // Used once: the start's condition no longer holds.
        if (cloud != nullptr)
            cloud->SetPreviousProfileInfo(std::nullopt);
        co_return;
    }

    void SignInInfoPopup::OnLoadGameClick()
    {
        const auto& info = *m_SignInProfileInfo;
        // Default matches neither branch below, so without a stored profile the press is logged
        // and nothing more happens.
        const SignIn::SignInServiceType type = info ? info->Type : SignIn::SignInServiceType::Default;
        LoggingConfiguration::GetLogger<SignInInfoPopup>().Info("#### info {}", Engine::Reflect::EnumToString(type));
        if (*m_ZelvanGameContext == nullptr || *m_Linking)
            return;
        // Both services are used through their common interface, so the login and linking steps
        // need not know which one was picked. It stays null when the type is neither or the
        // locator has none.
        SignIn::ISignInService* service = nullptr;
        if (type == SignIn::SignInServiceType::Facebook)
            service = (*m_ZelvanGameContext)->ServiceLocator().Get<SignIn::IFacebookService>();
        else if (type == SignIn::SignInServiceType::Apple)
            service = (*m_ZelvanGameContext)->ServiceLocator().Get<SignIn::IAppleSignService>();
        if (service != nullptr)
            DoSignInButtonClick(*service);
    }

    void SignInInfoPopup::DoSignInButtonClick(SignIn::ISignInService& service)
    {
        // The login can outlast the popup. The callback holds a reference that reads as null once
        // the popup is destroyed, and the answer is then ignored.
        Engine::ObjectRef<SignInInfoPopup> self(this);
        service.Login(
            [self](SignIn::ISignInService& signService, bool loggedIn, const std::string& userId)
            {
                if (SignInInfoPopup* popup = self.Get())
                    popup->OnSignInLoggedIn(signService, loggedIn, userId);
            });
    }

    void SignInInfoPopup::OnSignInLoggedIn(SignIn::ISignInService& signService, bool loggedIn,
                                           const std::string& userId)
    {
        // The user id stays out of the log.
        LoggingConfiguration::GetLogger<SignInInfoPopup>().Info(
            "#### {} logged in: {}", Engine::Reflect::EnumToString(signService.Type()), loggedIn);
        // The linking flag is checked again here because it goes up only after a login has
        // answered: two quick presses can start two logins, and the second answer is dropped while
        // the first one is linking.
        if (!loggedIn || *m_Linking || *m_FirebaseDBService == nullptr)
            return;
        *m_Linking = true;
        // Nobody waits for this task, so it runs on by itself. It gets a reference to the popup in
        // place of this, and its own copy of the user id, since the callback's string may be gone
        // by the time the link is made. The two services go in as plain pointers and must outlive
        // the link.
        LinkAndClose(Engine::ObjectRef<SignInInfoPopup>(this), *m_FirebaseDBService, &signService, userId).Forget();
    }

    Engine::Task<> SignInInfoPopup::LinkAndClose(Engine::ObjectRef<SignInInfoPopup> popup,
                                                 Firebase::IFirebaseDBService* cloud, SignIn::ISignInService* service,
                                                 std::string userId)
    {
        // Set only after the wait returned without an exception. Success and a caught failure then
        // share the code below, so the linking flag is cleared in both cases.
        bool linked = false;
        try
        {
            co_await cloud->LinkWithSignInService(*service, std::move(userId));
            linked = true;
        }
        catch (const std::exception& failure)
        {
            // Open still: the player may try again or keep this progress.
            LoggingConfiguration::GetLogger<SignInInfoPopup>().Error("The account could not be linked: {}",
                                                                     failure.what());
        }
        // The popup is looked up only after the wait, because it may have been destroyed while the
        // link was running.
        SignInInfoPopup* shown = popup.Get();
        if (shown == nullptr)
            co_return;
        *shown->m_Linking = false;
        // After a failure the popup stays, and with the flag down the sign-in button works again.
        if (linked)
            shown->CloseScreen();
    }

    Engine::SceneObject* SignInInfoPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("SignInInfoPopup");
        auto* popup = AddPopupOverCanvas<SignInInfoPopup>(root);
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.06f, 0.2f}, {0.94f, 0.8f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Welcome back!", 32, {0.05f, 0.86f}, {0.95f, 0.97f})
            ->SetColor({1, 0.85f, 0.3f, 1});
        Engine::UI::Text* intro = TemplateLabel(panel, "Intro", "This device was signed in with an account before.", 20,
                                                {0.05f, 0.76f}, {0.95f, 0.86f});
        intro->SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Wrap);
        // The colour is just a starting value; OnSetupBeforeShow sets the one for the account's
        // service.
        Engine::UI::Image* service =
            TemplateBox(panel, "Service", {0.05f, 0.62f}, {0.35f, 0.74f}, popup->facebookColor);
        popup->serviceImage = service;
        // The name is a child of the service box, so hiding the box hides the name with it.
        popup->serviceName = TemplateLabel(service->Owner(), "Name", "", 20, {0, 0}, {1, 1});
        TemplateLabel(panel, "AccountCaption", "Account progress", 20, {0.4f, 0.62f}, {0.95f, 0.74f});
        // This label and the one for the current progress start empty and are filled before each
        // showing.
        popup->loadProfileInfo = TemplateLabel(panel, "Account", "", 20, {0.05f, 0.5f}, {0.95f, 0.62f});
        popup->loadProfileInfo->SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Wrap);
        TemplateLabel(panel, "CurrentCaption", "This device", 20, {0.05f, 0.4f}, {0.95f, 0.5f});
        popup->currentProfileInfo = TemplateLabel(panel, "Current", "", 20, {0.05f, 0.28f}, {0.95f, 0.4f});
        popup->currentProfileInfo->SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Wrap);
        // The three buttons share one row: 0.05 to 0.35, 0.37 to 0.63 and 0.65 to 0.95 of the
        // panel's width, with gaps of 0.02.
        PopupButton(panel, "Load", "Sign in", {0.05f, 0.05f}, {0.35f, 0.22f}, {0.3f, 0.55f, 0.3f, 1})
            ->onClick.Bind(popup, &SignInInfoPopup::OnLoadGameClick);
        PopupButton(panel, "Keep", "Keep", {0.37f, 0.05f}, {0.63f, 0.22f}, {0.35f, 0.45f, 0.7f, 1})
            ->onClick.Bind(popup, &SignInInfoPopup::OnKeepCurrentClick);
        PopupButton(panel, "Close", "Close", {0.65f, 0.05f}, {0.95f, 0.22f}, {0.6f, 0.25f, 0.22f, 1})
            ->onClick.Bind(popup, &SignInInfoPopup::Close);
        return root;
    }
} // namespace Scripts::Runtime::Screens::Popups
