#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine::Platform
{
    // The account sign-in SDKs. None exists on the desktop: each reports that nobody is logged
    // in, and a login never answers.
    namespace Facebook
    {
        bool IsInitialized();
        // The handler is told whether the SDK came up.
        void Init(std::function<void(bool initialized)> onInitialized);
        void ActivateApp();
        bool IsLoggedIn();
        // The handler gets the access token's user id on success; it is never called here.
        void LogInWithReadPermissions(const std::string& permission,
                                      std::function<void(std::string userId)> onLoggedIn);
        void LogOut();
    } // namespace Facebook

    namespace AppleSignIn
    {
        // The handler gets the answer's user id; it is never called here.
        void Login(std::function<void(std::string userId)> onAnswer);
    } // namespace AppleSignIn

    namespace PlayGames
    {
        // The server-side auth code; none here (not signed in).
        std::optional<std::string> SignInAndRequestServerSideAccess();
    } // namespace PlayGames
} // namespace Engine::Platform
