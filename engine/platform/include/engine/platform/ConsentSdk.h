#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Platform
{
    // The player's answer to the consent form, as the consent SDK keeps it between runs.
    enum class ConsentDecision : int32_t
    {
        Unknown = 0,
        Given = 1,
        NotGiven = 2,
    };

    struct ConsentDebugSettings
    {
        // The SDK's geography to pretend (1: the European Economic Area).
        int32_t DebugGeography = 0;
        std::vector<std::string> TestDeviceHashedIds;
    };

    struct ConsentRequestParameters
    {
        bool TagForUnderAgeOfConsent = false;
        std::optional<ConsentDebugSettings> DebugSettings;
    };

    struct ConsentFormError
    {
        int32_t ErrorCode = 0;
        std::string Message;
    };

    // The consent SDK. The desktop has no consent form: the information update and the form
    // answer at once, without a form, and the decision stays what it was. Knobs make either
    // step fail, for the error paths. Callbacks may run on any thread (here: the caller's).
    class ConsentSdk
    {
    public:
        using Callback = std::function<void(const std::optional<ConsentFormError>& error)>;

        static void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, const Callback& onUpdated);
        static void LoadAndShowConsentFormIfRequired(const Callback& onDismissed);

        // What the player decided; read before personalised ads are asked for.
        static ConsentDecision Decision();
        static void SetDecision(ConsentDecision decision);

        // Knobs: the next updates (or forms) answer with this error until it is cleared.
        static void SetUpdateError(std::optional<ConsentFormError> error);
        static void SetFormError(std::optional<ConsentFormError> error);

        // What the game asked for so far.
        static std::vector<ConsentRequestParameters> UpdateRequests();
        static int32_t FormRequests();

        // Forgets the requests, the knobs and the decision (test fixtures).
        static void Reset();
    };
} // namespace Engine::Platform
