#pragma once

#include "framework/Connectivity/IConnectivityService.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::Core
{
    // Combines the platform's network reachability with periodic probes: HEAD requests to
    // the probe addresses, sent together, the first successful answer deciding. The
    // bootstrap calls CheckAsync every frame; the service decides when a check is due:
    // CheckInterval seconds after a check that ended connected, half of that otherwise.
    //
    // Main thread only. Checks still running when the service goes away are dropped, never
    // resumed.
    class ConnectivityService final : public IConnectivityService
    {
    public:
        ENGINE_DECLARE_BASES(ConnectivityService, IConnectivityService);

        // Public captive-portal check endpoints over plain HTTP.
        static std::vector<std::string> DefaultCheckURLs();

        // checkInterval and checkTimeout in seconds (the bootstrap uses 5 and 3); the probe
        // addresses default to DefaultCheckURLs(). Addresses may be https, with the
        // certificate checks on.
        ConnectivityService(int32_t checkInterval, double checkTimeout,
                            std::optional<std::vector<std::string>> checkURLs = std::nullopt);
        ~ConnectivityService() override;
        ConnectivityService(const ConnectivityService&) = delete;
        ConnectivityService& operator=(const ConnectivityService&) = delete;

        ConnectivityState CurrentState() const override;
        bool IsConnected() const override;
        double LastResponseTime() const override;
        double LastResponseLatency() const override;
        const ConnectivityHeaders& LastResponseHeaders() const override;
        Engine::DateTime LastServerTime() const override;
        void Register(IConnectivityListener* listener) override;
        void Unregister(IConnectivityListener* listener) override;

        // "cellular", "wifi" or "none", from the platform's reachability.
        static std::string NetworkType();

        // Runs one check when one is due and none is running; completes at once otherwise.
        // Ends with OperationCanceled only when the token is cancelled.
        Engine::Task<> CheckAsync(Engine::CancellationToken cancellationToken = {});
        // Makes the next CheckAsync that is not blocked by a running check start at once.
        void ForceNextCheck();
        // Clears the listeners and drops the HTTP client.
        void Dispose();

        const std::vector<std::string>& CheckURLs() const;

        struct State;

    private:
        std::shared_ptr<State> m_State;
    };
} // namespace Korvel::Framework::Core
