#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/platform/ConsentSdk.h"
#include "framework/Core/IService.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvel::Framework::Cmp::Google
{
    // Asks the consent SDK whether the player must see the consent form, and shows it when it
    // must. The SDK's callbacks only set flags, which the waits poll every 33 ms of real time, so
    // they may come from any thread; a wait ends early, cancelled, with its token.
    class GoogleConsentService : public Core::IService
    {
    public:
        static constexpr double PollMilliseconds = 33.0;
        // The SDK's value for the European Economic Area: the debug geography of every build,
        // since it errs on the side of asking.
        static constexpr int32_t DebugGeographyEea = 1;

        // The hashed test device id of the build (attached in debug builds only); empty for none.
        static std::string BuildTestDeviceId();

        explicit GoogleConsentService(std::string testDeviceHashedId = BuildTestDeviceId());

        // Completes when the SDK has answered the consent-information request, with or without an
        // error.
        Engine::Task<> InitializeAsync(Engine::CancellationToken ct = {});
        // Shows the form if the SDK requires it; true while no error was reported, false at once
        // after one.
        Engine::Task<bool> TryShowDialogAsync(Engine::CancellationToken ct = {});

        // Sends the consent-information request.
        void Init();
        void OnConsentInfoUpdated(const std::optional<Engine::Platform::ConsentFormError>& error);

        // What the request carries.
        Engine::Platform::ConsentRequestParameters RequestParameters() const;

        // The flags, shared with the SDK's callbacks and the waits.
        struct Flags;

    private:
        std::string m_TestDeviceHashedId;
        std::shared_ptr<Flags> m_Flags;
    };
} // namespace Korvel::Framework::Cmp::Google
