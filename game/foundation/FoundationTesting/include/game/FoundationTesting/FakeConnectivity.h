/*
 * Stands in for the connectivity service with plain fields that a test writes and the getters read
 * back. Writing State directly changes what callers see but tells no listener; Answer both updates
 * the fields and notifies. Listeners are held as raw pointers, so one must unregister before it is
 * destroyed.
 */
#pragma once

#include "engine/text/DateTime.h"
#include "framework/Connectivity/IConnectivityService.h"

#include <algorithm>
#include <vector>

namespace Scripts::Testing
{
    // Connectivity the test sets: no internet until it says otherwise. Answer plays a probe
    // that got through with a server date and tells every listener.
    class FakeConnectivity final : public Korvel::Framework::Core::IConnectivityService
    {
        using ConnectivityState = Korvel::Framework::Core::ConnectivityState;
        using IConnectivityListener = Korvel::Framework::Core::IConnectivityListener;

    public:
        ENGINE_DECLARE_BASES(FakeConnectivity, IConnectivityService);

        ConnectivityState State = ConnectivityState::ReachableNoInternet;
        Korvel::Framework::Core::ConnectivityHeaders Headers;
        Engine::DateTime ServerTime;
        std::vector<IConnectivityListener*> Listeners;

        ConnectivityState CurrentState() const override { return State; }
        bool IsConnected() const override { return State == ConnectivityState::Connected; }
        double LastResponseTime() const override { return 0; }
        double LastResponseLatency() const override { return 0; }
        const Korvel::Framework::Core::ConnectivityHeaders& LastResponseHeaders() const override { return Headers; }
        Engine::DateTime LastServerTime() const override { return ServerTime; }
        void Register(IConnectivityListener* listener) override { Listeners.push_back(listener); }
        // Removes each copy of the pointer, so a listener registered twice is gone after one call.
        void Unregister(IConnectivityListener* listener) override { std::erase(Listeners, listener); }

        void Answer(Engine::DateTime serverTime)
        {
            // The fields are set before the loop so that a listener querying the service from
            // StatusChanged sees the new values.
            State = ConnectivityState::Connected;
            Headers.Set("date", "a date");
            ServerTime = serverTime;
            // Loops over a copy because a callback may register or unregister, which would
            // invalidate iterators into Listeners.
            for (IConnectivityListener* listener : std::vector(Listeners))
                listener->StatusChanged(*this);
        }
    };
} // namespace Scripts::Testing
