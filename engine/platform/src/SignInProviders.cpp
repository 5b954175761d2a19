/*
 * Answers for three sign-in services without contacting them: requests log what would happen, the
 * Facebook state queries answer no, and no login ever succeeds.
 */
#include "engine/platform/SignInProviders.h"

#include "engine/log/Log.h"

namespace Engine::Platform
{
    namespace
    {
        // The logger is looked up once and reused by later calls.
        void Say(std::string_view what)
        {
            static const Logger logger = Log::Get("Engine.Platform.SignIn");
            logger.Debug("{} (stand-in)", what);
        }
    } // namespace

    bool Facebook::IsInitialized()
    {
        return false;
    }

    // The callback is dropped uncalled, so callers mustn't wait for it before going on.
    void Facebook::Init(std::function<void(bool)>)
    {
        Say("Facebook: the SDK would initialize; there is none, so it never reports back");
    }

    void Facebook::ActivateApp()
    {
        Say("Facebook: the app would be activated");
    }

    bool Facebook::IsLoggedIn()
    {
        return false;
    }

    void Facebook::LogInWithReadPermissions(const std::string& permission, std::function<void(std::string)>)
    {
        Say("Facebook: a login with the read permission \"" + permission + "\" would start; nobody answers");
    }

    void Facebook::LogOut()
    {
        Say("Facebook: log-out");
    }

    void AppleSignIn::Login(std::function<void(std::string)>)
    {
        Say("Sign in with Apple: a login would start; nobody answers");
    }

    // Answers at once with no value, unlike the callback logins, which stay silent.
    std::optional<std::string> PlayGames::SignInAndRequestServerSideAccess()
    {
        Say("Play Games: not signed in");
        return std::nullopt;
    }
} // namespace Engine::Platform
