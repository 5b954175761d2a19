/*
 * Serves a cloud profile out of plain public fields that the test may change at any time. Linking
 * and unlinking complete at once and leave only a trace in Links and Unlinks, so a test that needs
 * the id or the sign-in service to follow a link sets those fields itself.
 */
#pragma once

#include "framework/Core/IService.h"
#include "game/Firebase/IFirebaseDBService.h"

#include <string>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    // A cloud profile with the record id, the sign-in service and the signed-out state the test
    // sets; links and unlinks are written down and change nothing.
    class FakeCloudProfile final : public Korvel::Framework::Core::IService,
                                   public Scripts::Runtime::Firebase::IFirebaseDBService
    {
    public:
        ENGINE_DECLARE_BASES(FakeCloudProfile, Korvel::Framework::Core::IService, IFirebaseDBService);

        std::string Id = "data-id";
        bool LoggedOutAfterSignIn = false;
        // Not owned: the test keeps the service alive for as long as this points to it. While
        // null, GetSignInService returns null.
        Scripts::Runtime::SignIn::ISignInService* SignIn = nullptr;
        std::vector<std::string> Links;
        int Unlinks = 0;

        std::string DataId() const override { return Id; }
        Scripts::Runtime::SignIn::ISignInService* GetSignInService() const override { return SignIn; }
        Engine::Task<> LinkWithSignInService(Scripts::Runtime::SignIn::ISignInService&, std::string userId) override
        {
            // Only the user id is kept, and linking the same user twice adds it twice.
            Links.push_back(std::move(userId));
            return Engine::Task<>::CompletedTask();
        }
        Engine::Task<> UnLinkFromSignInService() override
        {
            ++Unlinks;
            return Engine::Task<>::CompletedTask();
        }
        std::optional<Scripts::Runtime::SignIn::SignInServiceProfileInfo> GetPreviousProfileInfo() const override
        {
            return std::nullopt;
        }
        // The value is dropped, so GetPreviousProfileInfo still returns nullopt afterwards.
        void SetPreviousProfileInfo(std::optional<Scripts::Runtime::SignIn::SignInServiceProfileInfo>) override {}
        Scripts::Runtime::SignIn::GameInfo GetCurrentGameInfo() const override { return {}; }
        bool IsLoggedOutAfterSignIn() const override { return LoggedOutAfterSignIn; }
    };
} // namespace Scripts::Testing
