/*
 * Answers consent requests from preset values: a request is recorded or counted, then its callback
 * runs before the call returns, with the preset error or with none. No form is shown, and a
 * request leaves the decision alone; only SetDecision and Reset change it. All state sits in one
 * struct behind one mutex.
 */
#include "engine/platform/ConsentSdk.h"

#include "engine/log/Log.h"

#include <mutex>

namespace Engine::Platform
{
    namespace
    {
        struct State
        {
            ConsentDecision Decision = ConsentDecision::Unknown;
            std::optional<ConsentFormError> UpdateError;
            std::optional<ConsentFormError> FormError;
            std::vector<ConsentRequestParameters> UpdateRequests;
            int32_t FormRequests = 0;
        };

        std::mutex s_Lock;
        State s_State;
    } // namespace

    void ConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, const Callback& onUpdated)
    {
        // Copied out under the lock and used after its release, so the callback may call back into
        // this class without deadlocking on the mutex, which is not recursive.
        std::optional<ConsentFormError> error;
        {
            std::lock_guard<std::mutex> lock(s_Lock);
            s_State.UpdateRequests.push_back(parameters);
            error = s_State.UpdateError;
        }
        // The device ids are the developer's own: never written out.
        Log::Get("Engine.Platform.ConsentSdk")
            .Debug("consent: the consent information would be updated; {} (stand-in)",
                   error ? "it answers with an error" : "no form is required");
        // The callback may be empty; the request has been recorded all the same.
        if (onUpdated)
            onUpdated(error);
    }

    void ConsentSdk::LoadAndShowConsentFormIfRequired(const Callback& onDismissed)
    {
        std::optional<ConsentFormError> error;
        {
            std::lock_guard<std::mutex> lock(s_Lock);
            // Counted even when the preset error makes the request fail. That error is separate
            // from the one for updates, so either step can fail alone.
            ++s_State.FormRequests;
            error = s_State.FormError;
        }
        Log::Get("Engine.Platform.ConsentSdk")
            .Debug("consent: the form would be shown if required; {} (stand-in)",
                   error ? "it answers with an error" : "none is required");
        if (onDismissed)
            onDismissed(error);
    }

    ConsentDecision ConsentSdk::Decision()
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        return s_State.Decision;
    }

    void ConsentSdk::SetDecision(ConsentDecision decision)
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        s_State.Decision = decision;
    }

    void ConsentSdk::SetUpdateError(std::optional<ConsentFormError> error)
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        // Applies to every later update request until replaced; nullopt makes them succeed again.
        s_State.UpdateError = std::move(error);
    }

    void ConsentSdk::SetFormError(std::optional<ConsentFormError> error)
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        s_State.FormError = std::move(error);
    }

    std::vector<ConsentRequestParameters> ConsentSdk::UpdateRequests()
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        return s_State.UpdateRequests;
    }

    int32_t ConsentSdk::FormRequests()
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        return s_State.FormRequests;
    }

    void ConsentSdk::Reset()
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        // Assigning a fresh State restores each field's default, so a field added to the struct is
        // reset without a change here.
        s_State = State{};
    }
} // namespace Engine::Platform
