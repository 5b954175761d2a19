/*
 * Fills a settings panel from the player services, passes the player's edits back to them, and
 * builds the panel's widget tree in code. Initialize fetches the services and attaches listeners
 * that DeInitialize later detaches; OnSetupBeforeShow then loads the current values into the
 * widgets. Toggles and the language list write straight to the settings service, while renaming
 * and signing in or out can finish later through a callback or task. Sign-in changes end in
 * Refresh, so the widgets are read again from the services instead of being patched by hand.
 */
#include "game/BattleHub/SettingsPopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clipboard.h"
#include "engine/runtime/Application.h"
#include "framework/Core/Messages.h"
#include "framework/Localization/Terms.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Events/ChannelId.h"
#include "game/Firebase/IFirebaseDBService.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Player/IPlayerSettingsService.h"
#include "game/Player/PlayerSettingsService.h"
#include "game/Popups/CreditsPopup.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/Popups/PromoCodePopup.h"
#include "game/RemoteConfig/RemoteConfiguration.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
#include "game/Settings/GeneralSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/SignIn/SignInServices.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        using Korvel::Framework::Logging::LoggingConfiguration;
        using SignIn::SignInServiceType;

        // Accepts null so that callers can pass the result of an ObjectRef's Get() directly; an
        // unassigned or vanished object is skipped.
        void SetShown(Engine::SceneObject* object, bool shown)
        {
            if (object != nullptr)
                object->SetActive(shown);
        }

        // Sets the term on the localisation component and also writes the resolved text to the
        // label. The two references are tested separately, so a label without a LocalizedText
        // still gets its text.
        void ShowTerm(const Engine::ObjectRef<Engine::UI::Text>& text,
                      const Engine::ObjectRef<Engine::LocalizedText>& localize, const char* term)
        {
            if (Engine::LocalizedText* localized = localize.Get())
                localized->SetTerm(term);
            if (Engine::UI::Text* label = text.Get())
                label->SetText(Korvel::Framework::Core::Localization::Terms::TextOrTerm(term));
        }

        // Tints the button by sign-in state: Locked when signed in, Unlocked otherwise. This
        // changes the colour alone, so the button still takes clicks, which is how a signed-in
        // player reaches logout.
        void ShowState(const Engine::ObjectRef<Engine::UI::Image>& button, const LoginStateGraphic& graphic,
                       bool signedIn)
        {
            if (Engine::UI::Image* image = button.Get())
                image->SetColor(signedIn ? graphic.Locked : graphic.Unlocked);
        }

        // Shared path for the questions asked before logging out, leaving the game and deleting
        // the profile. With no holder nothing is shown and confirm is dropped without being run,
        // so the guarded action does not happen.
        void ShowConfirm(Korvel::Framework::Screens::IScreenHolder* holder, const char* caption,
                         const char* description, std::function<void()> confirm)
        {
            if (holder == nullptr)
                return;
            GenericZelvanScreenData data;
            data.Type = Korvel::Framework::Screens::GenericPopupType::Confirm;
            data.Caption = Korvel::Framework::Core::Localization::Terms::TextOrTerm(caption);
            data.Description = Korvel::Framework::Core::Localization::Terms::TextOrTerm(description);
            data.ConfirmAction = std::move(confirm);
            holder->Show(GenericZelvanPopup::ID, std::move(data), true);
        }
    } // namespace

    // Joins the version parts with spaces. Version "1.4.0", code 152 and configuration 37 give
    // "v1.4.0 b152 c37"; code 0 and no configuration give just "v1.4.0". A configuration version
    // of 0 still prints as "c0", because the test is whether the optional holds a value, not
    // whether that value is positive.
    std::string SettingsPopup::VersionText(const std::string& version, int versionCode,
                                           std::optional<int32_t> configurationVersion)
    {
        std::string text = "v" + version;
        if (versionCode > 0)
            text += " b" + std::to_string(versionCode);
        if (configurationVersion)
            text += " c" + std::to_string(*configurationVersion);
        return text;
    }

    // Stores the context as well as the services, because the Facebook and Apple services are
    // looked up from it at click time. The other methods test these pointers before use, so a
    // service that is absent here disables its part of the panel.
    void SettingsPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_ZelvanGameContext = &context;
        auto& locator = context.ServiceLocator();
        *m_PlayerSettings = locator.Get<Player::IPlayerSettingsService>();
        *m_PlayerDetails = locator.Get<Player::IPlayerDetails>();
        *m_FirebaseDbService = locator.Get<Firebase::IFirebaseDBService>();
        *m_CompetitionsService = locator.Get<Competitions::ICompetitionsService>();
        *m_RemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        // Listeners go on after the services are stored, so a handler that fires finds them in
        // place. A listener added here needs its counterpart in DeInitialize.
        if (Engine::UI::Toggle* sound = SoundTogle.Get())
            sound->onValueChanged.AddListener(Engine::Delegate<void(bool)>(this, &SettingsPopup::OnSoundToggle));
        if (Engine::UI::Toggle* music = MusicToggle.Get())
            music->onValueChanged.AddListener(Engine::Delegate<void(bool)>(this, &SettingsPopup::OnMusicToggle));
        if (Engine::UI::Toggle* fps = FpsCapToggle.Get())
            fps->onValueChanged.AddListener(Engine::Delegate<void(bool)>(this, &SettingsPopup::OnFpsToggle));
        if (Engine::UI::TextInput* name = UsernameInput.Get())
            name->onEndEdit.AddListener(
                Engine::Delegate<void(const std::string&)>(this, &SettingsPopup::OnUsernameChanged));
        if (Engine::UI::Button* privacy = PrivacyPolicyButton.Get())
            privacy->onClick.AddListener(Engine::Delegate<void()>(this, &SettingsPopup::PrivacyPolicyClick));
        if (Engine::UI::Dropdown* languages = LanguageDropdown.Get())
            languages->onValueChanged.AddListener(Engine::Delegate<void(int)>(this, &SettingsPopup::OnLanguageChange));
    }

    // Mirrors Initialize widget by widget. Each removal builds its delegate from the same object
    // and method that were used when adding, so a change to a handler in one place has to be made
    // in the other too.
    void SettingsPopup::DeInitialize()
    {
        if (Engine::UI::Toggle* sound = SoundTogle.Get())
            sound->onValueChanged.RemoveListener(Engine::Delegate<void(bool)>(this, &SettingsPopup::OnSoundToggle));
        if (Engine::UI::Toggle* music = MusicToggle.Get())
            music->onValueChanged.RemoveListener(Engine::Delegate<void(bool)>(this, &SettingsPopup::OnMusicToggle));
        if (Engine::UI::Toggle* fps = FpsCapToggle.Get())
            fps->onValueChanged.RemoveListener(Engine::Delegate<void(bool)>(this, &SettingsPopup::OnFpsToggle));
        if (Engine::UI::TextInput* name = UsernameInput.Get())
            name->onEndEdit.RemoveListener(
                Engine::Delegate<void(const std::string&)>(this, &SettingsPopup::OnUsernameChanged));
        if (Engine::UI::Button* privacy = PrivacyPolicyButton.Get())
            privacy->onClick.RemoveListener(Engine::Delegate<void()>(this, &SettingsPopup::PrivacyPolicyClick));
        if (Engine::UI::Dropdown* languages = LanguageDropdown.Get())
            languages->onValueChanged.RemoveListener(
                Engine::Delegate<void(int)>(this, &SettingsPopup::OnLanguageChange));
    }

    // Brings the panel to a known state before it appears. The rename marker and the language list
    // are handled here because Refresh touches neither.
    Engine::Task<> SettingsPopup::OnSetupBeforeShow()
    {
        SetShown(m_LoadingRenameObject.Get(), false);
        Refresh();
        SetupLanguage();
        // Remembers the label's normal colour, which CopyIds overwrites with green and
        // RestoreColorLater puts back.
        if (Engine::UI::Text* ids = IdsText.Get())
            *m_IdsTextColor = ids->GetColor();
        co_return;
    }

    // Reloads the displayed values from the services. It runs before showing and again after
    // sign-in changes, and each block checks its own widget and service, so one missing piece does
    // not stop the rest from updating.
    void SettingsPopup::Refresh()
    {
        if (Player::IPlayerSettingsService* settings = *m_PlayerSettings)
        {
            // The widgets are set through the WithoutNotify calls so that loading a value does not
            // fire the listeners from Initialize, which would write the same value back as if the
            // player had changed it.
            const Player::PlayerSettings& saved = settings->Settings();
            if (Engine::UI::Toggle* sound = SoundTogle.Get())
                sound->SetIsOnWithoutNotify(!saved.SoundOff);
            if (Engine::UI::Toggle* music = MusicToggle.Get())
                music->SetIsOnWithoutNotify(!saved.MusicOff);
            if (Engine::UI::Toggle* fps = FpsCapToggle.Get())
                fps->SetIsOnWithoutNotify(saved.CappedMode);
        }
        Player::IPlayerDetails* details = *m_PlayerDetails;
        if (Engine::UI::TextInput* name = UsernameInput.Get(); name != nullptr && details != nullptr)
            name->SetTextWithoutNotify(details->Username());
        RefreshSignInInfo();
        if (Engine::UI::Text* id = UserId.Get(); id != nullptr && *m_FirebaseDbService != nullptr)
            id->SetText((*m_FirebaseDbService)->DataId());
        if (Engine::UI::Text* ids = IdsText.Get(); ids != nullptr && details != nullptr)
            ids->SetText(IdsPrefix + details->PlayerId());
        if (Engine::UI::Text* version = AppVersionText.Get())
        {
            // Stays empty when there is no remote configuration service or it has no configuration
            // yet, and VersionText then leaves out the "c" part.
            std::optional<int32_t> configuration;
            if (RemoteConfig::IZelvanRemoteConfigService* remote = *m_RemoteConfigService)
                if (const RemoteConfig::RemoteConfiguration* config = remote->Config())
                    configuration = config->Version;
            version->SetText(
                VersionText(Engine::Application::Version(), Engine::Application::VersionCode(), configuration));
        }
    }

    // Chooses which sign-in lines are visible, and their caption and tint, from the service the
    // account currently reports.
    void SettingsPopup::RefreshSignInInfo()
    {
        SignIn::ISignInService* service =
            *m_FirebaseDbService != nullptr ? (*m_FirebaseDbService)->GetSignInService() : nullptr;
        // Without a service the type falls back to Default and signedIn to false, so the panel
        // offers login rather than logout.
        const SignInServiceType type = service != nullptr ? service->Type() : SignInServiceType::Default;
        const bool signedIn = service != nullptr && service->IsLoggedIn();
        const char* term = signedIn ? LogoutTerm : LoginTerm;
        switch (type)
        {
        case SignInServiceType::Apple:
            SetShown(FacebookItem.Get(), false);
            SetShown(AppleSignInItem.Get(), true);
            ShowTerm(AppleButtonText, AppleButtonTextLocalize, term);
            ShowState(AppleLoginButton, LoginButtonGraphic, signedIn);
            break;
        // A Facebook account hides the other provider, leaving one line whose button reads
        // LogoutTerm while signed in and LoginTerm otherwise.
        case SignInServiceType::Facebook:
            SetShown(FacebookItem.Get(), true);
            SetShown(AppleSignInItem.Get(), false);
            ShowTerm(FcbButtonText, FcbButtonTextLocalize, term);
            ShowState(FcbLoginButton, LoginButtonGraphic, signedIn);
            break;
        // No provider is linked in this case, so the captions and tints are fixed to the login
        // state and signedIn is not consulted.
        case SignInServiceType::Default:
            SetShown(FacebookItem.Get(), true);
            SetShown(AppleSignInItem.Get(), true);
            ShowTerm(FcbButtonText, FcbButtonTextLocalize, LoginTerm);
            ShowTerm(AppleButtonText, AppleButtonTextLocalize, LoginTerm);
            ShowState(FcbLoginButton, LoginButtonGraphic, false);
            ShowState(AppleLoginButton, LoginButtonGraphic, false);
            break;
        }
        // Apple sign-in is not offered on this platform.
        SetShown(AppleSignInItem.Get(), false);
    }

    // Rebuilds the language options and selects the current one. Options are added in the order
    // the service returns them, and OnLanguageChange relies on that order to turn an index back
    // into a language.
    void SettingsPopup::SetupLanguage()
    {
        Engine::UI::Dropdown* dropdown = LanguageDropdown.Get();
        Player::IPlayerSettingsService* settings = *m_PlayerSettings;
        if (dropdown == nullptr || settings == nullptr)
            return;
        const std::vector<std::string> languages = settings->GetSupportedLanguages();
        // Cleared first because this runs on every setup; otherwise a second showing would append
        // the same languages again.
        dropdown->ClearOptions();
        dropdown->AddOptions(languages);
        const auto current = std::find(languages.begin(), languages.end(), settings->GetCurrentLanguage());
        // The position in the list is the dropdown value: with three languages and the last one
        // current, the value is 2. A current language missing from the list selects entry 0 on
        // screen, and because no notification is sent the saved language is left alone.
        dropdown->SetValueWithoutNotify(current != languages.end() ? static_cast<int>(current - languages.begin()) : 0);
        dropdown->RefreshShownValue();
    }

    // Turns the dropdown index back into a language by asking for the supported list again, so the
    // service has to return it in the same order as when SetupLanguage filled the options.
    void SettingsPopup::OnLanguageChange(int index)
    {
        Player::IPlayerSettingsService* settings = *m_PlayerSettings;
        if (settings == nullptr)
            return;
        const std::vector<std::string> languages = settings->GetSupportedLanguages();
        // An index outside the list, such as -1 or one equal to its size, is ignored and the
        // language stays as it was.
        if (index >= 0 && static_cast<size_t>(index) < languages.size())
            settings->ChangeLanguage(languages[static_cast<size_t>(index)]);
    }

    void SettingsPopup::OnSoundToggle(bool isOn)
    {
        if (*m_PlayerSettings != nullptr)
            (*m_PlayerSettings)->MuteSound(!isOn);
    }

    void SettingsPopup::OnMusicToggle(bool isOn)
    {
        if (*m_PlayerSettings != nullptr)
            (*m_PlayerSettings)->MuteMusic(!isOn);
    }

    // Passed through without negation, unlike sound and music, because a switch that is on means
    // the cap is on.
    void SettingsPopup::OnFpsToggle(bool isOn)
    {
        if (*m_PlayerSettings != nullptr)
            (*m_PlayerSettings)->SetFpsCap(isOn);
    }

    // Applies the new name at once and keeps the old one for undoing. The field stays locked until
    // OnNameRequestConfirmed runs, so a second edit cannot replace m_OriginalUsername while a
    // request is pending.
    void SettingsPopup::OnUsernameChanged(const std::string& newName)
    {
        Player::IPlayerDetails* details = *m_PlayerDetails;
        // Ending an edit without changing the text also arrives here, and an equal name must not
        // start a rename.
        if (details == nullptr || newName == details->Username())
            return;
        Engine::UI::TextInput* name = UsernameInput.Get();
        // A rejected name is replaced in the field by the current one, without notification so
        // that this handler is not entered again. Nothing has been changed or locked at this
        // point.
        if (!Player::PlayerSettingsService::LocalPlayerNameValidityCheck(newName))
        {
            if (name != nullptr)
                name->SetTextWithoutNotify(details->Username());
            return;
        }
        *m_OriginalUsername = details->Username();
        details->ChangeUsername(newName);
        if (name != nullptr)
            name->SetInteractable(false);
        SetShown(m_LoadingRenameObject.Get(), true);
        // With no competitions running, nobody has to approve the name, so the success path is
        // called directly; it unlocks the field and hides the marker within the same call.
        if (*m_CompetitionsService == nullptr || !(*m_CompetitionsService)->AreCompetitionsEnabled())
        {
            OnNameRequestConfirmed(true);
            return;
        }
        // The delegate travels with the request as its answer channel. Until it is called, the
        // name field stays disabled and the marker stays visible.
        Korvel::Framework::Core::Messages::Publish(
            Events::ChannelId::User::RENAME_REQUEST, newName,
            Engine::Delegate<void(bool)>(this, &SettingsPopup::OnNameRequestConfirmed));
    }

    // Ends a rename in both outcomes. The field is unlocked and the marker hidden before the
    // result is examined, so a refusal cannot leave the panel stuck.
    void SettingsPopup::OnNameRequestConfirmed(bool result)
    {
        SetShown(m_LoadingRenameObject.Get(), false);
        Engine::UI::TextInput* name = UsernameInput.Get();
        if (name != nullptr)
            name->SetInteractable(true);
        // On success the name was already changed in OnUsernameChanged, so there is nothing more
        // to store; the code below undoes that change after a refusal.
        if (result)
            return;
        if (*m_PlayerDetails != nullptr)
            (*m_PlayerDetails)->ChangeUsername(*m_OriginalUsername);
        if (name != nullptr)
            name->SetTextWithoutNotify(*m_OriginalUsername);
    }

    // Looks the service up on each click instead of keeping it from Initialize. If it is not
    // registered, or the popup has no context, the click does nothing.
    void SettingsPopup::OnFacebookClick()
    {
        if (*m_ZelvanGameContext == nullptr)
            return;
        if (auto* service = (*m_ZelvanGameContext)->ServiceLocator().Get<SignIn::IFacebookService>())
            DoSignInButtonClick(*service);
    }

    void SettingsPopup::OnAppleSignInClick()
    {
        if (*m_ZelvanGameContext == nullptr)
            return;
        if (auto* service = (*m_ZelvanGameContext)->ServiceLocator().Get<SignIn::IAppleSignService>())
            DoSignInButtonClick(*service);
    }

    // One button serves both directions: a signed-in player is asked to confirm logging out,
    // anyone else starts a login. Both providers share this path.
    void SettingsPopup::DoSignInButtonClick(SignIn::ISignInService& service)
    {
        if (service.IsLoggedIn())
        {
            SignIn::ISignInService* signedIn = &service;
            // The answer may come after the popup is gone, so the lambda holds an ObjectRef and
            // resolves it when run. If the popup no longer exists, confirming does not log out.
            Engine::ObjectRef<SettingsPopup> self(this);
            ShowConfirm(GetScreenHolder(), "Captions/Warning", "Competitions/competition_logout_warning",
                        [self, signedIn]
                        {
                            if (SettingsPopup* popup = self.Get())
                                popup->PerformLogout(*signedIn);
                        });
            return;
        }
        Engine::ObjectRef<SettingsPopup> self(this);
        // Login reports through a callback, possibly much later, so the popup is again reached
        // through an ObjectRef and the result is dropped if it has gone.
        service.Login(
            [self](SignIn::ISignInService& signIn, bool loggedIn, const std::string& userId)
            {
                if (SettingsPopup* popup = self.Get())
                    popup->OnSignInLoggedIn(signIn, loggedIn, userId);
            });
    }

    // A successful login is first linked to the player's data and the panel is refreshed once that
    // task ends. A failed or cancelled login skips linking but still refreshes, so the buttons
    // show the real state.
    void SettingsPopup::OnSignInLoggedIn(SignIn::ISignInService& service, bool loggedIn, const std::string& userId)
    {
        if (!loggedIn || *m_FirebaseDbService == nullptr)
        {
            Refresh();
            return;
        }
        RefreshAfter(Engine::ObjectRef<SettingsPopup>(this),
                     (*m_FirebaseDbService)->LinkWithSignInService(service, userId))
            .Forget();
    }

    // Logs out of the provider first and then unlinks the account. Without the database service
    // there is nothing to unlink, so the panel is refreshed immediately.
    void SettingsPopup::PerformLogout(SignIn::ISignInService& service)
    {
        service.Logout();
        if (*m_FirebaseDbService == nullptr)
        {
            Refresh();
            return;
        }
        RefreshAfter(Engine::ObjectRef<SettingsPopup>(this), (*m_FirebaseDbService)->UnLinkFromSignInService())
            .Forget();
    }

    // The popup may have closed meanwhile; it is refreshed all the same while it exists.
    Engine::Task<> SettingsPopup::RefreshAfter(Engine::ObjectRef<SettingsPopup> popup, Engine::Task<> step)
    {
        // The callers discard the returned task with Forget, so a failure has to be dealt with
        // here. It is logged and swallowed, and execution continues to the refresh, which shows
        // whatever state the services ended up in.
        try
        {
            co_await step;
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<SettingsPopup>().Error("The sign-in change failed: {}", error.what());
        }
        // Resolved after the wait and not before, because the popup can be destroyed while the
        // step is running.
        if (SettingsPopup* shown = popup.Get())
            shown->Refresh();
    }

    // Polls for a press on the ids label, which has no button of its own. The base update runs
    // first so that the early return below does not skip it.
    void SettingsPopup::OnUpdate(float time, bool isTopScreen)
    {
        ScreenView::OnUpdate(time, isTopScreen);
        Engine::UI::Text* ids = IdsText.Get();
        if (ids == nullptr || !ids->Owner()->ActiveInHierarchy() || !Engine::Input::GetMouseButtonDown(0))
            return;
        // Tests for a word under the pointer, so pressing an empty part of the label's area copies
        // nothing.
        if (ids->IsScreenPointOnWord(Engine::Input::MousePosition()))
            CopyIds();
    }

    void SettingsPopup::CopyIds()
    {
        Player::IPlayerDetails* details = *m_PlayerDetails;
        if (Engine::UI::Text* ids = IdsText.Get())
            ids->SetColor({0, 1, 0, 1});
        // Copies the same prefix and id that Refresh puts in the label. Without player details,
        // the prefix alone is copied.
        Engine::Platform::Clipboard::SetText(IdsPrefix + (details != nullptr ? details->PlayerId() : std::string()));
        // The counter gives each copy its own number, which lets the delayed task tell whether a
        // newer copy has taken over the green flash.
        RestoreColorLater(Engine::ObjectRef<SettingsPopup>(this), ++*m_Copies).Forget();
    }

    // Puts the label's colour back after the flash, unless the popup has gone or a later copy is
    // still flashing. With two quick copies, numbered 1 and 2, the first task wakes to find the
    // counter at 2 and leaves the label green; the second finds 2 and restores it.
    Engine::Task<> SettingsPopup::RestoreColorLater(Engine::ObjectRef<SettingsPopup> popup, int copy)
    {
        co_await Engine::Delay(CopyFlashSeconds);
        SettingsPopup* shown = popup.Get();
        if (shown == nullptr || *shown->m_Copies != copy)
            co_return;
        if (Engine::UI::Text* ids = shown->IdsText.Get())
            ids->SetColor(*shown->m_IdsTextColor);
    }

    void SettingsPopup::PrivacyPolicyClick()
    {
        Engine::Platform::Browser::OpenURL(PrivacyPolicyLink);
    }

    void SettingsPopup::OnDiscordClick()
    {
        // The cast gives null both when no settings object exists and when it is of another type;
        // in either case no page is opened.
        if (const auto* general =
                dynamic_cast<const Settings::GeneralSettings*>(Settings::SettingsManager::GeneralSettings()))
            Engine::Platform::Browser::OpenURL(general->DiscordURL);
    }

    void SettingsPopup::OnCreditsClick()
    {
        if (auto* holder = GetScreenHolder())
            holder->Show(Popups::CreditsPopup::ID, true);
    }

    void SettingsPopup::OnPromoCodeClick()
    {
        if (auto* holder = GetScreenHolder())
            holder->Show(Popups::PromoCodePopup::ID, true);
    }

    void SettingsPopup::OnExitClick()
    {
        Player::IPlayerSettingsService* settings = *m_PlayerSettings;
        ShowConfirm(GetScreenHolder(), "GenericPopup/GenericPopup_Caption_LeaveGame",
                    "GenericPopup/GenericPopup_Description_LeaveGame",
                    [settings]
                    {
                        if (settings != nullptr)
                            settings->QuitApplication();
                    });
    }

    // Asks first, because confirming clears the player's profile. It follows the same pattern as
    // OnExitClick, with the service captured for the confirm action.
    void SettingsPopup::OnClearProfile()
    {
        Player::IPlayerSettingsService* settings = *m_PlayerSettings;
        ShowConfirm(GetScreenHolder(), "GenericPopup/GenericPopup_Caption_DeleteProfile",
                    "Progress/Question_Sure_To_Lost_Progress",
                    [settings]
                    {
                        if (settings != nullptr)
                            settings->ClearPlayerProfile();
                    });
    }

    namespace
    {
        constexpr Engine::Color PanelColor{0.16f, 0.19f, 0.26f, 1};
        constexpr Engine::Color RowColor{0.24f, 0.28f, 0.38f, 1};
        constexpr Engine::Color Gold{1, 0.85f, 0.3f, 1};

        // One line of the panel, between two heights of it.
        Engine::SceneObject* Line(Engine::SceneObject* panel, const char* name, float bottom, float top)
        {
            // Heights are fractions of the panel, measured from the bottom: 0.86 to 0.92 is a
            // strip 6% of the panel high near its top. The side margins are fixed at 5%, and
            // children are then placed in fractions of the line itself.
            Engine::SceneObject* line = Engine::SceneObject::Create(name, panel);
            Stretch(line, {0.05f, bottom}, {0.95f, top});
            return line;
        }

        Engine::UI::Text* LeftLabel(Engine::SceneObject* parent, const char* text, float right)
        {
            Engine::UI::Text* label = TemplateLabel(parent, "Label", text, 20, {0, 0}, {right, 1});
            label->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            return label;
        }

        // Builds a labelled on/off switch. The label ends at 0.7 of the line and the box starts at
        // 0.78, so the two do not overlap.
        Engine::UI::Toggle* SwitchLine(Engine::SceneObject* panel, const char* name, const char* text, float bottom,
                                       float top)
        {
            Engine::SceneObject* line = Line(panel, name, bottom, top);
            LeftLabel(line, text, 0.7f);
            Engine::UI::Image* box = TemplateBox(line, "Switch", {0.78f, 0.1f}, {1, 0.9f}, RowColor);
            auto* toggle = box->Owner()->AddComponent<Engine::UI::Toggle>();
            AddEventSound(box->Owner(), TemplateClips::Tap);
            Engine::UI::Image* mark = TemplateBox(box->Owner(), "On", {0.1f, 0.15f}, {0.9f, 0.85f}, Gold);
            // The mark covers most of the box, so it is taken out of hit testing to let presses
            // reach the box that carries the toggle.
            mark->SetRaycastTarget(false);
            // Makes the gold mark the part that shows the toggle's state.
            toggle->SetGraphic(mark);
            return toggle;
        }

        Engine::UI::Button* SmallButton(Engine::SceneObject* parent, const char* name, const char* text,
                                        Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                        Engine::Color color = TemplateButtonColor)
        {
            return TemplateButton(parent, name, text, anchorMin, anchorMax, color, 18);
        }
    } // namespace

    // Creates the popup's objects and assigns them to the fields that the other methods read.
    // Lines are laid out from top to bottom by descending heights, so adding or resizing one means
    // checking the heights of its neighbours.
    Engine::SceneObject* SettingsPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("SettingsPopup");
        auto* popup = AddPopupOverCanvas<SettingsPopup>(root);
        popup->m_IsTransparentScreen = true;
        popup->PrivacyPolicyLink = "https://zelvan.example/privacy";
        Engine::SceneObject* panel = TemplateBox(root, "Panel", {0.04f, 0.06f}, {0.96f, 0.94f}, PanelColor)->Owner();
        TemplateLabel(panel, "Caption", "Settings", 30, {0.05f, 0.93f}, {0.8f, 0.99f})->SetColor(Gold);
        Engine::UI::Button* close =
            SmallButton(panel, "Close", "X", {0.85f, 0.935f}, {0.97f, 0.985f}, {0.6f, 0.25f, 0.22f, 1});
        close->onClick.Bind(popup, &SettingsPopup::Close);

        popup->SoundTogle = SwitchLine(panel, "Sound", "Sound", 0.86f, 0.92f);
        popup->MusicToggle = SwitchLine(panel, "Music", "Music", 0.8f, 0.86f);
        popup->FpsCapToggle = SwitchLine(panel, "FpsCap", "Save battery (30 fps)", 0.74f, 0.8f);

        Engine::SceneObject* language = Line(panel, "Language", 0.67f, 0.73f);
        LeftLabel(language, "Language", 0.4f);
        Engine::UI::Image* dropdownBox = TemplateBox(language, "Dropdown", {0.45f, 0.08f}, {1, 0.92f}, RowColor);
        auto* dropdown = dropdownBox->Owner()->AddComponent<Engine::UI::Dropdown>();
        dropdown->SetCaptionText(TemplateLabel(dropdownBox->Owner(), "Caption", "", 18));
        // The dropdown has no options yet; SetupLanguage supplies them before the popup is shown.
        popup->LanguageDropdown = dropdown;

        Engine::SceneObject* name = Line(panel, "Name", 0.6f, 0.66f);
        LeftLabel(name, "Name", 0.25f);
        Engine::UI::Image* nameBox = TemplateBox(name, "Input", {0.3f, 0.08f}, {0.86f, 0.92f}, RowColor);
        auto* input = nameBox->Owner()->AddComponent<Engine::UI::TextInput>();
        // Limits the length while typing; OnUsernameChanged still checks the finished name for
        // validity.
        input->SetCharacterLimit(20);
        Engine::UI::Text* nameText = TemplateLabel(nameBox->Owner(), "Text", "", 20, {0.04f, 0}, {0.96f, 1});
        nameText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        input->SetTextComponent(nameText);
        popup->UsernameInput = input;
        Engine::UI::Text* loading = TemplateLabel(name, "Renaming", "...", 20, {0.88f, 0}, {1, 1});
        popup->m_LoadingRenameObject = loading->Owner();

        Engine::SceneObject* facebook = Line(panel, "FacebookItem", 0.52f, 0.59f);
        LeftLabel(facebook, "Facebook", 0.5f);
        Engine::UI::Button* facebookButton = SmallButton(facebook, "Button", "Login", {0.55f, 0.08f}, {1, 0.92f});
        facebookButton->onClick.Bind(popup, &SettingsPopup::OnFacebookClick);
        popup->FacebookItem = facebook;
        // The Image is kept rather than the Button, because ShowState needs something to tint.
        popup->FcbLoginButton = facebookButton->GetComponent<Engine::UI::Image>();
        // Picks up the caption that TemplateButton created under the button. The next line
        // dereferences it at once, so the button must contain a Text.
        popup->FcbButtonText = facebookButton->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
        popup->FcbButtonTextLocalize = popup->FcbButtonText->Owner()->AddComponent<Engine::LocalizedText>();

        // Occupies the same heights as the Facebook line, 0.52 to 0.59, so the two would overlap
        // if both were visible. It therefore starts inactive, and RefreshSignInInfo ends by hiding
        // it.
        Engine::SceneObject* apple = Line(panel, "AppleSignInItem", 0.52f, 0.59f);
        LeftLabel(apple, "Apple", 0.5f);
        Engine::UI::Button* appleButton = SmallButton(apple, "Button", "Login", {0.55f, 0.08f}, {1, 0.92f});
        appleButton->onClick.Bind(popup, &SettingsPopup::OnAppleSignInClick);
        popup->AppleSignInItem = apple;
        popup->AppleLoginButton = appleButton->GetComponent<Engine::UI::Image>();
        popup->AppleButtonText = appleButton->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
        popup->AppleButtonTextLocalize = popup->AppleButtonText->Owner()->AddComponent<Engine::LocalizedText>();
        apple->SetActive(false);

        // These three labels start empty and get their text from Refresh.
        popup->UserId = TemplateLabel(panel, "UserId", "", 16, {0.05f, 0.47f}, {0.95f, 0.51f});
        popup->IdsText = TemplateLabel(panel, "Ids", "", 18, {0.05f, 0.42f}, {0.95f, 0.47f});
        popup->AppVersionText = TemplateLabel(panel, "Version", "", 16, {0.05f, 0.38f}, {0.95f, 0.42f});

        Engine::SceneObject* links = Line(panel, "Links", 0.28f, 0.36f);
        SmallButton(links, "Credits", "Credits", {0, 0.05f}, {0.32f, 0.95f})
            ->onClick.Bind(popup, &SettingsPopup::OnCreditsClick);
        SmallButton(links, "Discord", "Discord", {0.34f, 0.05f}, {0.66f, 0.95f})
            ->onClick.Bind(popup, &SettingsPopup::OnDiscordClick);
        // Has no click binding here, unlike its neighbours, because Initialize attaches
        // PrivacyPolicyClick to it; binding it here as well would give it two handlers.
        popup->PrivacyPolicyButton = SmallButton(links, "Privacy", "Privacy", {0.68f, 0.05f}, {1, 0.95f});

        Engine::SceneObject* promo = Line(panel, "PromoCodeItem", 0.19f, 0.27f);
        SmallButton(promo, "Button", "Promo code", {0.15f, 0.05f}, {0.85f, 0.95f}, {0.3f, 0.55f, 0.3f, 1})
            ->onClick.Bind(popup, &SettingsPopup::OnPromoCodeClick);
        popup->PromoCodeItem = promo;

        Engine::SceneObject* exit = Line(panel, "ExitGameItem", 0.1f, 0.18f);
        SmallButton(exit, "Button", "Leave game", {0, 0.05f}, {0.48f, 0.95f}, {0.6f, 0.25f, 0.22f, 1})
            ->onClick.Bind(popup, &SettingsPopup::OnExitClick);
        SmallButton(exit, "DeleteProfile", "Delete profile", {0.52f, 0.05f}, {1, 0.95f}, {0.6f, 0.25f, 0.22f, 1})
            ->onClick.Bind(popup, &SettingsPopup::OnClearProfile);
        popup->ExitGameItem = exit;
        return root;
    }

    // Hands the registry the builder function under TemplateAddress, so this has to run before the
    // popup is requested by that address.
    void SettingsPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &SettingsPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens
