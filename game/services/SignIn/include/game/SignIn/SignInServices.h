#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Enum.h"
#include "framework/Core/IService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/SignIn/GameInfo.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Scripts::Runtime::SignIn
{
    enum class SignInServiceType : int32_t
    {
        Default = 0,
        Facebook = 1,
        Apple = 2,
    };

    enum class SignInServiceAction : int32_t
    {
        Login = 0,
        Logout = 1,
        Clear = 2,
    };

    enum class ETokenType : int32_t
    {
        None = 0,
        FirebaseMessaging = 2,
    };

    // A sign-in change, as the sign-in channel carries it.
    struct SignInServiceInfo
    {
        SignInServiceType Type = SignInServiceType::Default;
        SignInServiceAction ServiceAction = SignInServiceAction::Login;
        std::string FromKorvId;
        std::string ToKorvId;

        // "default", "facebook", "apple".
        std::string Service() const;
        // "login", "logout", "clear".
        std::string Action() const;
    };

    struct KorvIdChangeInfo : SignInServiceInfo
    {
        SignInServiceType OriginType = SignInServiceType::Default;

        std::string Origin() const;
    };

    struct SignInServiceProfileInfo
    {
        SignInServiceType Type = SignInServiceType::Default;
        std::string ProfileId;
        SignIn::GameInfo GameInfo;

        // A linked platform profile: not the default provider, and a profile id.
        bool HasInfo() const { return Type != SignInServiceType::Default && !ProfileId.empty(); }
    };

    class ISignInService : public Korvel::Framework::Core::IService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ISignInService, Korvel::Framework::Core::IService, Boothstrap::IInitializableContext);

        // (the service, whether it is logged in, the platform's user id)
        using LoggedIn = std::function<void(ISignInService&, bool, const std::string&)>;

        virtual SignInServiceType Type() const = 0;
        virtual bool IsLoggedIn() const = 0;
        virtual void Login(LoggedIn onLoggedIn) = 0;
        virtual void Logout() = 0;
        virtual void SetLinked() = 0;
        // The provider's proof of the current sign-in (its access or identity token), which the
        // cloud checks before it links the account; empty while nobody is signed in.
        virtual std::string Credential() const = 0;
    };

    class IDefaultSignService : public ISignInService
    {
    public:
        ENGINE_DECLARE_BASES(IDefaultSignService, ISignInService);
    };

    class IFacebookService : public ISignInService
    {
    public:
        ENGINE_DECLARE_BASES(IFacebookService, ISignInService);
    };

    class IAppleSignService : public ISignInService
    {
    public:
        ENGINE_DECLARE_BASES(IAppleSignService, ISignInService);
    };

    // No platform account: never logged in, and a login does nothing.
    class DefaultSignInService final : public IDefaultSignService
    {
    public:
        ENGINE_DECLARE_BASES(DefaultSignInService, IDefaultSignService);

        SignInServiceType Type() const override { return SignInServiceType::Default; }
        bool IsLoggedIn() const override { return false; }
        void Login(LoggedIn) override {}
        void Logout() override {}
        void SetLinked() override {}
        std::string Credential() const override { return {}; }
        void Initialize(Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
    };

    class FacebookService final : public IFacebookService
    {
    public:
        ENGINE_DECLARE_BASES(FacebookService, IFacebookService);

        enum class LoginMode : int32_t
        {
            limited = 0,
            classic = 1,
        };

        SignInServiceType Type() const override { return SignInServiceType::Facebook; }
        bool IsLoggedIn() const override;
        // Calls back only when the SDK reports the player logged in; the kept callback goes after every answer.
        void Login(LoggedIn onLoggedIn) override;
        void Logout() override;
        void SetLinked() override {}
        // The desktop has no Facebook SDK, so no access token.
        std::string Credential() const override { return {}; }
        // Brings the SDK up, or activates the app when it already is.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        LoginMode Mode() const { return m_Mode; }

    private:
        void Activate();

        LoggedIn m_OnLoggedIn;
        LoginMode m_Mode = LoginMode::classic;
    };

    class AppleSignInService final : public IAppleSignService
    {
    public:
        ENGINE_DECLARE_BASES(AppleSignInService, IAppleSignService);

        // The preferences store's integer for the link (1 = linked).
        static constexpr const char* LinkedKey = "_ckqmmAmmdEoItpoij__diGxoI";

        SignInServiceType Type() const override { return SignInServiceType::Apple; }
        bool IsLoggedIn() const override { return Linked(); }
        // Calls back when the answer carries a user id.
        void Login(LoggedIn onLoggedIn) override;
        void Logout() override { SetLinked(false); }
        void SetLinked() override { SetLinked(true); }
        // The desktop has no Apple sign-in, so no identity token.
        std::string Credential() const override { return {}; }
        void Initialize(Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}

        static bool Linked();
        static void SetLinked(bool linked);

    private:
        LoggedIn m_OnLoggedIn;
    };
} // namespace Scripts::Runtime::SignIn

template <> constexpr auto Engine::Reflect::DescribeEnum<Scripts::Runtime::SignIn::SignInServiceType>()
{
    using E = Scripts::Runtime::SignIn::SignInServiceType;
    return Enum<E>("SignInServiceType")
        .Value("Default", E::Default)
        .Value("Facebook", E::Facebook)
        .Value("Apple", E::Apple);
}

template <> constexpr auto Engine::Reflect::DescribeEnum<Scripts::Runtime::SignIn::SignInServiceAction>()
{
    using E = Scripts::Runtime::SignIn::SignInServiceAction;
    return Enum<E>("SignInServiceAction").Value("Login", E::Login).Value("Logout", E::Logout).Value("Clear", E::Clear);
}
