#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/HttpError.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Engine::Net
{
    // Sends HTTP requests over the current runtime's CurlTransport.
    //
    // Send completes on the main thread, at the I/O-completions phase of a later frame:
    //   - with the response, whatever its status;
    //   - with HttpError when the transfer failed (refused, name lookup, TLS, dropped, or a
    //     response body longer than MaxResponseBytes);
    //   - with HttpTimeout (an OperationCanceled whose token is not cancelled) when the
    //     time-out passed;
    //   - with OperationCanceled when the token was cancelled; the transfer is aborted.
    // Requests still running when the client goes away are aborted, and their tasks never
    // complete (their awaiters are dropped, not resumed into objects that may be gone).
    class HttpClient
    {
    public:
        static constexpr double DefaultTimeoutSeconds = 100.0;

        explicit HttpClient(std::string baseAddress = {}, double timeoutSeconds = DefaultTimeoutSeconds);
        ~HttpClient();
        HttpClient(const HttpClient&) = delete;
        HttpClient& operator=(const HttpClient&) = delete;

        const std::string& BaseAddress() const { return m_BaseAddress; }
        double TimeoutSeconds() const { return m_TimeoutSeconds; }
        void SetTimeoutSeconds(double seconds) { m_TimeoutSeconds = seconds; }
        size_t MaxResponseBytes() const { return m_MaxResponseBytes; }
        void SetMaxResponseBytes(size_t bytes) { m_MaxResponseBytes = bytes; }

        Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

        // The same request, blocking the calling thread until it ends (any thread; no frame
        // loop needed). Throws HttpError or HttpTimeout as Send fails.
        HttpResponse SendBlocking(const HttpRequest& request) const;

        // The absolute address of a request URL: itself when absolute, otherwise resolved
        // against the base address. std::invalid_argument when it cannot be made absolute.
        std::string Resolve(const std::string& url) const;

        size_t PendingCount() const;

        // The transfers started and not ended yet; opaque.
        struct Pending;

    private:
        std::string m_BaseAddress;
        double m_TimeoutSeconds;
        size_t m_MaxResponseBytes;
        std::shared_ptr<Pending> m_Pending;
    };
} // namespace Engine::Net
