#pragma once

#include "framework/Core/IService.h"
#include "game/Firebase/IFirebaseDBService.h"

#include <string>

namespace Scripts::Testing
{
    // A cloud profile with the record id and the signed-out state the test sets; linking does
    // nothing.
    class FakeCloudProfile final : public Korvel::Framework::Core::IService,
                                   public Scripts::Runtime::Firebase::IFirebaseDBService
    {
    public:
        ENGINE_DECLARE_BASES(FakeCloudProfile, Korvel::Framework::Core::IService, IFirebaseDBService);

        std::string Id = "data-id";
        bool LoggedOutAfterSignIn = false;

        std::string DataId() const override { return Id; }
        Scripts::Runtime::SignIn::ISignInService* GetSignInService() const override { return nullptr; }
        Engine::Task<> LinkWithSignInService(Scripts::Runtime::SignIn::ISignInService&, std::string) override
        {
            return Engine::Task<>::CompletedTask();
        }
        Engine::Task<> UnLinkFromSignInService() override { return Engine::Task<>::CompletedTask(); }
        std::optional<Scripts::Runtime::SignIn::SignInServiceProfileInfo> GetPreviousProfileInfo() const override
        {
            return std::nullopt;
        }
        void SetPreviousProfileInfo(std::optional<Scripts::Runtime::SignIn::SignInServiceProfileInfo>) override {}
        Scripts::Runtime::SignIn::GameInfo GetCurrentGameInfo() const override { return {}; }
        bool IsLoggedOutAfterSignIn() const override { return LoggedOutAfterSignIn; }
    };
} // namespace Scripts::Testing
