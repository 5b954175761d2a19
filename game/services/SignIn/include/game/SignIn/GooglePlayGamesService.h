#pragma once

#include <optional>
#include <string>

namespace Scripts::Runtime::SignIn
{
    // The Play Games sign-in, which the developers reach from the debug menu.
    class GooglePlayGamesService
    {
    public:
        void Initialize() {}
        // The server-side auth code; none when the sign-in fails (always, off the device).
        std::optional<std::string> SignIn();
    };
} // namespace Scripts::Runtime::SignIn
