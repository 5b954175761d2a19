#pragma once

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine
{
    class LocalizedText;
    class SceneObject;
} // namespace Engine

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}
namespace Scripts::Runtime::Firebase
{
    class IFirebaseDBService;
}
namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
    class IPlayerSettingsService;
} // namespace Scripts::Runtime::Player
namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}
namespace Scripts::Runtime::SignIn
{
    class ISignInService;
}

namespace Scripts::Runtime::Screens
{
    // How a sign-in button looks: Locked while its account is signed in, Unlocked otherwise.
    struct LoginStateGraphic
    {
        Engine::Color Locked{0.35f, 0.55f, 0.35f, 1};
        Engine::Color Unlocked{0.25f, 0.4f, 0.75f, 1};
    };

    // The settings and account popup: the sound, music and frame-rate switches, the language, the
    // player's name (confirmed by the backend while competitions run), the outside sign-in, the
    // ids and the version, and the way to the credits, the promo code, the game's pages, leaving
    // the game and deleting the profile.
    class SettingsPopup : public Korvel::Framework::Screens::ScreenView<SettingsPopup>,
                          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SettingsPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/SettingsPopup";
        static constexpr const char* LoginTerm = "Button/Login";
        static constexpr const char* LogoutTerm = "Button/Logout";
        static constexpr const char* IdsPrefix = "Player ID: ";
        static constexpr double CopyFlashSeconds = 0.2;

        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::SceneObject> m_LoadingRenameObject;
        Engine::ObjectRef<Engine::UI::Toggle> SoundTogle;
        Engine::ObjectRef<Engine::UI::Toggle> MusicToggle;
        Engine::ObjectRef<Engine::UI::Toggle> FpsCapToggle;
        Engine::ObjectRef<Engine::UI::TextInput> UsernameInput;
        Engine::ObjectRef<Engine::UI::Dropdown> LanguageDropdown;
        Engine::ObjectRef<Engine::UI::Text> UserId;
        Engine::ObjectRef<Engine::SceneObject> FacebookItem;
        Engine::ObjectRef<Engine::UI::Text> FcbButtonText;
        Engine::ObjectRef<Engine::LocalizedText> FcbButtonTextLocalize;
        Engine::ObjectRef<Engine::UI::Image> FcbLoginButton;
        LoginStateGraphic LoginButtonGraphic;
        Engine::ObjectRef<Engine::SceneObject> AppleSignInItem;
        Engine::ObjectRef<Engine::UI::Image> AppleLoginButton;
        Engine::ObjectRef<Engine::UI::Text> AppleButtonText;
        Engine::ObjectRef<Engine::LocalizedText> AppleButtonTextLocalize;
        Engine::ObjectRef<Engine::SceneObject> PromoCodeItem;
        Engine::ObjectRef<Engine::SceneObject> ExitGameItem;
        Engine::ObjectRef<Engine::UI::Text> IdsText;
        Engine::ObjectRef<Engine::UI::Text> AppVersionText;
        Engine::ObjectRef<Engine::UI::Button> PrivacyPolicyButton;
        std::string PrivacyPolicyLink;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // "v" and the version, " b" and the package's code when it is above 0, " c" and the remote
        // configuration's version when there is one.
        static std::string VersionText(const std::string& version, int versionCode,
                                       std::optional<int32_t> configurationVersion);

        // Bound to the popup's buttons.
        void OnCreditsClick();
        void OnDiscordClick();
        void OnFacebookClick();
        void OnAppleSignInClick();
        void OnExitClick();
        void OnClearProfile();
        void OnPromoCodeClick();
        void PrivacyPolicyClick();
        void Close() { CloseScreen(); }

        // The name field's end of editing.
        void OnUsernameChanged(const std::string& newName);
        void OnNameRequestConfirmed(bool result);
        void OnLanguageChange(int index);
        // Puts "Player ID: " and the id on the clipboard and flashes the line green.
        void CopyIds();

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnUpdate(float time, bool isTopScreen) override;

    private:
        void Refresh();
        void RefreshSignInInfo();
        void SetupLanguage();
        void OnSoundToggle(bool isOn);
        void OnMusicToggle(bool isOn);
        void OnFpsToggle(bool isOn);
        void DoSignInButtonClick(SignIn::ISignInService& service);
        void OnSignInLoggedIn(SignIn::ISignInService& service, bool loggedIn, const std::string& userId);
        void PerformLogout(SignIn::ISignInService& service);
        static Engine::Task<> RefreshAfter(Engine::ObjectRef<SettingsPopup> popup, Engine::Task<> step);
        static Engine::Task<> RestoreColorLater(Engine::ObjectRef<SettingsPopup> popup, int copy);

        Engine::Transient<Player::IPlayerSettingsService*> m_PlayerSettings{nullptr};
        Engine::Transient<Player::IPlayerDetails*> m_PlayerDetails{nullptr};
        Engine::Transient<Firebase::IFirebaseDBService*> m_FirebaseDbService{nullptr};
        Engine::Transient<Boothstrap::IZelvanGameContext*> m_ZelvanGameContext{nullptr};
        Engine::Transient<RemoteConfig::IZelvanRemoteConfigService*> m_RemoteConfigService{nullptr};
        Engine::Transient<Competitions::ICompetitionsService*> m_CompetitionsService{nullptr};
        Engine::Transient<Engine::Color> m_IdsTextColor{Engine::Color::White()};
        Engine::Transient<std::string> m_OriginalUsername;
        // Counts the copies, so that only the last one's flash puts the colour back.
        Engine::Transient<int> m_Copies{0};
    };
} // namespace Scripts::Runtime::Screens
