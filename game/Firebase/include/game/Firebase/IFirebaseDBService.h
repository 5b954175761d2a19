#pragma once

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
        // The profile of an earlier sign-in that the cloud save has kept; none without one.
        virtual std::optional<SignIn::SignInServiceProfileInfo> GetPreviousProfileInfo() const = 0;
        virtual SignIn::GameInfo GetCurrentGameInfo() const = 0;
        // A provider sign-in happened on this installation and the provider is signed out now.
        virtual bool IsLoggedOutAfterSignIn() const = 0;
    };
} // namespace Scripts::Runtime::Firebase
