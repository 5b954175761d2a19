#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "game/SignIn/SignInServices.h"

#include <optional>
#include <string>

namespace Scripts::Runtime::Firebase
{
    // The cloud profile as the rest of the game sees it.
    class IFirebaseDBService
    {
    public:
        virtual ~IFirebaseDBService() = default;

        // The id of the record this device reads and writes.
        virtual std::string DataId() const = 0;
        // The sign-in service the profile is linked with; null before set-up.
        virtual SignIn::ISignInService* GetSignInService() const = 0;
        // Links the profile with the provider account of userId. A first link takes this
        // device's data along; an account that has data of its own lets the player choose which
        // copy to keep. Faults when a step fails; the steps done before stay done.
        virtual Engine::Task<> LinkWithSignInService(SignIn::ISignInService& service, std::string userId) = 0;
        // Back to the device's own record, which gets the current data; the provider account
        // keeps its last copy.
        virtual Engine::Task<> UnLinkFromSignInService() = 0;
        // The provider profile this device's data was last linked to, when the start-up read
        // found one; none otherwise.
        virtual std::optional<SignIn::SignInServiceProfileInfo> GetPreviousProfileInfo() const = 0;
        // Clears the held info, whatever the argument.
        virtual void SetPreviousProfileInfo(std::optional<SignIn::SignInServiceProfileInfo> info) = 0;
        virtual SignIn::GameInfo GetCurrentGameInfo() const = 0;
        // A provider sign-in happened on this installation and the provider is signed out now.
        virtual bool IsLoggedOutAfterSignIn() const = 0;
    };
} // namespace Scripts::Runtime::Firebase
