#pragma once

#include "engine/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine::Platform
{
    // The cloud user a sign-in made: its id, and the token the database asks for.
    struct CloudUser
    {
        std::string UserId;
        std::string Token;
    };

    // The cloud SDK's authentication. An anonymous sign-in names the device; the cloud keeps
    // one user per device id, so signing in again (or after a re-install that kept the id)
    // gives the same user.
    class CloudAuth
    {
    public:
        // The default instance over CloudSdk::Address(); made on first use and replaced when
        // the address changes.
        static CloudAuth& DefaultInstance();

        explicit CloudAuth(std::string baseUrl);
        ~CloudAuth();
        CloudAuth(const CloudAuth&) = delete;
        CloudAuth& operator=(const CloudAuth&) = delete;

        // Faults with std::runtime_error (or the HTTP client's errors) when the cloud cannot be
        // reached or refuses; the current user is then unchanged.
        Task<> SignInAnonymouslyAsync(std::string deviceId);
        // None until a sign-in succeeded.
        const std::optional<CloudUser>& CurrentUser() const;
        void SignOut();

        struct Impl;

    private:
        std::shared_ptr<Impl> m_Impl;
    };
} // namespace Engine::Platform
