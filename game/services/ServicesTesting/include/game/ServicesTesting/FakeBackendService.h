/*
 * Answers backend requests from memory, so a test decides each outcome and reads afterwards what
 * was asked. A route method records its call before it picks the answer, so failed and held
 * requests show up too. The returned tasks are already completed or failed, except for held event
 * requests, which stay pending until ReleaseEvents. Scripted failures count down one per request,
 * so retrying code meets a fixed number of errors and then a success. The second class supplies
 * the player identity on its own; the backend ignores whichever identity it is passed.
 */
#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "game/Backend/IBackendService.h"
#include "game/Backend/IPlayerIdentityService.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // The backend's routes as a test scripts them: every request is recorded in Calls (the route
    // and, for an acknowledgement, its ids), the answers are the fields below, and with HoldEvents
    // each events request waits until the test releases it.
    class FakeBackendService final : public Scripts::Runtime::Backend::IBackendService
    {
    public:
        ENGINE_DECLARE_BASES(FakeBackendService, Scripts::Runtime::Backend::IBackendService);
        // The optional inside the task keeps two outcomes apart: a request that ends without an
        // answer is a completed task holding nullopt, while an error is a failed task.
        template <typename T> using Answer = Engine::Task<std::optional<T>>;
        using PlayerIdentity = Scripts::Runtime::Backend::PlayerIdentity;

        // Entries are in request order: a bare word such as "events" or "list", or a word followed
        // by ids, as in "ack n1 n2" or "profile player-1".
        std::vector<std::string> Calls;
        // One copy of the payload per events request, stored before the hold is looked at, so a
        // batch whose request still waits is already here.
        std::vector<Scripts::Runtime::Backend::PostEventsRequestData> EventBatches;
        std::vector<Scripts::Runtime::Backend::PostLogsRequestData> LogBatches;
        std::vector<Scripts::Runtime::Backend::PostSessionStartData> Sessions;
        // The next answers of the notifications route, oldest first; an empty list once used up.
        std::vector<std::optional<Scripts::Runtime::Backend::PostNotificationsResponseData>> NotificationAnswers;
        // Status, List and Profile are not used up: the same answer is served until the test
        // changes it, and an unset field is served as nullopt.
        std::optional<Scripts::Runtime::Backend::PostCompetitionsStatusResponseData> Status;
        std::optional<Scripts::Runtime::Backend::GetCompetitionsListResponseData> List;
        std::optional<Scripts::Runtime::Backend::PlayerProfile> Profile;
        // This many session starts throw before one answers.
        int SessionFailures = 0;
        // This many acknowledgements throw (after being recorded) before one goes through.
        int AcknowledgeFailures = 0;
        // Looked at when a request arrives. Turning it off later lets new requests through but
        // leaves those already held waiting for ReleaseEvents.
        bool HoldEvents = false;
        std::vector<Engine::TaskCompletionSource<>> HeldEvents;

        // Compares whole entries, so ids have to be spelled out: after an acknowledgement of n1,
        // Count("ack n1") is 1 and Count("ack") is 0. An acknowledgement without notifications is
        // recorded as plain "ack".
        int Count(const std::string& call) const
        {
            int count = 0;
            for (const std::string& made : Calls)
                count += made == call ? 1 : 0;
            return count;
        }
        void ReleaseEvents()
        {
            std::vector<Engine::TaskCompletionSource<>> held;
            // The list is emptied before the first request completes, because completing one may
            // run code that posts events again. With HoldEvents still set, that request would grow
            // the list being walked and invalidate the loop; this way it lands in the emptied list
            // and waits for the next release.
            held.swap(HeldEvents);
            for (auto& request : held)
                request.TrySetResult();
        }

        Answer<Scripts::Runtime::Backend::PostNotificationsResponseData> PostNotificationsAsync(
            const PlayerIdentity&, Engine::CancellationToken) override
        {
            Calls.push_back("notifications");
            // Running out of answers gives a default response, not nullopt. A test that wants a
            // request without an answer has to queue a nullopt.
            if (NotificationAnswers.empty())
                return Answer<Scripts::Runtime::Backend::PostNotificationsResponseData>::FromResult(
                    Scripts::Runtime::Backend::PostNotificationsResponseData{});
            // Taken as a copy, since the erase below destroys or overwrites the front element.
            auto answer = NotificationAnswers.front();
            NotificationAnswers.erase(NotificationAnswers.begin());
            return Answer<Scripts::Runtime::Backend::PostNotificationsResponseData>::FromResult(std::move(answer));
        }
        Engine::Task<> PostNotificationsAcknowledgeAsync(
            const PlayerIdentity&, const Scripts::Runtime::Backend::PostNotificationsAcknowledgeRequestData& payload,
            Engine::CancellationToken) override
        {
            std::string call = "ack";
            for (const auto& item : payload.Notifications)
                call += " " + item.Id;
            Calls.push_back(call);
            // With AcknowledgeFailures at 2, the first two calls return failed tasks and the third
            // completes. The error travels in the task, so the call itself returns normally.
            if (AcknowledgeFailures > 0)
            {
                --AcknowledgeFailures;
                return Engine::Task<>::FromException(
                    std::make_exception_ptr(std::runtime_error("The acknowledgement was lost.")));
            }
            return Engine::Task<>::CompletedTask();
        }
        Engine::Task<> PostEventsAsync(const PlayerIdentity&,
                                       const Scripts::Runtime::Backend::PostEventsRequestData& payload,
                                       Engine::CancellationToken) override
        {
            Calls.push_back("events");
            EventBatches.push_back(payload);
            if (!HoldEvents)
                return Engine::Task<>::CompletedTask();
            HeldEvents.emplace_back();
            // The task comes from the source stored in HeldEvents, which is what lets
            // ReleaseEvents complete it later.
            return HeldEvents.back().GetTask();
        }
        Engine::Task<> PostLogsAsync(const PlayerIdentity&,
                                     const Scripts::Runtime::Backend::PostLogsRequestData& payload,
                                     Engine::CancellationToken) override
        {
            Calls.push_back("logs");
            LogBatches.push_back(payload);
            return Engine::Task<>::CompletedTask();
        }
        Answer<Scripts::Runtime::Backend::PostCompetitionsStatusResponseData> PostCompetitionStatusAsync(
            const PlayerIdentity&, Engine::CancellationToken) override
        {
            Calls.push_back("status");
            return Answer<Scripts::Runtime::Backend::PostCompetitionsStatusResponseData>::FromResult(Status);
        }
        Answer<Scripts::Runtime::Backend::GetCompetitionsListResponseData> GetCompetitionListAsync(
            const PlayerIdentity&, Engine::CancellationToken) override
        {
            Calls.push_back("list");
            return Answer<Scripts::Runtime::Backend::GetCompetitionsListResponseData>::FromResult(List);
        }
        Answer<Scripts::Runtime::Backend::PostAuthResponseData> PostAuthAsync(
            const std::string&, const Scripts::Runtime::Backend::PostAuthInputData&, Engine::CancellationToken) override
        {
            Calls.push_back("auth");
            // No field scripts this route: it completes with nullopt whatever the input.
            return Answer<Scripts::Runtime::Backend::PostAuthResponseData>::FromResult(std::nullopt);
        }
        Answer<Scripts::Runtime::Backend::SessionStartResponseData> PostSessionStartAsync(
            const PlayerIdentity&, const Scripts::Runtime::Backend::PostSessionStartData& payload,
            Engine::CancellationToken) override
        {
            Calls.push_back("session");
            // Kept before the failure check, so failed attempts count as well: with
            // SessionFailures at 1, a start and its retry leave two entries.
            Sessions.push_back(payload);
            if (SessionFailures > 0)
            {
                --SessionFailures;
                return Answer<Scripts::Runtime::Backend::SessionStartResponseData>::FromException(
                    std::make_exception_ptr(std::runtime_error("The session did not start.")));
            }
            return Answer<Scripts::Runtime::Backend::SessionStartResponseData>::FromResult(
                Scripts::Runtime::Backend::SessionStartResponseData{});
        }
        Answer<Scripts::Runtime::Backend::PlayerProfile> GetPlayerProfileAsync(const PlayerIdentity&,
                                                                               const std::string& playerId,
                                                                               Engine::CancellationToken) override
        {
            // The id is only recorded; Profile is the answer for whichever player is asked about.
            Calls.push_back("profile " + playerId);
            return Answer<Scripts::Runtime::Backend::PlayerProfile>::FromResult(Profile);
        }
    };

    // An identity that is there at once, or a sign-in that fails while Fail is set.
    class FakePlayerIdentity final : public Scripts::Runtime::SignIn::IPlayerIdentityService
    {
    public:
        ENGINE_DECLARE_BASES(FakePlayerIdentity, Scripts::Runtime::SignIn::IPlayerIdentityService);

        Scripts::Runtime::Backend::PlayerIdentity Identity{"device-1", "player-1", "token-1"};
        bool Fail = false;

        Engine::Task<Scripts::Runtime::Backend::PlayerIdentity> GetPlayerIdentityAsync(
            Engine::CancellationToken) override
        {
            // Read on each call, so a test can clear Fail between two attempts and let the second
            // succeed.
            if (Fail)
                return Engine::Task<Scripts::Runtime::Backend::PlayerIdentity>::FromException(
                    std::make_exception_ptr(std::runtime_error("No identity.")));
            return Engine::Task<Scripts::Runtime::Backend::PlayerIdentity>::FromResult(Identity);
        }
        // Completes even while Fail is set, which affects GetPlayerIdentityAsync alone.
        Engine::Task<> SignInAsync(Engine::CancellationToken) override { return Engine::Task<>::CompletedTask(); }
    };
} // namespace Scripts::Testing
