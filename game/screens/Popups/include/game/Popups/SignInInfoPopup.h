#pragma once

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/SignIn/SignInServices.h"

#include <optional>
#include <string>

namespace Engine
{
    class SceneObject;
}
namespace Scripts::Runtime::Firebase
{
    class IFirebaseDBService;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Shown at start when this device was signed in with an account before and is no longer: the
    // account's saved progress beside the current one. Load signs in again and links the account
    // (which may ask which progress to keep); keep and close leave the profile as it is. The
    // cloud profile's previous account is read once, at the set-up, and cleared there.
    class SignInInfoPopup : public Korvel::Framework::Screens::ScreenView<SignInInfoPopup>,
                            public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SignInInfoPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/SignInInfoPopup";

        // Designer fields; each may be absent. The account kind shows as the image's colour and
        // the name beside it (there are no account pictures).
        Engine::ObjectRef<Engine::UI::Text> loadProfileInfo;
        Engine::ObjectRef<Engine::UI::Text> currentProfileInfo;
        Engine::ObjectRef<Engine::UI::Image> serviceImage;
        Engine::ObjectRef<Engine::UI::Text> serviceName;
        Engine::Color facebookColor{0.23f, 0.35f, 0.6f, 1};
        Engine::Color appleColor{0.1f, 0.1f, 0.12f, 1};

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void OnLoadGameClick();
        void OnKeepCurrentClick() { CloseScreen(); }
        void Close() { CloseScreen(); }
        void OnSignInLoggedIn(SignIn::ISignInService& signService, bool loggedIn, const std::string& userId);
        void DoSignInButtonClick(SignIn::ISignInService& service);

        const std::optional<SignIn::SignInServiceProfileInfo>& SignInProfileInfo() const
        {
            return *m_SignInProfileInfo;
        }

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;

    private:
        static Engine::Task<> LinkAndClose(Engine::ObjectRef<SignInInfoPopup> popup,
                                           Firebase::IFirebaseDBService* cloud, SignIn::ISignInService* service,
                                           std::string userId);

        Engine::Transient<Boothstrap::IZelvanGameContext*> m_ZelvanGameContext{nullptr};
        Engine::Transient<Firebase::IFirebaseDBService*> m_FirebaseDBService{nullptr};
        Engine::Transient<std::optional<SignIn::SignInServiceProfileInfo>> m_SignInProfileInfo;
        // A link under way: a second load press waits for it.
        Engine::Transient<bool> m_Linking{false};
    };
} // namespace Scripts::Runtime::Screens::Popups
