/*
 * Runs connectivity checks and keeps their outcome in a state object shared between the service
 * and its coroutines. CheckAsync hands that state to RunCheckAsync, which returns at once unless a
 * check is due, asks the platform for a network and, if there is one, sends all probes together.
 * The first successful probe records time, latency and headers and cancels the rest; only when all
 * have ended is the state changed and the listeners told. The time of the next check is set last,
 * after failures too.
 */
#include "framework/Connectivity/ConnectivityService.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/WhenAll.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpDate.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace Korvel::Framework::Core
{
    // Everything a check touches, shared with the check's coroutines so that none of them
    // needs the service object itself.
    struct ConnectivityService::State
    {
        // Null once the service is being destroyed; the state itself lives on for as long as a
        // coroutine holds it.
        ConnectivityService* Owner = nullptr;
        ConnectivityState m_State = ConnectivityState::Unreachable;
        // On the real-time clock. Zero means due now, so the first CheckAsync does not wait.
        double m_NextCheckTime = 0.0;
        bool m_CheckInProgress = false;
        int32_t m_CheckInterval = 0;
        std::vector<std::string> m_CheckURLs;
        double m_ResponseTime = 0.0;
        double m_ResponseLatency = 0.0;
        ConnectivityHeaders m_ResponseHeaders;
        Engine::DateTime m_ServerTime;
        std::vector<IConnectivityListener*> m_Listeners;
        std::unique_ptr<Engine::Net::HttpClient> m_HttpClient;
    };

    namespace
    {
        using StatePtr = std::shared_ptr<ConnectivityService::State>;

        // One check's shared flag and the source that ends its other probes.
        struct CheckRun
        {
            // Linked to the caller's token, so probes end when either the caller cancels or
            // another probe has won.
            Engine::CancellationTokenSource Linked;
            double Start = 0.0;
            bool Connected = false;
        };

        double RealtimeNow()
        {
            return Engine::Time::RealtimeAsDouble();
        }

        void SetState(const StatePtr& state, ConnectivityState next)
        {
            // Listeners hear of changes only. A new service starts as Unreachable, so a first
            // check that finds no network notifies nobody.
            if (next == state->m_State)
                return;
            state->m_State = next;
            // The listeners registered when the change began.
            const auto listeners = state->m_Listeners;
            // The owner is tested again before each call, because a listener may destroy the
            // service from its callback.
            for (auto* listener : listeners)
                if (state->Owner != nullptr)
                    listener->StatusChanged(*state->Owner);
        }

        std::string Join(const std::vector<std::string>& values)
        {
            std::string joined;
            for (size_t i = 0; i < values.size(); ++i)
            {
                if (i > 0)
                    joined += ", ";
                joined += values[i];
            }
            return joined;
        }

        void CopyResponseHeaders(const StatePtr& state, const Engine::Net::HttpResponse& response)
        {
            state->m_ResponseHeaders.Clear();
            // Without a Date header, or with one that does not parse, the earlier server time
            // stays, although the headers have just been cleared.
            if (const auto date = response.GetFirst("date"))
                if (const auto parsed = Engine::Net::ParseHttpDate(*date))
                    state->m_ServerTime = *parsed;

            // The response's own headers, then those of its content; each name once, with
            // all its values.
            for (const bool content : {false, true})
            {
                std::vector<std::pair<std::string, std::vector<std::string>>> grouped;
                for (const auto& header : response.Headers)
                {
                    if (Engine::Net::HttpResponse::IsContentHeader(header.Name) != content)
                        continue;
                    auto found = std::find_if(grouped.begin(), grouped.end(),
                                              [&](const auto& group) { return group.first == header.Name; });
                    if (found == grouped.end())
                        grouped.emplace_back(header.Name, std::vector<std::string>{header.Value});
                    else
                        found->second.push_back(header.Value);
                }
                // Repeated headers become one entry: values "a" and "b" are stored as "a, b".
                for (auto& [name, values] : grouped)
                    state->m_ResponseHeaders.Set(name, Join(values));
            }
        }

        // Takes its arguments by value, so the coroutine keeps the state, the run and the address
        // alive while it waits. Success is reported only through the run's Connected flag.
        Engine::Task<> ProbeAsync(StatePtr state, std::shared_ptr<CheckRun> run, std::string url)
        {
            // After Dispose there is no client; the probe ends without marking the run as
            // connected.
            if (!state->m_HttpClient)
                co_return;
            try
            {
                const Engine::Net::HttpResponse response =
                    co_await state->m_HttpClient->Send(Engine::Net::HttpRequest::Head(url), run->Linked.Token());
                // Another probe may have succeeded before the cancellation reached this one. The
                // flag keeps the first answer's time and headers from being overwritten.
                if (response.IsSuccessStatusCode() && !run->Connected)
                {
                    run->Connected = true;
                    // Taken before the latency, which is derived from it: a check started at 10.0
                    // and answered at 10.2 has a latency of 0.2 s.
                    state->m_ResponseTime = RealtimeNow();
                    state->m_ResponseLatency = state->m_ResponseTime - run->Start;
                    CopyResponseHeaders(state, response);
                    run->Linked.Cancel();
                }
            }
            catch (...)
            {
                // A probe never fails the check: time-outs, errors and cancellations end it quietly.
            }
        }

        Engine::Task<> CheckInternetAsync(StatePtr state, Engine::CancellationToken token)
        {
            auto run = std::make_shared<CheckRun>();
            run->Linked = Engine::CancellationTokenSource::Linked(token);
            run->Start = RealtimeNow();
            run->Connected = false;

            std::vector<Engine::Task<>> probes;
            probes.reserve(state->m_CheckURLs.size());
            for (const auto& url : state->m_CheckURLs)
                probes.push_back(ProbeAsync(state, run, url));
            // Waits for all the probes, including the cancelled ones, which end quietly through
            // their own catch.
            co_await Engine::WhenAll(std::move(probes));
            run->Linked.Dispose();

            // Probes swallow cancellation, so the caller's token is asked here. Without this, a
            // cancelled check would look like one without internet and change the state.
            if (token.IsCancellationRequested())
                throw Engine::OperationCanceled(token);
            SetState(state, run->Connected ? ConnectivityState::Connected : ConnectivityState::ReachableNoInternet);
        }

        Engine::Task<> RunCheckAsync(StatePtr state, Engine::CancellationToken token)
        {
            // Makes it cheap to call every frame: a running check or a time not yet reached ends
            // the call with nothing changed.
            if (state->m_CheckInProgress || RealtimeNow() < state->m_NextCheckTime)
                co_return;
            // Set before the first wait, so calls in the following frames do not start a second
            // check.
            state->m_CheckInProgress = true;

            std::exception_ptr failure;
            try
            {
                // With no network at all no probe is sent.
                if (Engine::Net::Reachability::Current() == Engine::Net::NetworkReachability::NotReachable)
                    SetState(state, ConnectivityState::Unreachable);
                else
                    co_await CheckInternetAsync(state, token);
            }
            catch (...)
            {
                // Kept until the bookkeeping below is done. Thrown straight on, it would leave the
                // in-progress flag set and block every later check.
                failure = std::current_exception();
            }

            const double now = RealtimeNow();
            // With an interval of 5 the pause is 5 s when connected and 2.5 s otherwise; the cast
            // comes before the division so the half second is not lost. A cancelled check has left
            // the state alone, so the previous state decides.
            const double pause = state->m_State == ConnectivityState::Connected
                                     ? static_cast<double>(state->m_CheckInterval)
                                     : static_cast<double>(state->m_CheckInterval) / 2.0;
            state->m_NextCheckTime = now + pause;
            state->m_CheckInProgress = false;
            if (failure)
                std::rethrow_exception(failure);
        }
    } // namespace

    std::vector<std::string> ConnectivityService::DefaultCheckURLs()
    {
        return {
            "http://clients3.google.com/generate_204",
            "http://connectivitycheck.gstatic.com/generate_204",
            "http://www.google.com/generate_204",
            "http://connectivitycheck.android.com/generate_204",
            "http://captive.apple.com/",
        };
    }

    ConnectivityService::ConnectivityService(int32_t checkInterval, double checkTimeout,
                                             std::optional<std::vector<std::string>> checkURLs)
        : m_State(std::make_shared<State>())
    {
        m_State->Owner = this;
        m_State->m_CheckInterval = checkInterval;
        // Only a missing list selects the defaults; an empty list that was passed in is kept.
        m_State->m_CheckURLs = checkURLs ? std::move(*checkURLs) : DefaultCheckURLs();
        m_State->m_Listeners.reserve(4);
        m_State->m_HttpClient = std::make_unique<Engine::Net::HttpClient>(std::string(), checkTimeout);
    }

    ConnectivityService::~ConnectivityService()
    {
        // Cleared first, so a notification loop that is still running stops before it touches the
        // service being destroyed.
        m_State->Owner = nullptr;
        Dispose();
    }

    ConnectivityState ConnectivityService::CurrentState() const
    {
        return m_State->m_State;
    }

    bool ConnectivityService::IsConnected() const
    {
        return m_State->m_State == ConnectivityState::Connected;
    }

    double ConnectivityService::LastResponseTime() const
    {
        return m_State->m_ResponseTime;
    }

    double ConnectivityService::LastResponseLatency() const
    {
        return m_State->m_ResponseLatency;
    }

    const ConnectivityHeaders& ConnectivityService::LastResponseHeaders() const
    {
        return m_State->m_ResponseHeaders;
    }

    Engine::DateTime ConnectivityService::LastServerTime() const
    {
        return m_State->m_ServerTime;
    }

    void ConnectivityService::Register(IConnectivityListener* listener)
    {
        auto& listeners = m_State->m_Listeners;
        // Null and repeated registrations are ignored, so a listener is told once per change.
        if (listener == nullptr || std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
            return;
        listeners.push_back(listener);
    }

    void ConnectivityService::Unregister(IConnectivityListener* listener)
    {
        auto& listeners = m_State->m_Listeners;
        // A listener that was not registered changes nothing.
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }

    std::string ConnectivityService::NetworkType()
    {
        switch (Engine::Net::Reachability::Current())
        {
        case Engine::Net::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "cellular";
        case Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "wifi";
        case Engine::Net::NetworkReachability::NotReachable:
            break;
        }
        return "none";
    }

    Engine::Task<> ConnectivityService::CheckAsync(Engine::CancellationToken cancellationToken)
    {
        // Passes on the shared state and not the service, so the check's coroutine does not depend
        // on this object's lifetime.
        return RunCheckAsync(m_State, std::move(cancellationToken));
    }

    void ConnectivityService::ForceNextCheck()
    {
        m_State->m_NextCheckTime = 0.0;
    }

    void ConnectivityService::Dispose()
    {
        m_State->m_Listeners.clear();
        // Probes still running are aborted and their check is dropped with them.
        m_State->m_HttpClient.reset();
    }

    const std::vector<std::string>& ConnectivityService::CheckURLs() const
    {
        return m_State->m_CheckURLs;
    }
} // namespace Korvel::Framework::Core
