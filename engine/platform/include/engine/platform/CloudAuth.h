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

    // A provider account as the cloud is asked to link it to the signed-in user: the provider's
    // number, its user id, the record id made from that user id, and the provider's credential
    // (the token that proves the sign-in).
    struct CloudAccountLink
    {
        int Provider = 0;
        std::string UserId;
        std::string ProfileId;
        std::string Credential;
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
        // Links the provider account to the current user, so that it may read and write the
        // account's record. Faults with std::runtime_error when nobody is signed in, or the cloud
        // cannot be reached or refuses (a credential it does not accept, an account linked to
        // that record already that is not this one).
        Task<> LinkAccountAsync(CloudAccountLink link);
        // None until a sign-in succeeded.
        const std::optional<CloudUser>& CurrentUser() const;
        void SignOut();

        struct Impl;

    private:
        std::shared_ptr<Impl> m_Impl;
    };
} // namespace Engine::Platform
