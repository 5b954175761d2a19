/*
 * Plays a Facebook sign-in whose outcome the test delivers by hand, while counting the login and
 * logout requests.
 */
#pragma once

#include "game/SignIn/SignInServices.h"

#include <string>
#include <utility>

namespace Scripts::Testing
{
    // A Facebook account the test signs in: a login waits for the test's answer, kept in Answer.
    class FakeFacebook final : public Scripts::Runtime::SignIn::IFacebookService
    {
    public:
        ENGINE_DECLARE_BASES(FakeFacebook, Scripts::Runtime::SignIn::IFacebookService);
        bool SignedIn = false;
        int Logins = 0;
        int Logouts = 0;
        LoggedIn Answer;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        Scripts::Runtime::SignIn::SignInServiceType Type() const override
        {
            return Scripts::Runtime::SignIn::SignInServiceType::Facebook;
        }
        bool IsLoggedIn() const override { return SignedIn; }
        void Login(LoggedIn onLoggedIn) override
        {
            ++Logins;
            // The callback is stored, not called, and SignedIn stays as it was; the test sets
            // SignedIn and invokes Answer itself. A second login replaces the callback of the
            // first.
            Answer = std::move(onLoggedIn);
        }
        void Logout() override
        {
            ++Logouts;
            // Answer is left in place, so a login callback can still be invoked after a logout.
            SignedIn = false;
        }
        void SetLinked() override {}
        std::string Credential() const override { return {}; }
    };
} // namespace Scripts::Testing
