#pragma once

#include "engine/core/TypeInfo.h"
#include "game/SignIn/SignInServices.h"

#include <optional>

namespace Scripts::Runtime::Firebase
{
    // The cloud profile as the rest of the game sees it.
    class IFirebaseDBService
    {
    public:
        virtual ~IFirebaseDBService() = default;

        // The profile of an earlier sign-in that the cloud save has kept; none without one.
        virtual std::optional<SignIn::SignInServiceProfileInfo> GetPreviousProfileInfo() const = 0;
    };
} // namespace Scripts::Runtime::Firebase
